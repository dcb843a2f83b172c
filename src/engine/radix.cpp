// SPDX-License-Identifier: GPL-3.0-or-later
// The radix options. To decimal, the stored values are rendered; to hexadecimal, the texts are
// parsed and range-checked, every message coming before the caption changes.
#include "convert/number_text.h"
#include "convert/radix_text.h"
#include "engine/engine.h"

namespace tabulo {

void Engine::Dec_Click() {
    window_.FocusEquals();
    if (Mode == RadixMode::DEC) return;
    SetReadout(DecimalText(HexValue));
    for (int k = 1; k <= 6; ++k) {
        window_.SetLabelText(MemoryLabel(k), DecimalText(MemoryValue[k - 1]));
    }
    Mode = RadixMode::DEC;
    NewNumberShown();
    window_.SetCaption(DecTitle);
    window_.Announce(text::DecMode);
    // The number as converted, also when it reads the same in the new radix.
    window_.AnnounceNumber(ReadoutText());
}

// Parses a label's decimal text and rewrites the label where needed, so that text and value agree:
// a number out of range leaves "0." on the label and returns 0.
double Engine::HexValueOfDecimalLabel(Label label) {
    std::string text = window_.LabelText(label);
    if (!text.ends_with('.')) {
        text = CutAfterPoint(text);
        window_.SetLabelText(label, text);
    }
    const double value = LenientParse(text);
    if (InHexRange(value)) return value;
    window_.ShowMessage(text::Overflow, Icon::Exclamation);
    window_.SetLabelText(label, text::Zero);
    return 0;
}

void Engine::Hexa_Click() {
    window_.FocusEquals();
    const std::string readout = ReadoutText();
    if (!readout.ends_with('.')) SetReadout(CutAfterPoint(readout));
    if (Mode == RadixMode::HEX) return;

    HexValue = HexValueOfDecimalLabel(Label::Readout);
    for (int k = 1; k <= 6; ++k) MemoryValue[k - 1] = HexValueOfDecimalLabel(MemoryLabel(k));

    SetReadout(HexText(HexValue));
    for (int k = 1; k <= 6; ++k) window_.SetLabelText(MemoryLabel(k), HexText(MemoryValue[k - 1]));
    Mode = RadixMode::HEX;
    NewNumberShown();
    window_.SetCaption(HexTitle);
    window_.Announce(text::HexMode);
    window_.AnnounceNumber(ReadoutText());
}

}  // namespace tabulo
