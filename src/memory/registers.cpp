#include "convert/hex_codec.h"
#include "memory/memory_bank.h"

namespace tabulo {
void MemoryBank::TakeHexValue(int n, const std::string& text) {
    if (engine_.IsHex()) engine_.MemoryValue[n - 1] = DisplayHexValue(text);
}

void MemoryBank::M_Click(int n) {
    const std::string text = engine_.ReadoutText();
    TakeHexValue(n, text);
    window_.SetLabelText(MemoryLabel(n), text);
    window_.Announce(text::StoredIn[n - 1]);
}

void MemoryBank::Command3D_Click(int n) {
    window_.Announce(text::RecalledFrom[n - 1]);
    engine_.SetReadout(window_.LabelText(MemoryLabel(n)));
    engine_.EntryState = tag::NUMS;
    engine_.HexValue = engine_.MemoryValue[n - 1];  // in either mode
}

void MemoryBank::Memory_DragDrop(int n, Label source) {
    const std::string text = window_.LabelText(source);
    TakeHexValue(n, text);
    window_.SetLabelText(MemoryLabel(n), text);
}

void MemoryBank::Readout_DragDrop(Label source) {
    const std::string text = window_.LabelText(source);
    if (text == engine_.ReadoutText()) return;
    engine_.SetReadout(text);
    engine_.EntryState = tag::NUMS;
    if (engine_.IsHex()) engine_.HexValue = DisplayHexValue(text);
}

void MemoryBank::Value3D_Click() {
    window_.FocusEquals();
    for (int n = 1; n <= 6; ++n) window_.SetLabelText(MemoryLabel(n), text::Zero);
    ResetComments();
    engine_.MemoryValue.fill(0);
}

}  // namespace tabulo
