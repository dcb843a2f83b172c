// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "shell/calculator.h"

namespace tabulo {

// The handlers run on the calculator's engine and memory bank.
struct CalculatorLayers {
    static Engine& engine(Calculator& calc) { return calc.engine; }
    static MemoryBank& memory(Calculator& calc) { return calc.memory; }
};

namespace {

constexpr Twips At(std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height) {
    return {left, top, width, height};
}

// A key of the keypad: rows 480 twips apart from the top 480, columns 480 apart, "0" and "AC"
// two keys wide. The keys go by their captions; what each does is its description.
constexpr ControlRow KeypadKey(Control control, std::int16_t index, const char* name, Shape shape,
                               const char* caption, std::int16_t left, std::int16_t top,
                               std::int16_t width, const char* accessible_name,
                               const char* description) {
    return ControlRow{.control = control,
                      .index = index,
                      .name = name,
                      .shape = shape,
                      .caption = caption,
                      .place = At(left, top, width, 480),
                      .points = 13.5,
                      .bold = true,
                      .accessible_name = accessible_name,
                      .description = description};
}

constexpr ControlRow Digit(std::int16_t index, const char* caption, std::int16_t left,
                           std::int16_t top, std::int16_t width = 480) {
    return KeypadKey(Control::Number, index, "Number", Shape::Key, caption, left, top, width, "",
                     "数字 %c");
}

constexpr ControlRow OperatorKey(std::int16_t index, const char* caption, std::int16_t left,
                                 std::int16_t top, const char* description) {
    return KeypadKey(Control::Operator, index, "Operator", Shape::Key, caption, left, top, 480, "",
                     description);
}

constexpr ControlRow MenuPart(Control control, const char* name, Shape shape,
                              const char* caption = "") {
    return ControlRow{.control = control,
                      .index = 0,
                      .name = name,
                      .shape = shape,
                      .caption = caption,
                      .place = {}};
}

// Every control of the window, in the order the window makes them: later ones lie above earlier
// ones where they overlap.
// clang-format off
constexpr ControlRow kRows[] = {
    // The display row; Picture1 overlaps the right end of Readout and lies above it.
    {Control::Readout, 0, "Readout", Shape::Display, "0.", At(0, 0, 1935, 375), 13.5, true,
     "表示", "計算中の数または結果"},
    {Control::Picture1, 0, "Picture1", Shape::Icon, "copy", At(1920, 0, 495, 495), 0, false,
     "コピー", "表示の数をクリップボードへコピーします"},
    {Control::Image1, 0, "Image1", Shape::Icon, "paste", At(2760, 0, 480, 480), 0, false,
     "貼り付け", "クリップボードの数を表示へ貼り付けます"},
    // The keypad.
    Digit(7, "7", 0, 480),
    Digit(8, "8", 480, 480),
    Digit(9, "9", 960, 480),
    Digit(10, "A", 1440, 480),
    OperatorKey(2, "X", 1920, 480, "掛け算"),
    Digit(4, "4", 0, 960),
    Digit(5, "5", 480, 960),
    Digit(6, "6", 960, 960),
    Digit(11, "B", 1440, 960),
    OperatorKey(0, "/", 1920, 960, "割り算"),
    Digit(1, "1", 0, 1440),
    Digit(2, "2", 480, 1440),
    Digit(3, "3", 960, 1440),
    Digit(12, "C", 1440, 1440),
    KeypadKey(Control::Percent, 0, "Percent", Shape::Key, "%", 1920, 1440, 480, "", "パーセント"),
    Digit(0, "0", 0, 1920, 960),
    KeypadKey(Control::Decimal, 0, "Decimal", Shape::Key, ".", 960, 1920, 480, "", "小数点"),
    Digit(13, "D", 1440, 1920),
    OperatorKey(3, "-", 1920, 1920, "引き算"),
    KeypadKey(Control::Cancel, 0, "Cancel", Shape::ClearKey, "AC", 0, 2400, 960, "",
              "すべてクリア"),
    // Its caption is the same as the digit C's.
    KeypadKey(Control::CancelEntry, 0, "CancelEntry", Shape::ClearKey, "C", 960, 2400, 480,
              "入力クリア", "入力中の数をクリア"),
    Digit(14, "E", 1440, 2400),
    OperatorKey(1, "+", 1920, 2400, "足し算"),
    Digit(15, "F", 1440, 2880),
    OperatorKey(4, "=", 1920, 2880, "イコール"),
    // The radix options, below the keypad.
    {Control::Dec, 0, "Dec", Shape::Option, "Dec", At(0, 2880, 735, 495), 9.75, true,
     "10進", "10進モード"},
    {Control::Hexa, 0, "Hexa", Shape::Option, "Hex", At(720, 2880, 714, 495), 9.75, true,
     "16進", "16進モード"},
    // The memory column. The frame lies behind every control that overlaps it: the bottom edges
    // of Value(AC) and Comment, the recall keys' right edges and the comment boxes.
    {Control::Value3D, 0, "Value3D", Shape::Button, "Value(AC)", At(3720, 120, 1810, 375), 13.49,
     true, "メモリをすべてクリア", "6つのメモリとコメントをクリア"},
    {Control::Comment3D, 0, "Comment3D", Shape::Button, "Comment", At(5640, 120, 1215, 375), 13.49,
     true, "コメント編集", "コメントの編集を始める、または終える"},
    {Control::Frame3D1, 0, "Frame3D1", Shape::Frame, "", At(3600, 480, 3375, 3015), 0, false,
     "メモリ"},
    // The rows of the registers 1..6; the recall keys are named Command3D1, 2, 3, 10, 11, 12.
    {Control::M, 0, "M", Shape::Button, "M%n", At(2640, 600, 495, 375), 13.49, false,
     "メモリ%nに記憶", "表示の数をメモリ%nに記憶"},
    {Control::Command3D, 0, "Command3D", Shape::Button, "RM", At(3120, 600, 495, 375), 13.49, false,
     "メモリ%nを呼び出し", "メモリ%nの数を表示へ呼び出す", {1, 2, 3, 10, 11, 12}},
    {Control::Memory, 0, "Memory", Shape::MemoryLabel, "0.", At(120, 120, 1815, 375), 13.5, true,
     "メモリ%n", "メモリ%nの数"},  // within Frame3D1
    {Control::Text, 0, "Text", Shape::CommentBox, "", At(5640, 600, 1215, 405), 13.5, true,
     "メモリ%nのコメント"},
    // The menu bar, every caption as the system shows it.
    MenuPart(Control::TopMenuSize, "TopMenuSize", Shape::Menu, "ｻｲｽﾞ(&S&ｻ)"),
    MenuPart(Control::SuperMenu, "SuperMenu", Shape::CheckItem, "ｽｰﾊﾟｰﾐﾆｻｲｽﾞ(&S&ｽ)"),
    MenuPart(Control::MiniSaizeMenu, "MiniSaizeMenu", Shape::CheckItem, "ﾐﾆｻｲｽﾞ(&L&ﾐ)"),
    MenuPart(Control::HalfMenu, "HalfMenu", Shape::CheckItem, "標準ｻｲｽﾞ(&G&ﾋ)"),
    MenuPart(Control::CommentMenu, "CommentMenu", Shape::CheckItem, "ｺﾒﾝﾄ削除ｻｲｽﾞ(&K&ｺ)"),
    MenuPart(Control::GeneralSaizeMenu, "GeneralSaizeMenu", Shape::CheckItem, "最大ｻｲｽﾞ(&F&ｻ)"),
    MenuPart(Control::SEPA, "SEPA", Shape::Separator),
    MenuPart(Control::MenuBar, "MenuBar", Shape::Item, "ﾒﾆｭｰﾊﾞｰ非表示(&B&ﾒ)"),
    MenuPart(Control::Sertision2, "Sertision2", Shape::Separator),
    MenuPart(Control::EndMenu2, "EndMenu2", Shape::Item, "終了(&E&ｼ)"),
    MenuPart(Control::TopMenuHelp, "TopMenuHelp", Shape::Menu, "ﾍﾙﾌﾟ(&H&ﾍ)"),
    MenuPart(Control::HelpMenu, "HelpMenu", Shape::Item, "目次(&C&ｺ)..."),
    MenuPart(Control::SEPA2, "SEPA2", Shape::Separator),
    MenuPart(Control::VerjonMenu, "VerjonMenu", Shape::Item, "Tabuloについて(&A&ｱ)..."),
};
// clang-format on

bool IsSeries(Control control) {
    return control == Control::M || control == Control::Command3D || control == Control::Memory ||
           control == Control::Text;
}

// Replaces each "%n" with the register's number and each "%c" with the caption.
std::string Filled(std::string_view text, ControlId id, std::string_view caption) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 'c')) {
            filled += text[i + 1] == 'n' ? std::to_string(id.index) : std::string(caption);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

using C = Calculator;
using I = std::int16_t;
using L = CalculatorLayers;

// Which event of which control runs which handler.
constexpr Wire kWiring[] = {
    {Control::Number, Event::Click, "Number_Click",
     [](C& c, I i, Label) { L::engine(c).Number_Click(i); }},
    {Control::Operator, Event::Click, "Operator_Click",
     [](C& c, I i, Label) { L::engine(c).Operator_Click(i); }, true},
    {Control::Decimal, Event::Click, "Decimal_Click",
     [](C& c, I, Label) { L::engine(c).Decimal_Click(); }},
    {Control::Percent, Event::Click, "Percent_Click",
     [](C& c, I, Label) { L::engine(c).Percent_Click(); }, true},
    {Control::Cancel, Event::Click, "Cancel_Click",
     [](C& c, I, Label) { L::engine(c).Cancel_Click(); }, true},
    {Control::CancelEntry, Event::Click, "CancelEntry_Click",
     [](C& c, I, Label) { L::engine(c).CancelEntry_Click(); }, true},
    {Control::Dec, Event::Click, "Dec_Click",
     [](C& c, I, Label) { c.Option_Click(OptionButton::Dec); }},
    {Control::Hexa, Event::Click, "Hexa_Click",
     [](C& c, I, Label) { c.Option_Click(OptionButton::Hexa); }},
    {Control::M, Event::Click, "M_Click", [](C& c, I n, Label) { L::memory(c).M_Click(n); }},
    {Control::Command3D, Event::Click, "Command3D_Click",
     [](C& c, I n, Label) { L::memory(c).Command3D_Click(n); }, true},
    {Control::Memory, Event::DragDrop, "Memory_DragDrop",
     [](C& c, I n, Label source) { L::memory(c).Memory_DragDrop(n, source); }},
    {Control::Readout, Event::DragDrop, "Readout_DragDrop",
     [](C& c, I, Label source) { L::memory(c).Readout_DragDrop(source); }},
    {Control::Value3D, Event::Click, "Value3D_Click",
     [](C& c, I, Label) { L::memory(c).Value3D_Click(); }},
    {Control::Comment3D, Event::Click, "Comment3D_Click",
     [](C& c, I, Label) { L::memory(c).Comment3D_Click(); }},
    {Control::Picture1, Event::Click, "Picture1_Click",
     [](C& c, I, Label) { L::memory(c).Picture1_Click(); }},
    {Control::Picture1, Event::DblClick, "Picture1_DblClick",
     [](C& c, I, Label) { L::memory(c).Picture1_DblClick(); }},
    {Control::Image1, Event::Click, "Image1_Click",
     [](C& c, I, Label) { L::memory(c).Image1_Click(); }, true},
    {Control::Image1, Event::DblClick, "Image1_DblClick",
     [](C& c, I, Label) { L::memory(c).Image1_DblClick(); }},
    {Control::SuperMenu, Event::Click, "SuperMenu_Click",
     [](C& c, I, Label) { c.SuperMenu_Click(); }},
    {Control::MiniSaizeMenu, Event::Click, "MiniSaizeMenu_Click",
     [](C& c, I, Label) { c.MiniSaizeMenu_Click(); }},
    {Control::HalfMenu, Event::Click, "HalfMenu_Click", [](C& c, I, Label) { c.HalfMenu_Click(); }},
    {Control::CommentMenu, Event::Click, "CommentMenu_Click",
     [](C& c, I, Label) { c.CommentMenu_Click(); }},
    {Control::GeneralSaizeMenu, Event::Click, "GeneralSaizeMenu_Click",
     [](C& c, I, Label) { c.GeneralSaizeMenu_Click(); }},
    {Control::MenuBar, Event::Click, "MenuBar_Click", [](C& c, I, Label) { c.MenuBar_Click(); }},
    {Control::EndMenu2, Event::Click, "EndMenu2_Click", [](C& c, I, Label) { c.EndMenu2_Click(); }},
    {Control::HelpMenu, Event::Click, "HelpMenu_Click", [](C& c, I, Label) { c.HelpMenu_Click(); }},
    {Control::VerjonMenu, Event::Click, "VerjonMenu_Click",
     [](C& c, I, Label) { c.VerjonMenu_Click(); }},
};

constexpr Key Clicks(std::int16_t code, Control control, std::int16_t index = 0) {
    return {code, KeyAction::Click, {control, index}};
}

constexpr Key ByCaption(char c, const char* caption) {
    return {c, KeyAction::OperatorByCaption, {Control::Operator}, caption};
}

constexpr Key Down(std::int16_t key_code, std::int16_t shift, Control control,
                   bool box_keeps = false) {
    return {key_code, KeyAction::Click, {control}, "", KeyKind::KeyDown, shift, box_keeps};
}

// Ctrl with a letter gives the letter's place in the alphabet.
constexpr std::int16_t Ctrl(char letter) { return static_cast<std::int16_t>(letter - 'A' + 1); }

// Every key the calculator answers to. Each character code, and each key code with its shift
// keys, appears once, so each key has exactly one action; the order is the order in which a
// control's keys are named.
constexpr Key kKeys[] = {
    Clicks(Ctrl('A'), Control::Cancel),
    Clicks(Ctrl('B'), Control::MenuBar),
    Clicks(Ctrl('C'), Control::CancelEntry),
    Clicks(Ctrl('F'), Control::GeneralSaizeMenu),
    Clicks(Ctrl('G'), Control::HalfMenu),
    {8, KeyAction::DeleteDigit, {Control::Readout}},
    Clicks(Ctrl('K'), Control::CommentMenu),
    Clicks(Ctrl('L'), Control::MiniSaizeMenu),
    Clicks(Ctrl('S'), Control::SuperMenu),
    Clicks(Ctrl('U'), Control::M, 1),
    Clicks(Ctrl('V'), Control::M, 2),
    Clicks(Ctrl('W'), Control::M, 3),
    Clicks(Ctrl('X'), Control::M, 4),
    Clicks(Ctrl('Y'), Control::M, 5),
    Clicks(Ctrl('Z'), Control::M, 6),
    {'d', KeyAction::Select, {Control::Dec}},
    {'h', KeyAction::Select, {Control::Hexa}},
    Clicks('u', Control::Command3D, 1),
    Clicks('v', Control::Command3D, 2),
    Clicks('w', Control::Command3D, 3),
    Clicks('x', Control::Command3D, 4),
    Clicks('y', Control::Command3D, 5),
    Clicks('z', Control::Command3D, 6),
    ByCaption('+', "+"),
    ByCaption('-', "-"),
    ByCaption('*', "X"),
    ByCaption('/', "/"),
    ByCaption('=', "="),
    ByCaption('\r', "="),
    Clicks('0', Control::Number, 0),
    Clicks('1', Control::Number, 1),
    Clicks('2', Control::Number, 2),
    Clicks('3', Control::Number, 3),
    Clicks('4', Control::Number, 4),
    Clicks('5', Control::Number, 5),
    Clicks('6', Control::Number, 6),
    Clicks('7', Control::Number, 7),
    Clicks('8', Control::Number, 8),
    Clicks('9', Control::Number, 9),
    Clicks(27, Control::CancelEntry),
    Clicks('A', Control::Number, 10),
    Clicks('B', Control::Number, 11),
    Clicks('C', Control::Number, 12),
    Clicks('D', Control::Number, 13),
    Clicks('E', Control::Number, 14),
    Clicks('F', Control::Number, 15),
    Clicks('.', Control::Decimal),
    Clicks('%', Control::Percent),
    // The controls that only a mouse reached otherwise. A focused comment box keeps the usual
    // meaning of the clipboard keys while comments are edited.
    Down(kKeyF1, 0, Control::HelpMenu),
    Down(kKeyF2, 0, Control::Comment3D),
    Down(kKeyInsert, kCtrlKey, Control::Picture1, true),
    Down(kKeyInsert, kShiftKey, Control::Image1, true),
    Down(kKeyDelete, kCtrlKey | kShiftKey, Control::Value3D),
};

constexpr std::string_view kHintLead = "キーボード: ";
constexpr std::string_view kHintOr = " または ";
constexpr std::string_view kHintNone = "なし";

}  // namespace

