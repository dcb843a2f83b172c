// SPDX-License-Identifier: GPL-3.0-or-later
// The window operations: everything a handler may do to the main window.
//
// The handlers of every subsystem reach the window only through this interface, so the whole
// calculator runs against a fake of it in tests and against real widgets in src/ui. Each
// operation does what it says and nothing more; none calls back into a handler except
// SelectOption, which runs the option button's click handler as a mouse click does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tabulo {

// The seven number labels: the display and the six memory labels, which are also the drag
// sources and drop targets.
enum class Label : std::int8_t { Readout, Memory1, Memory2, Memory3, Memory4, Memory5, Memory6 };

inline Label MemoryLabel(int n) { return static_cast<Label>(n); }  // n is 1..6

// The two arrays of keys whose captions the handlers read: Number(0..15), Operator(0..4).
enum class KeyArray : std::int8_t { Number, Operator };

// Message icons, by their codes.
enum class Icon : std::int16_t { Question = 32, Exclamation = 48, Information = 64 };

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

// Background of a comment box: the window colour, or light yellow while comments are edited.
enum class BoxColour : std::int8_t { Window, LightYellow };

// The help viewer's command for the contents topic.
inline constexpr std::int16_t HelpContents = 3;

class WindowOps {
public:
    virtual ~WindowOps() = default;

    // The text of a number label.
    virtual std::string LabelText(Label label) const = 0;
    virtual void SetLabelText(Label label, std::string_view text) = 0;

    // The caption of Number(index) or Operator(index).
    virtual std::string KeyCaption(KeyArray keys, std::int16_t index) const = 0;

    // Moves the keyboard focus to the "=" key, Operator(4).
    virtual void FocusEquals() = 0;

    // An OK-only modal message titled with the current caption; returns once it is closed.
    virtual void ShowMessage(std::string_view text, Icon icon) = 0;

    virtual void SetCaption(std::string_view caption) = 0;

    // Outer size of the window in twips: frame, title bar and a shown menu bar included.
    virtual std::int16_t OuterHeight() const = 0;
    virtual void SetOuterHeight(std::int16_t twips) = 0;
    virtual void SetOuterWidth(std::int16_t twips) = 0;

    virtual bool MenuVisible(TopMenu menu) const = 0;
    virtual void SetMenuVisible(TopMenu menu, bool visible) = 0;
    virtual void SetChecked(SizeItem item, bool checked) = 0;

    virtual void SetKeyPreview(bool on) = 0;

    // Comment boxes Text1..Text6, by number 1..6.
    virtual void SetCommentText(int box, std::string_view text) = 0;
    virtual void SetCommentColour(int box, BoxColour colour) = 0;

    virtual void SetReadoutDragMode(DragMode mode) = 0;

    // Selects Dec or Hexa and runs its click handler, as a mouse click does.
    virtual void SelectOption(OptionButton option) = 0;

    // The clipboard's text (empty when it holds none), and placing a text on it.
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(std::string_view text) = 0;

    // The folder of the executable as the platform reports it.
    virtual std::string ExecutableFolder() const = 0;

    // Hands the help viewer a command and a help file, then asks it to show help.
    virtual void ShowHelp(std::int16_t command, std::string_view help_file) = 0;

    // Shows the About window (loading and centring it first when it is not loaded).
    virtual void ShowAbout() = 0;

    // Ends the program at once, closing every window.
    virtual void EndProgram() = 0;

    // What assistive technology should say about what a handler just did; it changes nothing.
    virtual void Announce(std::string_view text) = 0;

    // The display's number, said after what the handlers said, changed or not; it changes nothing.
    virtual void AnnounceNumber(std::string_view readout) = 0;

    // Opens the tape window, or closes it when it is open; the tape itself stays.
    virtual void ToggleTape() = 0;
    // Opens a number label's context menu at the label, as a right click on it does.
    virtual void ShowNumberMenu(Label label) = 0;
};

}  // namespace tabulo
