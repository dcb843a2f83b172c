// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls as data, in one table with a row for each control: its name, shape,
// place, font and caption, the Japanese name and description assistive technology gives, the
// keys that do what a click does, and the handler of each of its events.
//
// The window builds, names and connects its widgets from the rows, the keyboard dispatch runs
// the keys (Keys()), the handlers run through the wiring (Wiring()), and the key hints of the
// controls are written from the same keys, so none of them can drift apart.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/tape.h"
#include "shell/window_ops.h"

namespace tabulo {

class Calculator;

// The window's controls. Arrays and series share one entry: Number(0..15), Operator(0..4), and
// per register 1..6 the store key M, the recall key Command3D, the label Memory and the comment
// box Text. The controls from Text on have no handler.
enum class Control : std::int8_t {
    Readout,
    Picture1,
    Image1,
    Number,
    Operator,
    Decimal,
    Percent,
    Cancel,
    CancelEntry,
    Dec,
    Hexa,
    M,
    Command3D,
    Memory,
    Value3D,
    Comment3D,
    SuperMenu,
    MiniSaizeMenu,
    HalfMenu,
    CommentMenu,
    GeneralSaizeMenu,
    MenuBar,
    EndMenu2,
    HelpMenu,
    VerjonMenu,
    Text,
    Frame3D1,
    TopMenuSize,
    TopMenuHelp,
    SEPA,
    Sertision2,
    SEPA2,
};

// One control: an index within Number or Operator, a register 1..6 for M, Command3D and Memory,
// 0 for every other control.
struct ControlId {
    Control control;
    std::int16_t index = 0;
    bool operator==(const ControlId&) const = default;
};

// The series of the memory column, as their rows say: a member for each register 1..6.
bool IsSeries(Control control);

// The first and the last index of a control, as the table's rows give them: Number 0..15 and
// Operator 0..4 (a row for each key), a series 1..6 (a register for each of its row's numbers),
// 0..0 alone.
inline std::int16_t FirstIndex(Control control) { return IsSeries(control) ? 1 : 0; }
std::int16_t LastIndex(Control control);
// How many members a control has.
std::size_t MemberCount(Control control);

// Every control that has a handler, one by one, in the order of the Control enumeration.
std::vector<ControlId> AllControls();

// The window's name of a control: "Number(12)", "M3", "Command3D10" (register 4), "Memory2".
std::string ControlName(ControlId id);
// The control with a handler of that name.
std::optional<ControlId> ControlNamed(std::string_view name);

enum class Event : std::int8_t { Click, DblClick, DragDrop };

// An event of a control (of each member of an array or series) and its handler (a Handler of the
// control's row).
struct Wire {
    Control control;
    Event event;
    const char* handler;
    void (*run)(Calculator& calc, std::int16_t index, Label source);
    bool says_readout = false;
    TapeStep tape = TapeStep::None;
};

std::span<const Wire> Wiring();
const Wire* WireOf(Control control, Event event);

// Runs the handler of an event of a control; false when that event of that control has none.
bool RunEvent(Calculator& calc, ControlId id, Event event, Label source = Label::Readout);
// Runs a wire's handler for the member `index`, as RunEvent does.
void RunWire(Calculator& calc, const Wire& wire, std::int16_t index, Label source);

// What a key does.
enum class KeyAction : std::int8_t {
    Click,              // runs the click handler of the control
    Select,             // selects the option button, which runs its click handler
    OperatorByCaption,  // runs the first Operator key, by index, whose caption is the text
    DeleteDigit,        // removes the last digit typed; no control does this
};

// A key is either a typed character, which the character handler answers while key preview is
// on, or a key without a character (a function key, Insert, Delete), which the key-down handler
// answers in both comment-editing states.
enum class KeyKind : std::int8_t { Character, KeyDown };

// The shift keys of a key down, as the platform reports them.
inline constexpr std::int16_t kShiftKey = 1;
inline constexpr std::int16_t kCtrlKey = 2;
inline constexpr std::int16_t kAltKey = 4;

// Key codes of the keys without a character that have an action.
inline constexpr std::int16_t kKeyInsert = 45;
inline constexpr std::int16_t kKeyDelete = 46;
inline constexpr std::int16_t kKeyF1 = 112;
inline constexpr std::int16_t kKeyF2 = 113;
inline constexpr std::int16_t kKeyF3 = 114;
inline constexpr std::int16_t kKeyF10 = 121;
inline constexpr std::int16_t kKeyMenu = 93;  // the context-menu key

// The keys of the window itself, which belong to no control of the table: the tape window and
// the display's context menu. They work in both comment-editing states.
enum class WindowCommand : std::int8_t { ToggleTape, ReadoutMenu };
struct WindowKey {
    std::int16_t code;  // a key code of a key down
    std::int16_t shift;
    WindowCommand command;
    // A focused comment box keeps it while comments are edited (its own context menu).
    bool box_keeps = false;
};
const WindowKey* WindowKeyOf(std::int16_t key_code, std::int16_t shift);
// How a window key is written for the user: "F3", "Shift+F10", "Menu".
std::string KeyName(const WindowKey& key);
// The display's hint: what it is, the keys of its menu and of the tape.
std::string ReadoutHint();

// A key of the dispatch: a KeyCode of a control's row, for its member.
struct Key {
    std::int16_t code;  // the character code, or the key code of a key down
    KeyAction action;
    ControlId control;         // for Click and Select; for OperatorByCaption the key designed
    const char* caption = "";  // for OperatorByCaption: the caption of that key
    KeyKind kind = KeyKind::Character;
    std::int16_t shift = 0;  // a key down: exactly these shift keys are held
    // A key down that a focused comment box keeps for itself while comments are edited.
    bool box_keeps = false;
};

// What shows a control on the window.
enum class Shape : std::int8_t {
    Display,      // the display's number label, light yellow
    MemoryLabel,  // a memory's number label, within Frame3D1
    Icon,         // the copy and paste icons
    Key,          // a key of the keypad, white
    Button,       // a push button of the memory column, in the window's colours
    ClearKey,     // AC and C: dark red, with white captions
    Option,       // a radix option button
    CommentBox,   // a memory's comment box
    Frame,        // the memory column's frame, behind everything it overlaps
    Menu,         // a menu of the menu bar
    Item,         // a menu item
    CheckItem,    // a size item, checked while it is the size
    Separator,    // a line between menu items
};

// The widgets that show the keys of their control as their tooltip: keys, buttons, icons and
// options. Menu items name their keys too, as their shortcut.
bool TipsItsKeys(Shape shape);
// The menus, their items and separators; the menu builder makes them, and the items are named by
// their captions.
bool OnTheMenuBar(Shape shape);

// A place and size in twips; 15 twips are one pixel at 96 dpi.
struct Twips {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
};

// A handler of an event: its name, for messages, and what it runs. For a drop the source is the
// dragged label; other events ignore it.
struct Handler {
    const char* name = nullptr;  // none: the control has no such event
    void (*run)(Calculator& calc, std::int16_t index, Label source) = nullptr;
    // Afterwards the display's number is said, changed or not: the result of "=", an operator,
    // percent, a clear key, a recall, a paste.
    bool says_readout = false;
    // What the step writes on the tape.
    TapeStep tape = TapeStep::None;
};

// A key of a control in its table.
struct KeyCode {
    std::int16_t code = 0;  // the character code, or the key code of a key down; 0: none
    KeyAction action = KeyAction::Click;
    KeyKind kind = KeyKind::Character;
    std::int16_t shift = 0;  // a key down: exactly these shift keys are held
    // A key down that a focused comment box keeps for itself while comments are edited.
    bool box_keeps = false;
};

// One control, or one member of Number or Operator, or one series of the memory column (a row
// for the registers 1..6, with "%n" in its texts for the register's number).
struct ControlRow {
    Control control;
    std::int16_t index;  // within Number or Operator; 0 for every other row
    const char* name;    // the window's name, without index or number
    Shape shape;
    const char* caption;  // as shown; an icon's picture; a label's first text
    Twips place;          // a series: register 1's; register n lies kRegisterPitch * (n - 1) lower
    double points = 0;    // the font's size; 0: the window's font
    bool bold = false;
    const char* accessible_name = "";  // "" for the caption
    const char* description = "";      // "%c" stands for the caption
    // The keys that do what a click does, in the order a hint names them; a series gives
    // register 1's, and register n's code lies n - 1 further on.
    std::array<KeyCode, 2> keys{};
    // The handlers of its events.
    Handler click{};
    Handler double_click{};
    Handler drop{};
    // A series: the numbers its members' names end in, register by register.
    std::array<std::int8_t, 6> numbers{1, 2, 3, 4, 5, 6};
    // A series of the memory column: a member for each register 1..6.
    bool series = false;
    // A size item: the outer width in twips of the size it chooses, and its outer height: the
    // super-mini height, else the full one (both measured at start-up).
    std::int16_t outer_width = 0;
    bool super_mini_height = false;
};

// The memory rows lie 480 twips apart.
inline constexpr std::int16_t kRegisterPitch = 480;

// The table (shell/control_table.cpp), in the order the window makes the controls.
std::span<const ControlRow> ControlRows();

// The description of a control (of any member of an array or series).
const ControlRow& RowOf(ControlId id);

// Every control and member of the window one by one, in the order the window makes them; the
// series of the memory column go register by register.
std::vector<ControlId> WindowControls();

// The "=" key: the member of Operator whose caption is "=", as the table gives it.
ControlId EqualsKey();
// The menu item of a size: the table's check items, in their order, are the sizes'.
ControlId SizeItemControl(SizeItem item);

// A control's place, caption, accessible name and description, for its member or register.
Twips PlaceOf(ControlId id);
std::string CaptionOf(ControlId id);
std::string AccessibleNameOf(ControlId id);
std::string DescriptionOf(ControlId id);

std::span<const Key> Keys();
// The character key of a character code, and the key down of a key code with its shift keys.
const Key* KeyOf(std::int16_t code);
const Key* KeyDownOf(std::int16_t key_code, std::int16_t shift);

// The Operator key that an operator character reaches: the first, by index, whose caption as the
// window shows it is the key's caption. None for other keys, or when no caption matches.
std::optional<std::int16_t> OperatorOf(const Key& key, const WindowOps& window);

// How a character is written for the user: "Ctrl+U", "BackSpace", "Enter", "Esc", "u", "=".
std::string KeyName(std::int16_t code);
// How a key is written for the user: as its character, or "F1", "Ctrl+Insert", "Ctrl+Shift+Delete".
std::string KeyName(const Key& key);

// The keys that do what a click on the control does, in table order. The operator keys are found
// by the captions the window shows, as the dispatch finds them.
std::vector<const Key*> KeysOf(ControlId id, const WindowOps& window);

// The control's hint naming those keys, in Japanese: "キーボード: = または Enter".
std::string KeyHint(ControlId id, const WindowOps& window);

}  // namespace tabulo
