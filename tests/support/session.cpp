#include "support/session.h"

#include <stdexcept>

namespace tabulo {

Session::Session() {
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

void PrintTo(const Value& value, std::ostream* os) { *os << value.Describe(); }

}  // namespace tabulo
