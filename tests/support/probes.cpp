// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/probes.h"

#include <sstream>

namespace tabulo {
namespace {

// Six different registers, an entry being typed, and a clipboard that pastes; one probe in
// decimal at the standard size, where the hexadecimal digits do nothing, one in hexadecimal at
// the maximum size, where the point and percent do nothing.
constexpr Probe kProbes[] = {
    {"decimal",
     "<Ctrl+G>11<Ctrl+U><Ctrl+A>22<Ctrl+V><Ctrl+A>33<Ctrl+W><Ctrl+A>44<Ctrl+X><Ctrl+A>55<Ctrl+Y>"
     "<Ctrl+A>66<Ctrl+Z><Ctrl+A>12",
     "77", Label::Memory6},
    {"hexadecimal",
     "h11<Ctrl+U><Ctrl+A>22<Ctrl+V><Ctrl+A>33<Ctrl+W><Ctrl+A>44<Ctrl+X><Ctrl+A>55<Ctrl+Y>"
     "<Ctrl+A>66<Ctrl+Z><Ctrl+A>12",
     "7F", Label::Memory5},
};

// These plain overloads win over the template below when the type matches exactly, so enums appear
// as words.
std::string Show(BoxColour c) { return c == BoxColour::LightYellow ? "yellow" : "window"; }
std::string Show(DragMode m) { return m == DragMode::Automatic ? "automatic" : "manual"; }
std::string Show(RadixMode m) { return std::string(TagOf(m)); }
std::string Show(CommentEditing c) {
    // The quotes show where the tag begins and ends.
    std::string shown = "\"";
    shown += TagOf(c);
    shown += '"';
    return shown;
}

// The fallback for whatever a stream can print, such as numbers; a bool comes out as 1 or 0.
template <typename T>
std::string Show(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Must stand above the array template. At instantiation a std::string argument brings in only
// namespace std, so a later overload here would not be found and the unquoted fallback would be
// used.
std::string Show(const std::string& value) { return "\"" + value + "\""; }

std::string Show(const Value& value) { return value.Describe(); }

std::string Show(const Message& m) {
    return m.title + "|" + m.text + "|" + std::to_string(static_cast<int>(m.icon));
}

template <typename T, std::size_t N>
std::string Show(const std::array<T, N>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < N; ++i) {
        // A comma goes before every item but the first, so two items read [a,b] and none reads [].
        if (i) out += ',';
        out += Show(values[i]);
    }
    return out + "]";
}

std::string Show(const std::vector<Message>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += Show(values[i]);
    }
    return out + "]";
}

// Collects one line of text for each pair of values that differ.
class Diff {
public:
    template <typename T>
    void Field(const char* name, const T& a, const T& b) {
        // Equality is decided by the values' own ==, and the text is only for reading. Heights of
        // 4070 and 3760 give "outer height: 4070 | 3760".
        if (!(a == b)) out_ << name << ": " << Show(a) << " | " << Show(b) << "\n";
    }
    std::string Text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const Probe> Probes() { return kProbes; }

// The order matters: the clipboard is set after the keys, so nothing they do can replace it, and
// the record is cleared last, so that messages and requests from the preparation do not count as
// the event's.
void Prepare(Session& s, const Probe& probe) {
    s.type(probe.keys);
    s.window.clipboard = probe.clipboard;
    s.window.ClearRecord();
}

// Reads the state after an event into a value of its own. ExpectedOutcome returns it after its
// session is gone, so the fields must not point into the window. Focus moves, announcements and
// the journal are left out and so are not compared.
Outcome OutcomeOf(Session& s) {
    const FakeWindow& w = s.window;
    Outcome o;
    o.labels = w.labels;
    o.caption = w.caption;
    o.engine = s.calc.state();
    o.comment_state = s.memory().CommentState();
    o.comment_texts = w.comment_texts;
    o.comment_colours = w.comment_colours;
    o.key_preview = w.key_preview;
    o.outer_width = w.outer_width;
    o.outer_height = w.outer_height;
    o.menu_visible = w.menu_visible;
    o.checked = w.checked;
    o.readout_drag = w.readout_drag;
    o.clipboard = w.clipboard;
    o.messages = w.messages;
    // Reduced to yes or no, as is the help below: how often they were shown, and with which help
    // path, plays no part in the comparison.
    o.about_shown = w.about_shown > 0;
    o.help_shown = !w.help_requests.empty();
    o.ended = w.ended;
    return o;
}

// Lists differing fields in a fixed order, a's value before b's. The engine's fields are compared
// one by one so that the text names the one that differs. A new Outcome field needs a line both
// here and in OutcomeOf, or it goes unnoticed.
std::string Difference(const Outcome& a, const Outcome& b) {
    Diff d;
    d.Field("labels", a.labels, b.labels);
    d.Field("caption", a.caption, b.caption);
    const EngineState &x = a.engine, &y = b.engine;
    d.Field("DecAccumulator", x.DecAccumulator, y.DecAccumulator);
    d.Field("DecOperand", x.DecOperand, y.DecOperand);
    d.Field("PointEntered", x.PointEntered, y.PointEntered);
    d.Field("OperandCount", x.OperandCount, y.OperandCount);
    d.Field("EntryState", x.EntryState, y.EntryState);
    d.Field("PendingOp", x.PendingOp, y.PendingOp);
    d.Field("DecEntry", x.DecEntry, y.DecEntry);
    d.Field("Mode", x.Mode, y.Mode);
    d.Field("HexValue", x.HexValue, y.HexValue);
    d.Field("MemoryValue", x.MemoryValue, y.MemoryValue);
    d.Field("DigitCount", x.DigitCount, y.DigitCount);
    d.Field("HexAccumulator", x.HexAccumulator, y.HexAccumulator);
    d.Field("HexOperand", x.HexOperand, y.HexOperand);
    d.Field("HexEntry", x.HexEntry, y.HexEntry);
    if (!(x == y)) d.Field("engine", std::string("differs"), std::string("differs"));
    d.Field("CommentState", a.comment_state, b.comment_state);
    d.Field("comment texts", a.comment_texts, b.comment_texts);
    d.Field("comment colours", a.comment_colours, b.comment_colours);
    d.Field("key preview", a.key_preview, b.key_preview);
    d.Field("outer width", a.outer_width, b.outer_width);
    d.Field("outer height", a.outer_height, b.outer_height);
    d.Field("menus visible", a.menu_visible, b.menu_visible);
    d.Field("checked", a.checked, b.checked);
    d.Field("Readout drag mode", a.readout_drag, b.readout_drag);
    d.Field("clipboard", a.clipboard, b.clipboard);
    d.Field("messages", a.messages, b.messages);
    d.Field("About shown", a.about_shown, b.about_shown);
    d.Field("help shown", a.help_shown, b.help_shown);
    d.Field("ended", a.ended, b.ended);
    return d.Text();
}

std::string EventCase::Name() const {
    // The numeric value of the event picks the word, so a change to the order of Event must be
    // made here too.
    const char* kinds[] = {"click", "double click", "drop"};
    return ControlName(control) + " " + kinds[static_cast<int>(event)];
}

// Expands the wiring into single events, so a control added there is covered without a change
// here.
std::vector<EventCase> AllEvents() {
    std::vector<EventCase> events;
    for (const Wire& wire : Wiring()) {
        // Both ends are included: indexes 1 to 6 give six cases, and equal ends give one.
        for (auto i = FirstIndex(wire.control); i <= LastIndex(wire.control); ++i) {
            events.push_back({{wire.control, i}, wire.event});
        }
    }
    return events;
}

// Uses a new session each time, so no event sees what another left behind. The drop source is
// passed for clicks too.
Outcome ExpectedOutcome(const Probe& probe, const EventCase& event) {
    Session s;
    Prepare(s, probe);
    RunEvent(s.calc, event.control, event.event, probe.drop_source);
    return OutcomeOf(s);
}

}  // namespace tabulo