std::int16_t FirstIndex(Control control) { return IsSeries(control) ? 1 : 0; }

std::int16_t LastIndex(Control control) {
    if (control == Control::Number) return 15;
    if (control == Control::Operator) return 4;
    return IsSeries(control) ? 6 : 0;
}

std::vector<ControlId> AllControls() {
    std::vector<ControlId> all;
    for (auto c = static_cast<int>(Control::Readout); c <= static_cast<int>(Control::SEPA2); ++c) {
        const auto control = static_cast<Control>(c);
        if (!WireOf(control, Event::Click) && !WireOf(control, Event::DblClick) &&
            !WireOf(control, Event::DragDrop)) {
            continue;
        }
        for (std::int16_t i = FirstIndex(control); i <= LastIndex(control); ++i) {
            all.push_back({control, i});
        }
    }
    return all;
}

const ControlRow& RowOf(ControlId id) {
    const std::int16_t index = IsSeries(id.control) ? 0 : id.index;
    for (const ControlRow& row : kRows) {
        if (row.control == id.control && row.index == index) return row;
    }
    throw std::logic_error("no row for control " + std::to_string(static_cast<int>(id.control)));
}

std::vector<ControlId> WindowControls() {
    std::vector<ControlId> all;
    const std::span<const ControlRow> rows = kRows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!IsSeries(rows[r].control)) {
            all.push_back({rows[r].control, rows[r].index});
            continue;
        }
        std::size_t end = r;
        while (end < rows.size() && IsSeries(rows[end].control)) ++end;
        for (std::int16_t n = 1; n <= 6; ++n) {
            for (std::size_t s = r; s < end; ++s) all.push_back({rows[s].control, n});
        }
        r = end - 1;
    }
    return all;
}

