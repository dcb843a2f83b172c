// SPDX-License-Identifier: GPL-3.0-or-later
// tabulo-keys: runs scripted sessions against the calculator on a recording window.
//
// Each line of standard input is one session from a fresh start-up; its tokens are separated by
// single spaces:
//   a single printable character   that character typed
//   Enter Esc BackSpace Tab Space  those keys typed
//   Ctrl+A .. Ctrl+Z               those control characters typed
//   CLIP=<text>                    the clipboard now holds text (\n \t \s for a space, \\)
//   COPY PASTE DBLCOPY DBLPASTE    a click, or a double click, on the copy or the paste icon
//   DROP:<source>:<target>         a number label dropped onto another (Readout, Memory1..6)
//   CLICK:<control>                a click on any other control, by name (CLICK:Number(12))
// Typed keys reach the calculator only while key preview is on, as in the window.
// Each session writes one JSON object on a line of its own.
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "shell/controls.h"
#include "support/session.h"

namespace tabulo {
namespace {

std::string Json(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xF];
                    out += kHex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 's': out += ' '; break;
            case '\\': out += '\\'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

std::optional<Label> LabelNamed(std::string_view name) {
    for (int i = 0; i <= 6; ++i) {
        if (name == LabelName(static_cast<Label>(i))) return static_cast<Label>(i);
    }
    return std::nullopt;
}

class Driver {
public:
    // Runs one token; false when it is not understood.
    bool Run(const std::string& token) {
        if (auto code = TypedCode(token)) {
            if (s_.window.key_preview) s_.type(*code);
            return true;
        }
        if (token.starts_with("CLIP=")) {
            auto text = Unescape(std::string_view(token).substr(5));
            if (!text) return false;
            s_.window.clipboard = *text;
            return true;
        }
        if (token.starts_with("DROP:")) return Drop(token.substr(5));
        if (token.starts_with("CLICK:")) {
            const auto control = ControlNamed(std::string_view(token).substr(6));
            return control && RunEvent(s_.calc, *control, Event::Click);
        }
        if (token == "COPY") return Click(Control::Picture1, false);
        if (token == "PASTE") return Click(Control::Image1, false);
        if (token == "DBLCOPY") return Click(Control::Picture1, true);
        if (token == "DBLPASTE") return Click(Control::Image1, true);
        return false;
    }

    std::string Report(const std::optional<std::string>& error) const {
        const FakeWindow& w = s_.window;
        std::ostringstream out;
        out << "{\"readout\":" << Json(w.labels[0]) << ",\"memories\":[";
        for (int i = 1; i <= 6; ++i) out << (i > 1 ? "," : "") << Json(w.labels[i]);
        out << "],\"clipboard\":" << Json(w.clipboard) << ",\"caption\":" << Json(w.caption)
            << ",\"mode\":" << Json(TagOf(s_.calc.state().Mode)) << ",\"messages\":[";
        for (std::size_t i = 0; i < w.messages.size(); ++i) {
            const Message& m = w.messages[i];
            out << (i ? "," : "") << "{\"title\":" << Json(m.title)
                << ",\"icon\":" << static_cast<int>(m.icon) << ",\"text\":" << Json(m.text) << "}";
        }
        out << "],\"outer\":{\"width\":" << w.outer_width << ",\"height\":" << w.outer_height
            << "},\"menu_visible\":" << (w.menu_visible[0] ? "true" : "false");
        if (error) out << ",\"error\":" << Json(*error);
        out << "}";
        return out.str();
    }

private:
    static std::optional<std::string> TypedCode(const std::string& token) {
        static const std::map<std::string, std::string> named = {
            {"Enter", "<Enter>"}, {"Esc", "<Esc>"}, {"BackSpace", "<BS>"},
            {"Tab", "<Tab>"},     {"Space", " "},
        };
        if (token.size() == 1 && token[0] > ' ' && token[0] < 127) {
            return token == "<" ? "<U+3C>" : token;
        }
        if (auto it = named.find(token); it != named.end()) return it->second;
        if (token.size() == 6 && token.starts_with("Ctrl+") && token[5] >= 'A' && token[5] <= 'Z') {
            return "<" + token + ">";
        }
        return std::nullopt;
    }

    // The window delivers the click of a double click before the double click itself.
    bool Click(Control icon, bool twice) {
        RunEvent(s_.calc, {icon}, Event::Click);
        if (twice) RunEvent(s_.calc, {icon}, Event::DblClick);
        return true;
    }

    bool Drop(const std::string& route) {
        const std::size_t colon = route.find(':');
        if (colon == std::string::npos) return false;
        const auto source = LabelNamed(route.substr(0, colon));
        const auto target = ControlNamed(route.substr(colon + 1));
        if (!source || !target || !WireOf(target->control, Event::DragDrop)) return false;
        // A label is dragged only while its drag mode is automatic: the display's mode is what
        // the handlers last set, the memory labels' never changes.
        const DragMode mode =
            *source == Label::Readout ? s_.window.readout_drag : DragMode::Automatic;
        if (mode != DragMode::Automatic) return true;
        return RunEvent(s_.calc, *target, Event::DragDrop, *source);
    }

    Session s_;
};

}  // namespace
}  // namespace tabulo

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        tabulo::Driver driver;
        std::optional<std::string> error;
        std::size_t start = 0;
        while (start <= line.size() && !line.empty()) {
            std::size_t end = line.find(' ', start);
            if (end == std::string::npos) end = line.size();
            const std::string token = line.substr(start, end - start);
            if (!driver.Run(token)) {
                std::cerr << "tabulo-keys: unknown token: " << token << "\n";
                error = "unknown token: " + token;
                break;
            }
            start = end + 1;
        }
        std::cout << driver.Report(error) << "\n" << std::flush;
    }
}
