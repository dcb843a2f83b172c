#include "engine/engine.h"

namespace tabulo {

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
    if (!EntryState.Is(tag::NUMS)) return;
    SetReadout(text::Zero);
    if (IsHex()) HexValue = 0;
    PointEntered = False;
    EntryState = tag::CE;
    DigitCount = 0;
    window_.FocusEquals();
}

}  // namespace tabulo
