// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls.h"

#include <algorithm>
#include <array>

#include "shell/calculator.h"

namespace tabulo {

// The handlers run on the calculator's engine and memory bank.
struct CalculatorLayers {
    static Engine& engine(Calculator& calc) { return calc.engine; }
    static MemoryBank& memory(Calculator& calc) { return calc.memory; }
};

namespace {

// The recall keys of the registers 1..6 are named Command3D1, 2, 3, 10, 11 and 12.
constexpr std::array<int, 6> kRecallNumbers = {1, 2, 3, 10, 11, 12};

struct Names {
    Control control;
    const char* name;
};

constexpr Names kNames[] = {
    {Control::Readout, "Readout"},
    {Control::Picture1, "Picture1"},
    {Control::Image1, "Image1"},
    {Control::Number, "Number"},
    {Control::Operator, "Operator"},
    {Control::Decimal, "Decimal"},
    {Control::Percent, "Percent"},
    {Control::Cancel, "Cancel"},
    {Control::CancelEntry, "CancelEntry"},
    {Control::Dec, "Dec"},
    {Control::Hexa, "Hexa"},
    {Control::M, "M"},
    {Control::Command3D, "Command3D"},
    {Control::Memory, "Memory"},
    {Control::Value3D, "Value3D"},
    {Control::Comment3D, "Comment3D"},
    {Control::SuperMenu, "SuperMenu"},
    {Control::MiniSaizeMenu, "MiniSaizeMenu"},
    {Control::HalfMenu, "HalfMenu"},
    {Control::CommentMenu, "CommentMenu"},
    {Control::GeneralSaizeMenu, "GeneralSaizeMenu"},
    {Control::MenuBar, "MenuBar"},
    {Control::EndMenu2, "EndMenu2"},
    {Control::HelpMenu, "HelpMenu"},
    {Control::VerjonMenu, "VerjonMenu"},
};

const char* BaseName(Control control) {
    for (const Names& n : kNames) {
        if (n.control == control) return n.name;
    }
    return "";
}

bool IsRegister(Control control) {
    return control == Control::M || control == Control::Command3D || control == Control::Memory;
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

std::int16_t FirstIndex(Control control) { return IsRegister(control) ? 1 : 0; }

std::int16_t LastIndex(Control control) {
    if (control == Control::Number) return 15;
    if (control == Control::Operator) return 4;
    return IsRegister(control) ? 6 : 0;
}

std::vector<ControlId> AllControls() {
    std::vector<ControlId> all;
    for (const Names& n : kNames) {
        for (std::int16_t i = FirstIndex(n.control); i <= LastIndex(n.control); ++i) {
            all.push_back({n.control, i});
        }
    }
    return all;
}

std::string ControlName(ControlId id) {
    const std::string base = BaseName(id.control);
    switch (id.control) {
        case Control::Number:
        case Control::Operator: return base + "(" + std::to_string(id.index) + ")";
        case Control::Command3D:
            return base + std::to_string(kRecallNumbers.at(static_cast<std::size_t>(id.index - 1)));
        case Control::M:
        case Control::Memory: return base + std::to_string(id.index);
        default: return base;
    }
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
