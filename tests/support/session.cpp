// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/session.h"

#include <optional>
#include <stdexcept>

#include "shell/controls.h"

namespace tabulo {

// The window member is declared before the calculator, so it is already constructed when the
// calculator takes it by reference.
Session::Session() {
    // As in the window: selecting an option runs its click handler, a step of its own.
    window.on_option_selected = [this](OptionButton option) {
        // The callback keeps this session's address, so the session must stay where it was
        // constructed.
        RunEvent(calc, {option == OptionButton::Dec ? Control::Dec : Control::Hexa}, Event::Click);
    };
    // The callback is set before this call, so an option selected during start-up runs its click
    // handler too. Clearing the record comes last, to leave none of the start-up's calls in it.
    calc.Form_Load();
    window.ClearRecord();
}

// Calls the engine's handlers directly, past key-down, key-press and key preview. On a bad key it
// throws, and the keys before it stay applied.
void Session::press(std::string_view keys) {
    Engine& e = engine();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const char c = keys[i];
        if (c == '<') {
            const std::size_t close = keys.find('>', i);
            if (close == std::string_view::npos) throw std::invalid_argument("unclosed key name");
            // For "<BS>" at 0 the bracket closes at 3, so the name is the 2 characters from 1.
            // Setting i to the bracket lets the loop go on behind it.
            const std::string_view name = keys.substr(i + 1, close - i - 1);
            i = close;
            if (name == "BS") {
                e.DeleteDigit();
            } else if (name == "AC") {
                e.Cancel_Click();
            } else if (name == "C") {
                e.CancelEntry_Click();
            } else if (name == "Dec") {
                e.Dec_Click();
            } else if (name == "Hex") {
                e.Hexa_Click();
            } else {
                throw std::invalid_argument("unknown key <" + std::string(name) + ">");
            }
        } else if (c >= '0' && c <= '9') {
            e.Number_Click(static_cast<std::int16_t>(c - '0'));
        } else if (c >= 'A' && c <= 'F') {
            // 'C' is digit 12 here; clear entry needs the brackets of <C>.
            e.Number_Click(static_cast<std::int16_t>(c - 'A' + 10));
        } else if (c == '.') {
            e.Decimal_Click();
        } else if (c == '%') {
            e.Percent_Click();
        } else if (const auto op = std::string_view("/+*-=").find(c);
                   op != std::string_view::npos) {
            // The position in the string is the operator's index, '-' giving 3, so the order of
            // its characters must stay.
            e.Operator_Click(static_cast<std::int16_t>(op));
        } else {
            throw std::invalid_argument(std::string("unknown key ") + c);
        }
    }
}

namespace {

// A key as the window delivers it: its key code and shift keys to key-down, then its character,
// if it has one.
struct TypedKey {
    std::int16_t key_code;
    std::int16_t shift;
    // Empty when no key-press follows the key-down.
    std::optional<std::int16_t> character;
};

// The key code of the key that types a character: letters by their capitals, digits and the
// control keys by their codes, Ctrl+letter by the letter; 0 for the keys no handler looks at.
TypedKey KeyOfCharacter(std::int16_t code) {
    // 'a' and 'A' share key code 65 and differ in shift and character.
    if (code >= 'a' && code <= 'z') return {static_cast<std::int16_t>(code - 'a' + 'A'), 0, code};
    if (code >= 'A' && code <= 'Z') return {code, kShiftKey, code};
    if (code >= '0' && code <= '9') return {code, 0, code};
    if (code == 8 || code == 9 || code == 13 || code == 27) return {code, 0, code};
    if (code >= 1 && code <= 26) return {static_cast<std::int16_t>(code + 'A' - 1), kCtrlKey, code};
    return {0, 0, code};
}

TypedKey KeyNamed(std::string_view name) {
    if (name == "BS") return KeyOfCharacter(8);
    if (name == "Tab") return KeyOfCharacter(9);
    if (name == "Enter") return KeyOfCharacter(13);
    if (name == "Esc") return KeyOfCharacter(27);
    if (name.size() == 6 && name.starts_with("Ctrl+") && name[5] >= 'A' && name[5] <= 'Z') {
        // <Ctrl+U> becomes character 21, which maps back to 'U' with Ctrl. <Ctrl+H>, <Ctrl+I> and
        // <Ctrl+M> come out the same as <BS>, <Tab> and <Enter>.
        return KeyOfCharacter(static_cast<std::int16_t>(name[5] - 'A' + 1));
    }
    if (name.starts_with("U+")) {
        // <U+3C> is how to type '<' itself, which otherwise opens a key name. Codes above 7FFF
        // wrap to negative numbers and get key code 0.
        return KeyOfCharacter(
            static_cast<std::int16_t>(std::stoi(std::string(name.substr(2)), nullptr, 16)));
    }
    const struct {
        std::string_view name;
        TypedKey key;
    } without_character[] = {
        {"F1", {kKeyF1, 0, std::nullopt}},
        {"F2", {kKeyF2, 0, std::nullopt}},
        {"F3", {kKeyF3, 0, std::nullopt}},
        {"Menu", {kKeyMenu, 0, std::nullopt}},
        {"Shift+F10", {kKeyF10, kShiftKey, std::nullopt}},
        {"Ctrl+Insert", {kKeyInsert, kCtrlKey, std::nullopt}},
        {"Shift+Insert", {kKeyInsert, kShiftKey, std::nullopt}},
        {"Insert", {kKeyInsert, 0, std::nullopt}},
        {"Ctrl+Shift+Delete", {kKeyDelete, kCtrlKey | kShiftKey, std::nullopt}},
        {"Ctrl+Delete", {kKeyDelete, kCtrlKey, std::nullopt}},
        {"Shift+F2", {kKeyF2, kShiftKey, std::nullopt}},
    };
    for (const auto& k : without_character) {
        if (k.name == name) return k.key;
    }
    throw std::invalid_argument("unknown key <" + std::string(name) + ">");
}

}  // namespace

void Session::type(std::string_view keys) { Type(calc, keys); }

void Type(Calculator& calc, std::string_view keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Through unsigned char, so a byte above 127 stays positive. Each byte is one key, so
        // characters outside ASCII need the <U+...> form.
        TypedKey key = KeyOfCharacter(static_cast<unsigned char>(keys[i]));
        if (keys[i] == '<') {
            const std::size_t close = keys.find('>', i);
            if (close == std::string_view::npos) throw std::invalid_argument("unclosed key name");
            key = KeyNamed(keys.substr(i + 1, close - i - 1));
            i = close;
        }
        // A copy the handler can overwrite: zero afterwards means the key was let go on to
        // key-press, and anything else stops the run.
        std::int16_t key_code = key.key_code;
        calc.Form_KeyDown(key_code, key.shift);
        if (key_code != 0) throw std::logic_error("key-down let a key through");
        if (!key.character) continue;
        std::int16_t code = *key.character;
        calc.Form_KeyPress(code);
        // The handler must zero the character as well, even one it has no use for.
        if (code != 0) throw std::logic_error("a character was not consumed");
    }
}

void PrintTo(const Value& value, std::ostream* os) { *os << value.Describe(); }

}  // namespace tabulo
