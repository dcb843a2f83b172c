#include "shell/calculator.h"

namespace tabulo {

void Calculator::Form_Load() {
    engine.DecTitle = text::DecTitle;
    engine.HexTitle = text::HexTitle;
    window_.SetCaption(engine.DecTitle);
    window_.SetReadoutDragMode(DragMode::Automatic);
    engine.Mode = tag::DEC;
    engine.Cancel_Click();
}

}  // namespace tabulo
