// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/calculator.h"

namespace tabulo {

// Starts the calculator and passes the radix, help, About and exit commands on to the engine or
// the window. Start-up loads the engine before it reads the caption from the engine's state, and
// cancels last.
std::string HelpPathIn(const std::string& folder) {
    // "/opt" gives "/opt/TBL.HLP" and "/" gives "/TBL.HLP".
    return folder.ends_with('/') ? folder + "TBL.HLP" : folder + "/TBL.HLP";
}

void Calculator::Form_Load() {
    engine.Load();
    window_.SetCaption(engine.state().DecTitle);
    window_.SetReadoutDragMode(DragMode::Automatic);
    heights_.FullHeight = 4070;
    heights_.SuperMiniHeight = 1055;
    heights_.MenuBarHeight = 310;
    HelpPath = HelpPathIn(window_.ExecutableFolder());
    memory.Load();
    GeneralSaizeMenu_Click();
    engine.Cancel_Click();
}

void Calculator::Option_Click(OptionButton option) {
    if (option == OptionButton::Dec) {
        engine.Dec_Click();
    } else {
        engine.Hexa_Click();
    }
}

void Calculator::HelpMenu_Click() { window_.ShowHelp(HelpContents, HelpPath); }

void Calculator::VerjonMenu_Click() { window_.ShowAbout(); }

void Calculator::EndMenu2_Click() { window_.EndProgram(); }

}  // namespace tabulo
