// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/memory_bank.h"

namespace tabulo {

void MemoryBank::ShowInRegister(int n, const std::string& text) {
    engine_.MemoryShows(n, text);
    window_.SetLabelText(MemoryLabel(n), text);
}

void MemoryBank::DropOnReadout(const std::string& text) {
    // Texts are compared, not values: "5." dropped on "5.0" still goes to the engine.
    if (text == engine_.ReadoutText()) return;
    engine_.ShowDroppedNumber(text);
}

void MemoryBank::M_Click(int n) {
    ShowInRegister(n, engine_.ReadoutText());
    // Registers count from 1 and the array from 0, so register 6 reads entry 5; n must be 1 to 6.
    window_.Announce(text::StoredIn[n - 1]);
}

void MemoryBank::Command3D_Click(int n) {
    window_.Announce(text::RecalledFrom[n - 1]);
    engine_.ShowRecalledNumber(window_.LabelText(MemoryLabel(n)), n);
}

void MemoryBank::Memory_DragDrop(int n, Label source) {
    ShowInRegister(n, window_.LabelText(source));
}

void MemoryBank::Readout_DragDrop(Label source) { DropOnReadout(window_.LabelText(source)); }

void MemoryBank::Value3D_Click() {
    window_.FocusEquals();
    // These labels bypass ShowInRegister, so the engine hears nothing of the zeros until
    // ClearMemoryValues below; without that call its values would no longer match the labels.
    for (int n = 1; n <= 6; ++n) window_.SetLabelText(MemoryLabel(n), text::Zero);
    ResetComments();
    engine_.ClearMemoryValues();
    window_.Announce(text::MemoriesCleared);
}

}  // namespace tabulo
