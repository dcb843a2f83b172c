// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/hex_codec.h"
#include "convert/number_text.h"
#include "memory/memory_bank.h"

namespace tabulo {
namespace {

// Counts the characters of a UTF-8 text, but stops once it knows there are more than `limit`:
// a clipboard text may be of any size, and only whether it fits matters. A byte that does not
// begin a well-formed sequence counts as a character of its own, so no byte goes uncounted and
// the checks, which then read at least the first byte of every character, refuse it.
std::size_t CountUpTo(const std::string& text, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size() && count <= limit; ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 1;
        for (std::size_t k = 1; k < length; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        }
        i += length;
    }
    return count;
}

bool HasDecimalDigit(const std::string& text) {
    return text.find_first_of("0123456789") != std::string::npos;
}

}  // namespace

std::string MemoryBank::CopiedText(Label label) const {
    return CopiedNumber(window_.LabelText(label));
}

void MemoryBank::Picture1_Click() { CopyLabel(Label::Readout); }

void MemoryBank::CopyLabel(Label label) {
    const std::string text = CopiedText(label);
    window_.SetClipboardText(text);
    window_.Announce(text::Copied);
    window_.Announce(text);
}

void MemoryBank::Picture1_DblClick() { window_.ShowMessage(text::CopyTip, Icon::Information); }

void MemoryBank::Image1_DblClick() { window_.ShowMessage(text::PasteTip, Icon::Information); }

std::optional<std::string> MemoryBank::CheckedPaste(std::string text) {
    const bool hex = engine_.IsHex();
    const std::size_t limit = hex ? 8 : 17;
    const std::size_t length = CountUpTo(text, limit);
    if (length > limit) {
        window_.ShowMessage(text::TooManyDigits, Icon::Question);
        return std::nullopt;
    }
    // The checks read the characters as pasted; an appended point stands after them.
    const auto n = static_cast<std::int16_t>(length);
    if (text.find('.') == std::string::npos) text += '.';

    const bool taken = hex ? CheckHexText(text, n) != CheckNG && text.ends_with('.')
                           : CheckDecText(text, n) != CheckNG && HasDecimalDigit(text);
    if (taken) return text;
    window_.ShowMessage(text::Malformed, Icon::Question);
    return std::nullopt;
}

void MemoryBank::Image1_Click() { PasteText(window_.ClipboardText()); }

void MemoryBank::PasteText(std::string text) {
    const std::optional<std::string> number = CheckedPaste(std::move(text));
    if (!number) return;
    engine_.ShowPastedNumber(*number);
    window_.Announce(text::Pasted);
}

void MemoryBank::DropTextOnReadout(std::string text) {
    if (const std::optional<std::string> number = CheckedPaste(std::move(text))) {
        DropOnReadout(*number);
    }
}

void MemoryBank::DropText(int n, std::string text) {
    if (const std::optional<std::string> number = CheckedPaste(std::move(text))) {
        ShowInRegister(n, *number);
    }
}

}  // namespace tabulo
