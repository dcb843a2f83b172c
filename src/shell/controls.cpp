// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/texts.h"
#include "shell/calculator.h"

namespace tabulo {
namespace {

// Replaces each "%n" with the register's number and each "%c" with the caption.
std::string Filled(std::string_view text, ControlId id, std::string_view caption) {
    // The text is read once from left to right, so an inserted caption is never searched for
    // placeholders itself. For register 3, "メモリ%nに記憶" becomes "メモリ3に記憶".
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without n or c after it is copied as it stands. The size test comes before the
        // look at the next character because the percent key's caption is a lone "%".
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 'c')) {
            filled += text[i + 1] == 'n' ? std::to_string(id.index) : std::string(caption);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

// The events of the rows, each control's once, in the order of the rows.
std::vector<Wire> MakeWiring() {
    std::vector<Wire> wiring;
    for (const ControlRow& row : ControlRows()) {
        const std::pair<Event, const Handler*> handlers[] = {{Event::Click, &row.click},
                                                             {Event::DblClick, &row.double_click},
                                                             {Event::DragDrop, &row.drop}};
        for (const auto& entry : handlers) {
            // Not a structured binding: clang 14 cannot capture one in the lambda below.
            const Event event = entry.first;
            const Handler* handler = entry.second;
            // A handler without a name means the row has nothing for this event.
            if (handler->name == nullptr) continue;
            // Sixteen Number rows share one click handler and give one wire; the member's index is
            // passed only when the wire runs. Rows of one control must therefore agree on their
            // handlers, since only the first row's counts.
            const bool known = std::any_of(wiring.begin(), wiring.end(), [&](const Wire& wire) {
                return wire.control == row.control && wire.event == event;
            });
            if (!known) {
                wiring.push_back({row.control, event, handler->name, handler->run,
                                  handler->says_readout, handler->tape});
            }
        }
    }
    return wiring;
}

const std::vector<Wire>& TheWiring() {
    // Built on the first call and unchanged afterwards, so the spans and pointers handed out from
    // it stay valid.
    static const std::vector<Wire> wiring = MakeWiring();
    return wiring;
}

// The keys of the rows, member by member in the order the window makes them.
std::vector<Key> MakeKeys() {
    std::vector<Key> keys;
    for (const ControlId& id : WindowControls()) {
        const ControlRow& row = RowOf(id);
        // A series row holds register 1's code and the other registers take the codes after it:
        // 'u' (117) for register 1 reaches 'z' (122) for register 6. A new series key needs five
        // free codes behind it.
        const auto offset = static_cast<std::int16_t>(IsSeries(id.control) ? id.index - 1 : 0);
        for (const KeyCode& key : row.keys) {
            // Code 0 marks an unused slot. It is tested before the offset is added, or the empty
            // second slot of a series would become a key with codes 1 to 5 for registers 2 to 6.
            if (key.code == 0) continue;
            keys.push_back({static_cast<std::int16_t>(key.code + offset), key.action, id,
                            row.caption, key.kind, key.shift, key.box_keeps});
        }
    }
    return keys;
}

const std::vector<Key>& TheKeys() {
    static const std::vector<Key> keys = MakeKeys();
    return keys;
}

constexpr std::string_view kHintLead = "キーボード: ";
constexpr std::string_view kHintOr = " または ";
constexpr std::string_view kHintNone = "なし";

}  // namespace

std::vector<ControlId> AllControls() {
    // The table's controls with a handler, each once, in the order of the enumeration.
    std::vector<Control> handled;
    for (const ControlRow& row : ControlRows()) {
        // Controls that take no event, such as Frame3D1, the comment boxes and the separators, are
        // left out here; WindowControls lists them too.
        const bool has_handler = row.click.run || row.double_click.run || row.drop.run;
        if (has_handler && std::find(handled.begin(), handled.end(), row.control) == handled.end())
            handled.push_back(row.control);
    }
    std::sort(handled.begin(), handled.end());
    std::vector<ControlId> all;
    for (const Control control : handled) {
        for (std::int16_t i = FirstIndex(control); i <= LastIndex(control); ++i) {
            all.push_back({control, i});
        }
    }
    return all;
}

namespace {

// A control's members as its rows give them: a series has one for each of its row's numbers,
// Number and Operator one for each row's index.
struct Members {
    Control control;
    bool series = false;
    // The highest index a member can have: 15 for Number, 4 for Operator.
    std::int16_t last = 0;
};

// Worked out once from the table: the keyboard dispatch asks for them on every operator key.
const Members* MembersOf(Control control) {
    static const std::vector<Members> table = [] {
        std::vector<Members> all;
        for (const ControlRow& row : ControlRows()) {
            auto it = std::find_if(all.begin(), all.end(),
                                   [&row](const Members& m) { return m.control == row.control; });
            if (it == all.end()) it = all.insert(all.end(), Members{row.control, row.series});
            // The maximum is needed because the rows stand in keypad order, not index order:
            // Number begins with 7, 8, 9, 10 and has 0 near its end.
            it->last = row.series ? static_cast<std::int16_t>(row.numbers.size())
                                  : std::max(it->last, row.index);
        }
        return all;
    }();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [control](const Members& m) { return m.control == control; });
    // Null stands for a control without a row; IsSeries turns it into false and LastIndex into 0.
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

bool IsSeries(Control control) {
    const Members* members = MembersOf(control);
    return members != nullptr && members->series;
}

std::int16_t LastIndex(Control control) {
    const Members* members = MembersOf(control);
    return members != nullptr ? members->last : 0;
}

std::size_t MemberCount(Control control) {
    return static_cast<std::size_t>(LastIndex(control) - FirstIndex(control) + 1);
}

const ControlRow& RowOf(ControlId id) {
    // A series has its single row at index 0, so every register's id leads to that row. The
    // register number itself is not checked here.
    const std::int16_t index = IsSeries(id.control) ? 0 : id.index;
    for (const ControlRow& row : ControlRows()) {
        if (row.control == id.control && row.index == index) return row;
    }
    // Reached by an index without a row, such as Operator 5. The functions below that call RowOf
    // pass the exception on.
    throw std::logic_error("no row for control " + std::to_string(static_cast<int>(id.control)));
}

std::vector<ControlId> WindowControls() {
    std::vector<ControlId> all;
    const std::span<const ControlRow> rows = ControlRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!IsSeries(rows[r].control)) {
            all.push_back({rows[r].control, rows[r].index});
            continue;
        }
        // Neighbouring series rows form one block, which is listed register by register: M,
        // Command3D, Memory and Text for register 1, then the same four for register 2, and so on.
        // This order also decides the order of the keys in MakeKeys.
        std::size_t end = r;
        while (end < rows.size() && IsSeries(rows[end].control)) ++end;
        for (std::int16_t n = 1; n <= 6; ++n) {
            for (std::size_t s = r; s < end; ++s) all.push_back({rows[s].control, n});
        }
        // The loop's own increment then lands on the first row after the block. The block holds at
        // least row r, so this never steps back.
        r = end - 1;
    }
    return all;
}

