// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary clipboard texts pasted in both modes. A paste either takes the text exactly as the
// rules say or refuses it and changes nothing; which of the two is checked against a plain
// reading of the rules.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/actions.h"

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "paste: %s\n", what);
    std::abort();
}

// Whether a paste must take the text. Only ASCII texts can be taken: any other byte belongs to a
// character that no check admits.
bool Acceptable(const std::string& text, bool hex) {
    if (text.size() > (hex ? 8u : 17u)) return false;
    int points = 0;
    bool digit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (hex && c >= 'A' && c <= 'F') {
            digit = true;
        } else if (c == '.' && points == 0) {
            ++points;
            if (hex && i + 1 != text.size()) return false;
        } else {
            return false;
        }
    }
    return hex || digit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool hex = data[0] & 1;
    tabulo::Session s;
    if (hex) s.window.SelectOption(tabulo::OptionButton::Hexa);
    if (data[0] & 2) s.type("12+");  // a calculation under way
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    s.window.clipboard = text;
    s.window.ClearRecord();
    const tabulo::EngineState before = s.calc.state();
    const auto labels = s.window.labels;

    s.memory().Image1_Click();

    const bool taken = s.window.messages.empty();
    if (taken != Acceptable(text, hex)) Fail(taken ? "took a text the rules refuse" : "refused");
    if (taken) {
        const std::string shown = text.find('.') == std::string::npos ? text + "." : text;
        if (s.window.labels[0] != shown) Fail("the display is not the text as pasted");
        if (!tabulo::BrokenInvariant(s).empty()) Fail("an invariant broke");
    } else {
        if (s.window.messages.size() != 1) Fail("more than one message");
        if (!(s.calc.state() == before) || s.window.labels != labels)
            Fail("a refusal changed state");
    }
    if (s.window.clipboard != text) Fail("the clipboard changed");
    return 0;
}