Twips PlaceOf(ControlId id) {
    Twips place = RowOf(id).place;
    if (IsSeries(id.control))
        place.top += static_cast<std::int16_t>(kRegisterPitch * (id.index - 1));
    return place;
}

std::string CaptionOf(ControlId id) { return Filled(RowOf(id).caption, id, ""); }

std::string AccessibleNameOf(ControlId id) {
    const ControlRow& row = RowOf(id);
    return *row.accessible_name ? Filled(row.accessible_name, id, CaptionOf(id)) : CaptionOf(id);
}

std::string DescriptionOf(ControlId id) { return Filled(RowOf(id).description, id, CaptionOf(id)); }

bool TipsItsKeys(Shape shape) {
    return shape == Shape::Key || shape == Shape::ClearKey || shape == Shape::Button ||
           shape == Shape::Icon || shape == Shape::Option;
}

std::string ControlName(ControlId id) {
    const ControlRow& row = RowOf(id);
    const std::string base = row.name;
    if (id.control == Control::Number || id.control == Control::Operator) {
        return base + "(" + std::to_string(id.index) + ")";
    }
    if (IsSeries(id.control)) {
        return base + std::to_string(row.numbers.at(static_cast<std::size_t>(id.index - 1)));
    }
    return base;
}

std::optional<ControlId> ControlNamed(std::string_view name) {
    for (const ControlId& id : AllControls()) {
        if (ControlName(id) == name) return id;
    }
    return std::nullopt;
}