Twips PlaceOf(ControlId id) {
    Twips place = RowOf(id).place;
    // The row gives register 1's place and each further register lies one pitch lower; register 3
    // is two pitches down. Memory's place stays relative to Frame3D1.
    if (IsSeries(id.control))
        place.top += static_cast<std::int16_t>(kRegisterPitch * (id.index - 1));
    return place;
}

// The caption passed on is empty, so "%c" has no use within a caption; names and descriptions are
// filled with the result of this function.
std::string CaptionOf(ControlId id) { return Filled(RowOf(id).caption, id, ""); }

ControlId SizeItemControl(SizeItem item) {
    static const std::vector<ControlId> items = [] {
        std::vector<ControlId> found;
        for (const ControlId& id : WindowControls()) {
            if (RowOf(id).shape == Shape::CheckItem) found.push_back(id);
        }
        return found;
    }();
    // The enumerator's value is used as the position among the check items, which holds because
    // SizesInOrder checks the table's order at build time. A value past the last size makes at()
    // throw.
    return items.at(static_cast<std::size_t>(item));
}

ControlId EqualsKey() {
    static const ControlId equals = [] {
        for (const ControlId& id : WindowControls()) {
            if (id.control == Control::Operator && CaptionOf(id) == "=") return id;
        }
        return ControlId{Control::Operator, 4};  // not reached: the table has one
    }();
    return equals;
}

std::string AccessibleNameOf(ControlId id) {
    const ControlRow& row = RowOf(id);
    // An empty name, as the digit rows give, falls back to the caption. The test reads the first
    // character, so the field must point to a string, even if an empty one.
    return *row.accessible_name ? Filled(row.accessible_name, id, CaptionOf(id)) : CaptionOf(id);
}

