// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine.h"

#include "convert/hex_codec.h"

namespace tabulo {

void Engine::Load() {
    DecTitle = text::DecTitle;
    HexTitle = text::HexTitle;
    Mode = RadixMode::DEC;
}

// Resets the operands of both modes, whichever is active, but leaves Mode and MemoryValue alone.
void Engine::Cancel_Click() {
    SetReadout(text::Zero);
    HexValue = 0;
    DecAccumulator = 0.0;
    DecOperand = 0.0;
    HexAccumulator = 0.0;
    HexOperand = 0.0;
    PointEntered = False;
    OperandCount = 1;
    EntryState = tag::OPS;
    PendingOp = tag::Equals;
    DigitCount = 0;
}

void Engine::CancelEntry_Click() {
    // Acts only on a number in state NUMS; the state becomes CE below, so a second press does
    // nothing.
    if (!EntryState.Is(tag::NUMS)) return;
    SetReadout(text::Zero);
    if (IsHex()) HexValue = 0;
    PointEntered = False;
    EntryState = tag::CE;
    DigitCount = 0;
    window_.FocusEquals();
}

// Hexadecimal mode drops the pending operation; decimal mode keeps PendingOp and marks the state
// NONE.
void Engine::NewNumberShown() {
    DigitCount = 0;
    OperandCount = 1;
    if (IsHex()) {
        EntryState = tag::NUMS;
        PendingOp = tag::NoOp;
    } else {
        EntryState = tag::NONE;
    }
    DecAccumulator = tag::Change;
}

void Engine::ShowPastedNumber(std::string_view text) {
    if (IsHex()) HexValue = DisplayHexValue(text);
    NewNumberShown();
    SetReadout(text);
}

void Engine::ShowRecalledNumber(std::string_view text, int n) {
    SetReadout(text);
    EntryState = tag::NUMS;
    // Memories count from 1. MemoryShows writes this value only in hexadecimal mode, so a decimal
    // recall brings back the last one stored there.
    HexValue = MemoryValue[static_cast<std::size_t>(n - 1)];  // in either mode
}

// Unlike a paste, a drop skips NewNumberShown, so the operand count and pending operation are not
// reset here.
void Engine::ShowDroppedNumber(std::string_view text) {
    SetReadout(text);
    EntryState = tag::NUMS;
    if (IsHex()) HexValue = DisplayHexValue(text);
}

void Engine::MemoryShows(int n, std::string_view text) {
    if (IsHex()) MemoryValue[static_cast<std::size_t>(n - 1)] = DisplayHexValue(text);
}

}  // namespace tabulo