std::span<const Wire> Wiring() { return kWiring; }

const Wire* WireOf(Control control, Event event) {
    for (const Wire& wire : kWiring) {
        if (wire.control == control && wire.event == event) return &wire;
    }
    return nullptr;
}

void RunWire(Calculator& calc, const Wire& wire, std::int16_t index, Label source) {
    wire.run(calc, index, source);
    if (wire.says_readout) calc.SayReadout();
}

bool RunEvent(Calculator& calc, ControlId id, Event event, Label source) {
    const Wire* wire = WireOf(id.control, event);
    if (wire == nullptr) return false;
    RunWire(calc, *wire, id.index, source);
    return true;
}

std::span<const Key> Keys() { return kKeys; }

const Key* KeyOf(std::int16_t code) {
    for (const Key& key : kKeys) {
        if (key.kind == KeyKind::Character && key.code == code) return &key;
    }
    return nullptr;
}

const Key* KeyDownOf(std::int16_t key_code, std::int16_t shift) {
    for (const Key& key : kKeys) {
        if (key.kind == KeyKind::KeyDown && key.code == key_code && key.shift == shift) return &key;
    }
    return nullptr;
}

std::string KeyName(std::int16_t code) {
    switch (code) {
        case 8: return "BackSpace";
        case 13: return "Enter";
        case 27: return "Esc";
        default: break;
    }
    if (code >= 1 && code <= 26) return std::string("Ctrl+") + static_cast<char>('A' + code - 1);
    if (code > ' ' && code < 127) return std::string(1, static_cast<char>(code));
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name = "U+";
    const auto bits = static_cast<std::uint16_t>(code);
    for (int shift = 12; shift >= 0; shift -= 4) name += kHex[(bits >> shift) & 0xF];
    return name;
}