std::string DescriptionOf(ControlId id) { return Filled(RowOf(id).description, id, CaptionOf(id)); }

bool TipsItsKeys(Shape shape) {
    return shape == Shape::Key || shape == Shape::ClearKey || shape == Shape::Button ||
           shape == Shape::Icon || shape == Shape::Option;
}

bool OnTheMenuBar(Shape shape) {
    return shape == Shape::Menu || shape == Shape::Item || shape == Shape::CheckItem ||
           shape == Shape::Separator;
}

std::string ControlName(ControlId id) {
    const ControlRow& row = RowOf(id);
    const std::string base = row.name;
    if (id.control == Control::Number || id.control == Control::Operator) {
        return base + "(" + std::to_string(id.index) + ")";
    }
    if (IsSeries(id.control)) {
        // The name carries the number from the row's list, not the register: Command3D for
        // register 4 is "Command3D10".
        return base + std::to_string(row.numbers.at(static_cast<std::size_t>(id.index - 1)));
    }
    return base;
}

std::optional<ControlId> ControlNamed(std::string_view name) {
    // Only controls with a handler are searched, so "Frame3D1" gives no result although the window
    // has it.
    for (const ControlId& id : AllControls()) {
        if (ControlName(id) == name) return id;
    }
    return std::nullopt;
}

std::span<const Wire> Wiring() { return TheWiring(); }

const Wire* WireOf(Control control, Event event) {
    for (const Wire& wire : TheWiring()) {
        if (wire.control == control && wire.event == event) return &wire;
    }
    return nullptr;
}

void RunWire(Calculator& calc, const Wire& wire, std::int16_t index, Label source) {
    // The handler runs inside the step so that the tape can compare the state before and after it.
    // The readout is announced once the step has ended, and so tells the new number.
    calc.RunStep(wire.tape, index, source, [&] { wire.run(calc, index, source); });
    if (wire.says_readout) calc.SayReadout();
}

bool RunEvent(Calculator& calc, ControlId id, Event event, Label source) {
    const Wire* wire = WireOf(id.control, event);
    // False means only that the control has no handler for the event; true says that one ran, not
    // what it achieved.
    if (wire == nullptr) return false;
    RunWire(calc, *wire, id.index, source);
    return true;
}

std::span<const Key> Keys() { return TheKeys(); }

const Key* KeyOf(std::int16_t code) {
    for (const Key& key : TheKeys()) {
        // Case matters: 'd' selects the Dec option while 'D' types the hexadecimal digit. The kind
        // is tested too, so a key-down code with the same number does not match.
        if (key.kind == KeyKind::Character && key.code == code) return &key;
    }
    return nullptr;
}

const Key* KeyDownOf(std::int16_t key_code, std::int16_t shift) {
    for (const Key& key : TheKeys()) {
        // The shift state must match exactly: Ctrl+Shift+Insert is neither the copy key nor the
        // paste key.
        if (key.kind == KeyKind::KeyDown && key.code == key_code && key.shift == shift) return &key;
    }
    return nullptr;
}

std::string KeyName(std::int16_t code) {
    // These names come first because 8 and 13 also lie in the Ctrl range below and would read
    // "Ctrl+H" and "Ctrl+M".
    switch (code) {
        case 8: return "BackSpace";
        case 13: return "Enter";
        case 27: return "Esc";
        default: break;
    }
    if (code >= 1 && code <= 26) return std::string("Ctrl+") + static_cast<char>('A' + code - 1);
    // The space is left out, as it would be invisible in a hint; it comes out as "U+0020".
    if (code > ' ' && code < 127) return std::string(1, static_cast<char>(code));
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name = "U+";
    // Unsigned, so that a negative code shows its 16 bits: -1 gives "U+FFFF".
    const auto bits = static_cast<std::uint16_t>(code);
    for (int shift = 12; shift >= 0; shift -= 4) name += kHex[(bits >> shift) & 0xF];
    return name;
}

