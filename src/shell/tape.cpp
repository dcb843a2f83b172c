// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tape.h"

#include <array>

#include "engine/texts.h"

namespace tabulo {
namespace {

// The words assistive technology says for the symbols and the short marks.
struct Spoken {
    std::string_view shown;
    std::string_view said;
};
constexpr std::array kSpoken{
    Spoken{"+", "足す"},
    Spoken{"-", "引く"},
    Spoken{"×", "掛ける"},
    Spoken{"÷", "割る"},
    Spoken{"=", "イコール"},
    Spoken{"%", "パーセント"},
    Spoken{text::tape::AllClear, "すべてクリア"},
    Spoken{text::tape::ClearEntry, "入力クリア"},
};

std::string_view Said(std::string_view tag) {
    for (const Spoken& s : kSpoken) {
        if (s.shown == tag) return s.said;
    }
    return tag;
}

}  // namespace

std::string CopiedNumber(std::string_view number) {
    if (number.ends_with(text::Point)) number.remove_suffix(1);
    return std::string(number);
}

std::string LineText(const TapeLine& line) {
    std::string text = CopiedNumber(line.number);
    const std::string_view tag = line.kind == TapeKind::Result ? text::tape::Result : line.tag;
    if (!text.empty() && !tag.empty()) text += ' ';
    return text += tag;
}

std::string SpokenLine(const TapeLine& line) {
    const std::string number = CopiedNumber(line.number);
    if (line.kind == TapeKind::Result) return std::string(text::tape::SpokenResult) + " " + number;
    std::string said(Said(line.tag));
    if (number.empty()) return said;
    // An entry is said as it was keyed, the number first; a mark says what happened first.
    return line.kind == TapeKind::Entry ? number + " " + said : said + " " + number;
}

void Tape::Write(TapeLine line) {
    if (lines_.size() == kCapacity) {
        Changing(Change::DropOldest);
        lines_.pop_front();
        ++dropped_;
        Changed(Change::DropOldest);
    }
    Changing(Change::Append);
    lines_.push_back(std::move(line));
    Changed(Change::Append);
}

void Tape::Clear() {
    Changing(Change::Clear);
    lines_.clear();
    dropped_ = 0;
    Changed(Change::Clear);
}

}  // namespace tabulo
