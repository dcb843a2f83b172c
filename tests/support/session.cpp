// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/session.h"

#include <stdexcept>

namespace tabulo {

Session::Session() {
    window.on_option_selected = [this](OptionButton option) { calc.Option_Click(option); };
    calc.Form_Load();
    window.ClearRecord();
}

void Session::press(std::string_view keys) {
    Engine& e = calc.engine;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const char c = keys[i];
        if (c == '<') {
            const std::size_t close = keys.find('>', i);
            if (close == std::string_view::npos) throw std::invalid_argument("unclosed key name");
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
            e.Number_Click(static_cast<std::int16_t>(c - 'A' + 10));
        } else if (c == '.') {
            e.Decimal_Click();
        } else if (c == '%') {
            e.Percent_Click();
        } else if (const auto op = std::string_view("/+*-=").find(c);
                   op != std::string_view::npos) {
            e.Operator_Click(static_cast<std::int16_t>(op));
        } else {
            throw std::invalid_argument(std::string("unknown key ") + c);
        }
    }
}

namespace {

std::int16_t CodeOfKeyName(std::string_view name) {
    if (name == "BS") return 8;
    if (name == "Tab") return 9;
    if (name == "Enter") return 13;
    if (name == "Esc") return 27;
    if (name.size() == 6 && name.starts_with("Ctrl+") && name[5] >= 'A' && name[5] <= 'Z') {
        return static_cast<std::int16_t>(name[5] - 'A' + 1);
    }
    if (name.starts_with("U+")) {
        return static_cast<std::int16_t>(std::stoi(std::string(name.substr(2)), nullptr, 16));
    }
    throw std::invalid_argument("unknown key <" + std::string(name) + ">");
}

}  // namespace

void Session::type(std::string_view keys) { Type(calc, keys); }

void Type(Calculator& calc, std::string_view keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::int16_t code = static_cast<unsigned char>(keys[i]);
        if (keys[i] == '<') {
            const std::size_t close = keys.find('>', i);
            if (close == std::string_view::npos) throw std::invalid_argument("unclosed key name");
            code = CodeOfKeyName(keys.substr(i + 1, close - i - 1));
            i = close;
        }
        std::int16_t key_code = code;
        calc.Form_KeyDown(key_code, 0);
        if (key_code != 0) throw std::logic_error("key-down let a key through");
        calc.Form_KeyPress(code);
        if (code != 0) throw std::logic_error("a character was not consumed");
    }
}

void PrintTo(const Value& value, std::ostream* os) { *os << value.Describe(); }

}  // namespace tabulo