namespace {

// A key without a character with its shift keys: "Ctrl+Insert", "Shift+F10", "Menu".
std::string DownKeyName(std::int16_t code, std::int16_t shift) {
    std::string name;
    if (shift & kCtrlKey) name += "Ctrl+";
    if (shift & kAltKey) name += "Alt+";
    if (shift & kShiftKey) name += "Shift+";
    switch (code) {
        case kKeyInsert: return name + "Insert";
        case kKeyDelete: return name + "Delete";
        case kKeyMenu: return name + "Menu";
        default: break;
    }
    // Relies on the twelve function keys having consecutive codes from kKeyF1 on.
    if (code >= kKeyF1 && code < kKeyF1 + 12) return name + "F" + std::to_string(code - kKeyF1 + 1);
    return name + "#" + std::to_string(code);
}

// Keys that belong to the window and not to a control. Their order is the order in which hints
// name them.
constexpr WindowKey kWindowKeys[] = {
    {kKeyF3, 0, WindowCommand::ToggleTape},
    {kKeyMenu, 0, WindowCommand::ReadoutMenu, true},
    {kKeyF10, kShiftKey, WindowCommand::ReadoutMenu, true},
};

}  // namespace

std::string KeyName(const Key& key) {
    if (key.kind == KeyKind::Character) return KeyName(key.code);
    return DownKeyName(key.code, key.shift);
}

const WindowKey* WindowKeyOf(std::int16_t key_code, std::int16_t shift) {
    for (const WindowKey& key : kWindowKeys) {
        if (key.code == key_code && key.shift == shift) return &key;
    }
    return nullptr;
}

std::string KeyName(const WindowKey& key) { return DownKeyName(key.code, key.shift); }

namespace {

// The keys of a window command as a hint names them: "Menu または Shift+F10".
std::string WindowKeysOf(WindowCommand command) {
    std::string keys;
    for (const WindowKey& key : kWindowKeys) {
        if (key.command != command) continue;
        if (!keys.empty()) keys += kHintOr;
        keys += KeyName(key);
    }
    return keys;
}

}  // namespace

std::string ReadoutHint() {
    // The key names are taken from kWindowKeys, so a key changed there changes in this hint as
    // well.
    return DescriptionOf({Control::Readout}) + "\n" + std::string(text::ReadoutMenuLead) +
           WindowKeysOf(WindowCommand::ReadoutMenu) + std::string(text::ReadoutMenuHint) + "\n" +
           WindowKeysOf(WindowCommand::ToggleTape) + std::string(text::ReadoutTapeHint);
}

std::optional<std::int16_t> OperatorOf(const Key& key, const WindowOps& window) {
    if (key.action != KeyAction::OperatorByCaption) return std::nullopt;
    for (std::int16_t index = FirstIndex(Control::Operator); index <= LastIndex(Control::Operator);
         ++index) {
        // Compares with the caption the window shows at this moment, not with the table's index.
        // '*' thus reaches whichever operator key shows "X", and none if no key shows it.
        if (window.KeyCaption(KeyArray::Operator, index) == key.caption) return index;
    }
    return std::nullopt;
}

std::vector<const Key*> KeysOf(ControlId id, const WindowOps& window) {
    std::vector<const Key*> keys;
    for (const Key& key : TheKeys()) {
        bool reaches = false;
        switch (key.action) {
            case KeyAction::Click:
            case KeyAction::Select: reaches = key.control == id; break;
            case KeyAction::OperatorByCaption:
                // An empty result from OperatorOf equals no index, so a key whose caption is not
                // shown reaches nothing.
                reaches = id.control == Control::Operator && OperatorOf(key, window) == id.index;
                break;
            // Backspace acts on the number and belongs to no control, so the display's own hint
            // does not list it.
            case KeyAction::DeleteDigit: break;
        }
        if (reaches) keys.push_back(&key);
    }
    return keys;
}

std::string KeyHint(ControlId id, const WindowOps& window) {
    const std::vector<const Key*> keys = KeysOf(id, window);
    std::string hint(kHintLead);
    // With keys, the equals key gives "キーボード: = または Enter"; without any, the lead is followed by
    // "なし".
    if (keys.empty()) return hint + std::string(kHintNone);
    bool insert = false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) hint += kHintOr;
        hint += KeyName(*keys[i]);
        insert = insert || (keys[i]->kind == KeyKind::KeyDown && keys[i]->code == kKeyInsert);
    }
    // Added once after all the names, and only for a key that uses Insert, as the copy and paste
    // icons do. It names the ReadoutMenu keys as well.
    if (insert) {
        hint += text::OrcaInsertHint;
        hint += WindowKeysOf(WindowCommand::ReadoutMenu);
        hint += text::OrcaInsertHintEnd;
    }
    return hint;
}

}  // namespace tabulo
