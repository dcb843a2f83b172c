// SPDX-License-Identifier: GPL-3.0-or-later
// The window operations: everything a handler may do to the main window. The memory bank's
// port (memory/memory_port.h), which extends the engine's (engine/engine_port.h), and what the
// sizes, the menus, the options, help, About, the end of the program, the tape and the context
// menus add.
//
// The handlers of every subsystem reach the window only through these interfaces, so the whole
// calculator runs against a fake of it in tests and against real widgets in src/ui. Each
// operation does what it says and nothing more; none calls back into a handler except
// SelectOption, which runs the option button's click handler as a mouse click does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "memory/memory_port.h"

namespace tabulo {

enum class TopMenu : std::int8_t { TopMenuSize, TopMenuHelp };

// The menu items that carry a check mark: the five sizes.
enum class SizeItem : std::int8_t {
    SuperMenu,
    MiniSaizeMenu,
    HalfMenu,
    CommentMenu,
    GeneralSaizeMenu
};

enum class DragMode : std::int8_t { Manual, Automatic };

enum class OptionButton : std::int8_t { Dec, Hexa };

// The help viewer's command for the contents topic.
inline constexpr std::int16_t HelpContents = 3;

class WindowOps : public MemoryPort {
public:
    // Outer size of the window in twips: frame, title bar and a shown menu bar included. The
    // shell holds it (Calculator::shape) and the window shows it.
    virtual void SetOuterHeight(std::int16_t twips) = 0;
    virtual void SetOuterWidth(std::int16_t twips) = 0;

    // Shows or hides a top menu; the shell holds which are shown.
    virtual void SetMenuVisible(TopMenu menu, bool visible) = 0;
    virtual void SetChecked(SizeItem item, bool checked) = 0;

    virtual void SetReadoutDragMode(DragMode mode) = 0;

    // Selects Dec or Hexa and runs its click handler, as a mouse click does.
    virtual void SelectOption(OptionButton option) = 0;

    // The folder of the executable as the platform reports it.
    virtual std::string ExecutableFolder() const = 0;

    // Hands the help viewer a command and a help file, then asks it to show help.
    virtual void ShowHelp(std::int16_t command, std::string_view help_file) = 0;

    // Shows the About window (loading and centring it first when it is not loaded).
    virtual void ShowAbout() = 0;

    // Ends the program at once, closing every window.
    virtual void EndProgram() = 0;

    // Opens the tape window, or closes it when it is open; the tape itself stays.
    virtual void ToggleTape() = 0;
    // Opens a number label's context menu at the label, as a right click on it does.
    virtual void ShowNumberMenu(Label label) = 0;
};

}  // namespace tabulo