std::string KeyName(const Key& key) {
    if (key.kind == KeyKind::Character) return KeyName(key.code);
    std::string name;
    if (key.shift & kCtrlKey) name += "Ctrl+";
    if (key.shift & kAltKey) name += "Alt+";
    if (key.shift & kShiftKey) name += "Shift+";
    switch (key.code) {
        case kKeyInsert: return name + "Insert";
        case kKeyDelete: return name + "Delete";
        default: break;
    }
    if (key.code >= kKeyF1 && key.code < kKeyF1 + 12)
        return name + "F" + std::to_string(key.code - kKeyF1 + 1);
    return name + "#" + std::to_string(key.code);
}

std::optional<std::int16_t> OperatorOf(const Key& key, const WindowOps& window) {
    if (key.action != KeyAction::OperatorByCaption) return std::nullopt;
    for (std::int16_t index = FirstIndex(Control::Operator); index <= LastIndex(Control::Operator);
         ++index) {
        if (window.KeyCaption(KeyArray::Operator, index) == key.caption) return index;
    }
    return std::nullopt;
}

std::vector<const Key*> KeysOf(ControlId id, const WindowOps& window) {
    std::vector<const Key*> keys;
    for (const Key& key : kKeys) {
        bool reaches = false;
        switch (key.action) {
            case KeyAction::Click:
            case KeyAction::Select: reaches = key.control == id; break;
            case KeyAction::OperatorByCaption:
                reaches = id.control == Control::Operator && OperatorOf(key, window) == id.index;
                break;
            case KeyAction::DeleteDigit: break;
        }
        if (reaches) keys.push_back(&key);
    }
    return keys;
}

std::string KeyHint(ControlId id, const WindowOps& window) {
    const std::vector<const Key*> keys = KeysOf(id, window);
    std::string hint(kHintLead);
    if (keys.empty()) return hint + std::string(kHintNone);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) hint += kHintOr;
        hint += KeyName(*keys[i]);
    }
    return hint;
}

}  // namespace tabulo
