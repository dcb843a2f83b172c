// Calculator: the main window's handlers as plain C++, over the window operations.
//
// It owns the engine (and, as they arrive, the other subsystems) and runs the start-up sequence.
// src/ui builds the real window, implements WindowOps on it and calls these handlers.
#pragma once

#include "engine/engine.h"
#include "engine/window_ops.h"

namespace tabulo {

class Calculator {
  public:
    explicit Calculator(WindowOps& window) : engine(window), window_(window) {}

    // The load event: runs once, before the window is first shown, and moves no focus.
    void Form_Load();

    Engine engine;

  private:
    WindowOps& window_;
};

}  // namespace tabulo
