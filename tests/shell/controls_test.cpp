// SPDX-License-Identifier: GPL-3.0-or-later
// The wiring and the key table: every control is wired to its handler, the probes tell every
// event apart, and the key hints name exactly the keys that do what a click does.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/controls.h"
#include "support/probes.h"
#include "support/session.h"

namespace tabulo {
namespace {

using Events = std::set<Event>;

// The events each control has, as the window's design lists them.
const std::map<Control, Events>& DesignedEvents() {
    // Keyed by Control without an index, so the sixteen Number keys share one entry. It is static
    // because the function returns a reference, which has to outlive the call.
    static const std::map<Control, Events> events = {
        {Control::Readout, {Event::DragDrop}},
        {Control::Picture1, {Event::Click, Event::DblClick}},
        {Control::Image1, {Event::Click, Event::DblClick}},
        {Control::Number, {Event::Click}},
        {Control::Operator, {Event::Click}},
        {Control::Decimal, {Event::Click}},
        {Control::Percent, {Event::Click}},
        {Control::Cancel, {Event::Click}},
        {Control::CancelEntry, {Event::Click}},
        {Control::Dec, {Event::Click}},
        {Control::Hexa, {Event::Click}},
        {Control::M, {Event::Click}},
        {Control::Command3D, {Event::Click}},
        {Control::Memory, {Event::DragDrop}},
        {Control::Value3D, {Event::Click}},
        {Control::Comment3D, {Event::Click}},
        {Control::SuperMenu, {Event::Click}},
        {Control::MiniSaizeMenu, {Event::Click}},
        {Control::HalfMenu, {Event::Click}},
        {Control::CommentMenu, {Event::Click}},
        {Control::GeneralSaizeMenu, {Event::Click}},
        {Control::MenuBar, {Event::Click}},
        {Control::EndMenu2, {Event::Click}},
        {Control::HelpMenu, {Event::Click}},
        {Control::VerjonMenu, {Event::Click}},
    };
    return events;
}

// Turns the flat wiring table into a map of the same shape as DesignedEvents, so that one
// comparison covers both directions: a designed event left unwired and a wired event that was not
// designed.
TEST(Wiring, EveryControlHasExactlyItsDesignedEvents) {
    std::map<Control, Events> wired;
    for (const Wire& wire : Wiring()) {
        // Indexing makes an empty set the first time a control is seen. The insert reports false
        // when the same control and event pair came earlier in the table, which the set would
        // otherwise hide.
        EXPECT_TRUE(wired[wire.control].insert(wire.event).second)
            << wire.handler << " is wired twice";
        // The map keeps just the events, so an entry with no function to run would pass the
        // comparison below; it has to be caught here.
        EXPECT_NE(wire.run, nullptr) << wire.handler;
    }
    EXPECT_EQ(wired, DesignedEvents());
    // Several ids share one control, so this asks of every member the window lists whether its
    // control has an entry in the wiring at all.
    for (const ControlId& id : AllControls()) {
        EXPECT_EQ(wired.count(id.control), 1u) << ControlName(id) << " has no handler";
    }
}

// One id and its name, used in both directions: id to name, and name back to id.
struct NameCase {
    ControlId id;
    const char* name;
};

TEST(Wiring, ControlsGoByTheWindowsNames) {
    // Number and Operator count from 0 and put the index in brackets; M, Command3D and Memory
    // count from 1 and append it. Command3D breaks the pattern after 3: indexes 4, 5 and 6 are
    // named 10, 11 and 12, so index 4 gives "Command3D10".
    const NameCase cases[] = {
        {{Control::Number, 0}, "Number(0)"},      {{Control::Number, 15}, "Number(15)"},
        {{Control::Operator, 4}, "Operator(4)"},  {{Control::M, 1}, "M1"},
        {{Control::Command3D, 3}, "Command3D3"},  {{Control::Command3D, 4}, "Command3D10"},
        {{Control::Command3D, 6}, "Command3D12"}, {{Control::Memory, 6}, "Memory6"},
        {{Control::Readout}, "Readout"},          {{Control::VerjonMenu}, "VerjonMenu"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ControlName(c.id), c.name);
        EXPECT_EQ(ControlNamed(c.name), c.id) << c.name;
    }
    // Names just outside what is accepted: one past each end of a range, a series without its
    // index, and a wrong letter case. "Command3D4" is refused because index 4 goes by
    // "Command3D10". Text1 and Frame3D1 are parts the window makes, but they have no event, so the
    // lookup does not know them.
    for (const char* unknown : {"Number(16)", "Number(-1)", "Operator(5)", "M0", "M7", "Command3D4",
                                "Memory", "Number", "readout", "Text1", "Frame3D1", ""}) {
        EXPECT_FALSE(ControlNamed(unknown).has_value()) << unknown;
    }
    // Every control with an event, once, in the window's order, and each name leads back to it.
    std::vector<std::string> names;
    for (const ControlId& id : AllControls()) {
        names.push_back(ControlName(id));
        EXPECT_EQ(ControlNamed(ControlName(id)), id);
    }
    // The 25 controls of DesignedEvents become 59 names here, one for each member of a series. The
    // vectors are compared in order, so moving a control in the table fails the test just as
    // adding or removing one does.
    const std::vector<std::string> expected = {"Readout",
                                               "Picture1",
                                               "Image1",
                                               "Number(0)",
                                               "Number(1)",
                                               "Number(2)",
                                               "Number(3)",
                                               "Number(4)",
                                               "Number(5)",
                                               "Number(6)",
                                               "Number(7)",
                                               "Number(8)",
                                               "Number(9)",
                                               "Number(10)",
                                               "Number(11)",
                                               "Number(12)",
                                               "Number(13)",
                                               "Number(14)",
                                               "Number(15)",
                                               "Operator(0)",
                                               "Operator(1)",
                                               "Operator(2)",
                                               "Operator(3)",
                                               "Operator(4)",
                                               "Decimal",
                                               "Percent",
                                               "Cancel",
                                               "CancelEntry",
                                               "Dec",
                                               "Hexa",
                                               "M1",
                                               "M2",
                                               "M3",
                                               "M4",
                                               "M5",
                                               "M6",
                                               "Command3D1",
                                               "Command3D2",
                                               "Command3D3",
                                               "Command3D10",
                                               "Command3D11",
                                               "Command3D12",
                                               "Memory1",
                                               "Memory2",
                                               "Memory3",
                                               "Memory4",
                                               "Memory5",
                                               "Memory6",
                                               "Value3D",
                                               "Comment3D",
                                               "SuperMenu",
                                               "MiniSaizeMenu",
                                               "HalfMenu",
                                               "CommentMenu",
                                               "GeneralSaizeMenu",
                                               "MenuBar",
                                               "EndMenu2",
                                               "HelpMenu",
                                               "VerjonMenu"};
    EXPECT_EQ(names, expected);
    // The keys and items the handlers reach by what they are, found in the table.
    EXPECT_EQ(ControlName(EqualsKey()), "Operator(4)");
    // These go from a size item to its control through the table, so the names show that the
    // lookup reached the intended entry.
    EXPECT_EQ(ControlName(SizeItemControl(SizeItem::SuperMenu)), "SuperMenu");
    EXPECT_EQ(ControlName(SizeItemControl(SizeItem::HalfMenu)), "HalfMenu");
    EXPECT_EQ(ControlName(SizeItemControl(SizeItem::GeneralSaizeMenu)), "GeneralSaizeMenu");
}

// The window makes every member of every control once, each under its own name, the wired ones
// among them.
TEST(Table, TheWindowMakesEveryControlOnce) {
    std::set<std::string> made;
    for (const ControlId& id : WindowControls()) {
        // Compares by name, so two different ids that produced the same name would fail here as
        // well as one id listed twice.
        EXPECT_TRUE(made.insert(ControlName(id)).second) << ControlName(id) << " made twice";
    }
    // Checked apart from the subtraction below, because erasing a name that is not in the set does
    // nothing and would hide a wired control the window never makes.
    for (const ControlId& id : AllControls()) EXPECT_EQ(made.count(ControlName(id)), 1u);
    // Besides those, the window makes the parts that have no event, and nothing else.
    std::set<std::string> parts = made;
    // Takes the controls with events away from all that are made. What is left must equal the list
    // exactly, so a new part without an event has to be added there.
    for (const ControlId& id : AllControls()) parts.erase(ControlName(id));
    const std::set<std::string> expected = {"Text1",       "Text2", "Text3",      "Text4",
                                            "Text5",       "Text6", "Frame3D1",   "TopMenuSize",
                                            "TopMenuHelp", "SEPA",  "Sertision2", "SEPA2"};
    EXPECT_EQ(parts, expected);
}

// The expected texts and vertical place of one member, each read through its own lookup function.
struct TextCase {
    ControlId id;
    const char* caption;
    const char* accessible_name;
    const char* description;
    std::int16_t top;
};

// A series' texts and place follow the register, not the number its name ends in; a key's texts
// follow its caption.
TEST(Table, TextsAndPlacesOfMembers) {
    // The first row is the telling one: Command3D index 4 is named "Command3D10", yet its texts
    // speak of memory 4. For the operator, the accessible name repeats the caption "X" and the
    // description says what it does. The comment box of memory 2 has an empty caption and
    // description, so its accessible name alone identifies it.
    const TextCase cases[] = {
        {{Control::Command3D, 4}, "RM", "メモリ4を呼び出し", "メモリ4の数を表示へ呼び出す", 2040},
        {{Control::M, 6}, "M6", "メモリ6に記憶", "表示の数をメモリ6に記憶", 3000},
        {{Control::Memory, 1}, "0.", "メモリ1", "メモリ1の数", 120},
        {{Control::Text, 2}, "", "メモリ2のコメント", "", 1080},
        {{Control::Number, 10}, "A", "A", "数字 A", 480},
        {{Control::Operator, 2}, "X", "X", "掛け算", 480},
        {{Control::CancelEntry}, "C", "入力クリア", "入力中の数をクリア", 2400},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaptionOf(c.id), c.caption) << ControlName(c.id);
        EXPECT_EQ(AccessibleNameOf(c.id), c.accessible_name) << ControlName(c.id);
        EXPECT_EQ(DescriptionOf(c.id), c.description) << ControlName(c.id);
        EXPECT_EQ(PlaceOf(c.id).top, c.top) << ControlName(c.id);
    }
}

// What makes the window's wiring test able to fail: from one probe or another, each event
// leaves a different outcome from every other event and from no event at all.
TEST(Wiring, TheProbesTellEveryEventApart) {
    const std::vector<EventCase> events = AllEvents();
    // Each row holds one more outcome than there are events, so index events.size() is the session
    // in which nothing happened.
    std::vector<std::vector<Outcome>> outcomes;  // [probe][event]; the last is no event
    for (const Probe& probe : Probes()) {
        std::vector<Outcome> row;
        for (const EventCase& event : events) row.push_back(ExpectedOutcome(probe, event));
        // Prepared exactly as the probe asks and then left alone, so any difference from this
        // outcome comes from the event and not from the preparation.
        Session idle;
        Prepare(idle, probe);
        row.push_back(OutcomeOf(idle));
        outcomes.push_back(std::move(row));
    }
    for (std::size_t a = 0; a < events.size(); ++a) {
        // Runs up to and including events.size() to reach the column for no event. With three
        // events the pairs are 0-1, 0-2, 0-3, 1-2, 1-3 and 2-3, where 3 stands for no event, so
        // each pair is compared once.
        for (std::size_t b = a + 1; b <= events.size(); ++b) {
            bool told_apart = false;
            // One probe with a difference is enough; a single probe need not separate all the
            // events.
            for (const auto& row : outcomes) told_apart = told_apart || !(row[a] == row[b]);
            // In the last round b is one past the end of events, so the name has to be chosen
            // before indexing.
            EXPECT_TRUE(told_apart) << events[a].Name() << " and "
                                    << (b < events.size() ? events[b].Name() : "no event");
        }
    }
}

// The complete hint text for one control, prefix included.
struct HintCase {
    ControlId id;
    const char* hint;
};

TEST(KeyHints, NameTheKeysInJapanese) {
    // Memories 1 to 6 follow the letters u to z: the plain letter recalls and the same letter with
    // Ctrl stores. So x, the fourth letter, recalls memory 4. Two keys for one control are joined
    // in a single hint, and a control without a key still gets a hint that says there is none.
    // Capital C is the digit key Number(12), while Ctrl+C clears the entry.
    const HintCase cases[] = {
        {{Control::M, 1}, "キーボード: Ctrl+U"},
        {{Control::M, 6}, "キーボード: Ctrl+Z"},
        {{Control::Command3D, 1}, "キーボード: u"},
        {{Control::Command3D, 4}, "キーボード: x"},
        // Orca's default layout takes Insert for itself: the hint says how to reach the key.
        {{Control::Picture1},
         "キーボード: Ctrl+Insert\nOrca のデスクトップ配列では Orca+BackSpace の後に押すか、"
         "表示のメニュー（Menu または Shift+F10）を使います"},
        {{Control::Image1},
         "キーボード: Shift+Insert\nOrca のデスクトップ配列では Orca+BackSpace の後に押すか、"
         "表示のメニュー（Menu または Shift+F10）を使います"},
        {{Control::Value3D}, "キーボード: Ctrl+Shift+Delete"},
        {{Control::Comment3D}, "キーボード: F2"},
        {{Control::HelpMenu}, "キーボード: F1"},
        {{Control::Number, 7}, "キーボード: 7"},
        {{Control::Number, 12}, "キーボード: C"},
        {{Control::Operator, 0}, "キーボード: /"},
        {{Control::Operator, 2}, "キーボード: *"},
        {{Control::Operator, 4}, "キーボード: = または Enter"},
        {{Control::Decimal}, "キーボード: ."},
        {{Control::Percent}, "キーボード: %"},
        {{Control::Cancel}, "キーボード: Ctrl+A"},
        {{Control::CancelEntry}, "キーボード: Ctrl+C または Esc"},
        {{Control::Dec}, "キーボード: d"},
        {{Control::Hexa}, "キーボード: h"},
        {{Control::MenuBar}, "キーボード: Ctrl+B"},
        {{Control::SuperMenu}, "キーボード: Ctrl+S"},
        {{Control::EndMenu2}, "キーボード: なし"},
    };
    // The hints need a window because those of the operator keys depend on the captions it shows;
    // here they are the ones FakeWindow starts with.
    const FakeWindow window;
    for (const auto& c : cases) {
        EXPECT_EQ(KeyHint(c.id, window), c.hint) << ControlName(c.id);
    }
}

// Captions and hints run in parallel: element i of each belongs to Operator(i).
struct CaptionCase {
    const char* name;
    std::array<std::string, 5> captions;
    std::array<const char*, 5> hints;  // of Operator(0..4)
};

// An operator character reaches the first key showing its caption, and the hints follow.
TEST(KeyHints, FollowTheOperatorCaptionsTheWindowShows) {
    // In the last case both Operator(0) and Operator(1) show "X". The character * goes to the
    // first, so the second has no key to name. Nothing shows "=" there, so Operator(4) with "?"
    // loses both = and Enter from its hint.
    const CaptionCase cases[] = {
        {"as laid out",
         {"/", "+", "X", "-", "="},
         {"キーボード: /", "キーボード: +", "キーボード: *", "キーボード: -",
          "キーボード: = または Enter"}},
        {"plus and times swapped",
         {"/", "X", "+", "-", "="},
         {"キーボード: /", "キーボード: *", "キーボード: +", "キーボード: -",
          "キーボード: = または Enter"}},
        {"a caption twice",
         {"X", "X", "+", "-", "?"},
         {"キーボード: *", "キーボード: なし", "キーボード: +", "キーボード: -",
          "キーボード: なし"}},
    };
    for (const auto& c : cases) {
        FakeWindow window;
        // The captions are set before any hint is asked for, since KeyHint reads them from the
        // window it is given.
        window.operator_captions = c.captions;
        for (std::int16_t i = 0; i < 5; ++i) {
            EXPECT_EQ(KeyHint({Control::Operator, i}, window), c.hints[i]) << c.name << " " << i;
        }
    }
}

TEST(Keys, EachCodeHasOneActionAndNamesAControlThatHasAClick) {
    // Characters and key-down codes are separate number ranges, so the same number may occur in
    // both without a clash. Within each set, the code together with its shift keys must be unique.
    std::set<std::pair<std::int16_t, std::int16_t>> characters, keys_down;
    for (const Key& key : Keys()) {
        auto& seen = key.kind == KeyKind::Character ? characters : keys_down;
        EXPECT_TRUE(seen.insert({key.code, key.shift}).second) << KeyName(key) << " twice";
        // Click and Select both name a control, and both need a Click entry in the wiring to have
        // something to run. Entries with another action are not asked for one.
        if (key.action == KeyAction::Click || key.action == KeyAction::Select) {
            EXPECT_NE(WireOf(key.control.control, Event::Click), nullptr) << KeyName(key);
        }
        if (key.kind == KeyKind::Character) {
            // Compares addresses: the lookup must give back this very entry of the table, not an
            // equal one. That is why the loop takes each key by reference.
            EXPECT_EQ(KeyOf(key.code), &key);
            // A character already reflects the Shift key, as h and H are different codes, so its
            // entry carries no shift keys of its own.
            EXPECT_EQ(key.shift, 0) << KeyName(key);
        } else {
            // A key-down entry is found by code and shift keys together, because Insert appears
            // with Ctrl and with Shift and does something different each time.
            EXPECT_EQ(KeyDownOf(key.code, key.shift), &key);
        }
    }
    // Codes 1 to 26 are named by the letter 64 places higher: 9 + 64 is 73, the letter I, so 9 is
    // "Ctrl+I". Codes 8 and 13 fall in that range but go by the names of their keys. 127 and
    // 0x3042 are written as U+ and four hexadecimal digits. A code needs no entry in the table to
    // have a name.
    const std::pair<std::int16_t, const char*> names[] = {
        {1, "Ctrl+A"}, {8, "BackSpace"}, {13, "Enter"}, {27, "Esc"},     {26, "Ctrl+Z"},
        {'u', "u"},    {'*', "*"},       {9, "Ctrl+I"}, {127, "U+007F"}, {0x3042, "U+3042"},
    };
    for (const auto& [code, name] : names) EXPECT_EQ(KeyName(code), name);
    const std::pair<const Key*, const char*> keys_down_named[] = {
        {KeyDownOf(kKeyF1, 0), "F1"},
        {KeyDownOf(kKeyF2, 0), "F2"},
        {KeyDownOf(kKeyInsert, kCtrlKey), "Ctrl+Insert"},
        {KeyDownOf(kKeyInsert, kShiftKey), "Shift+Insert"},
        {KeyDownOf(kKeyDelete, kCtrlKey | kShiftKey), "Ctrl+Shift+Delete"},
    };
    for (const auto& [key, name] : keys_down_named) {
        // Ends the test on a missing entry, because the next line dereferences the pointer.
        ASSERT_NE(key, nullptr) << name;
        EXPECT_EQ(KeyName(*key), name);
    }
    // Only exactly these shift keys: the same key with others held does nothing.
    for (const auto& [code, shift] : std::vector<std::pair<std::int16_t, std::int16_t>>{
             {kKeyF1, kShiftKey},
             {kKeyF2, kCtrlKey},
             {kKeyInsert, 0},
             {kKeyInsert, kCtrlKey | kShiftKey},
             {kKeyDelete, 0},
             {kKeyDelete, kCtrlKey},
             {kKeyDelete, kShiftKey},
             {kKeyDelete, kCtrlKey | kShiftKey | kAltKey}}) {
        // The shift keys are matched as a whole and not tested bit by bit: Delete with Ctrl, Shift
        // and Alt contains the wanted pair and still finds nothing.
        EXPECT_EQ(KeyDownOf(code, shift), nullptr) << code << " with " << shift;
    }
}

// Typing each key a hint names does exactly what a click on its control does, from every
// probe; and every other character does nothing but what no key does, Backspace aside, which
// no control stands for.
TEST(KeyHints, NameExactlyTheKeysThatDoWhatAClickDoes) {
    std::map<std::int16_t, ControlId> hinted;
    // Kept as a list of table entries rather than a map by code, since a key-down code alone does
    // not identify the key.
    std::vector<std::pair<const Key*, ControlId>> hinted_down;
    const FakeWindow window;
    for (const ControlId& id : AllControls()) {
        for (const Key* key : KeysOf(id, window)) {
            if (key->kind == KeyKind::KeyDown) {
                hinted_down.emplace_back(key, id);
                continue;
            }
            // Has to come before emplace, which keeps the first control and silently ignores a
            // second one for the same code.
            EXPECT_EQ(hinted.count(key->code), 0u) << KeyName(*key) << " hinted twice";
            hinted.emplace(key->code, id);
        }
    }
    // The 1 stands for Backspace. The sum alone would also hold if Backspace were hinted and
    // another key were not, so the next check excludes code 8 by name.
    EXPECT_EQ(hinted.size() + hinted_down.size() + 1, Keys().size())
        << "every key but Backspace is hinted";
    EXPECT_EQ(hinted.count(8), 0u);

    std::vector<std::int16_t> codes;
    // Begins at -1 so that a negative code is tried too, and ends at 0x3FF.
    for (int code = -1; code < 0x400; ++code) codes.push_back(static_cast<std::int16_t>(code));
    // 0xFF11 does not fit a signed 16-bit number: 65297 becomes -239, and the handler must do
    // nothing with that either.
    for (int code : {0x3042, 0xFF11, 0x7FFF}) codes.push_back(static_cast<std::int16_t>(code));
    for (const Probe& probe : Probes()) {
        Session idle;
        Prepare(idle, probe);
        // The baseline for this probe. It has to be taken anew for each one, because the probes
        // prepare different states.
        const Outcome nothing = OutcomeOf(idle);
        for (std::int16_t code : codes) {
            // A new session for every code keeps the effect of one key from reaching the next
            // comparison.
            Session typed;
            Prepare(typed, probe);
            // The handler gets a variable of its own, so code keeps its value for the lookup below
            // whatever happens to the argument.
            std::int16_t key = code;
            typed.calc.Form_KeyPress(key);
            const Outcome outcome = OutcomeOf(typed);
            if (auto it = hinted.find(code); it != hinted.end()) {
                // The expected side is the outcome of a click in the same probe, so no result has
                // to be written out here for each key.
                const Outcome clicked = ExpectedOutcome(probe, {it->second, Event::Click});
                EXPECT_TRUE(outcome == clicked)
                    << probe.name << ": " << KeyName(code) << " vs a click on "
                    << ControlName(it->second) << "\n"
                    << Difference(outcome, clicked);
            } else if (code != 8) {
                EXPECT_TRUE(outcome == nothing) << probe.name << ": code " << code << "\n"
                                                << Difference(outcome, nothing);
            }
        }
        // Each key without a character, as key-down gets it, does what a click does; every other
        // key code with any shift keys does nothing.
        for (const auto& [key, id] : hinted_down) {
            Session typed;
            Prepare(typed, probe);
            std::int16_t key_code = key->code;
            typed.calc.Form_KeyDown(key_code, key->shift);
            // The handler changes its argument: a key it acted on comes back as 0.
            EXPECT_EQ(key_code, 0);
            const Outcome clicked = ExpectedOutcome(probe, {id, Event::Click});
            EXPECT_TRUE(OutcomeOf(typed) == clicked) << probe.name << ": " << KeyName(*key)
                                                     << " vs a click on " << ControlName(id) << "\n"
                                                     << Difference(OutcomeOf(typed), clicked);
        }
        for (int code = 0; code < 256; ++code) {
            // Shift, Ctrl and Alt are three bits, so 0 to 7 covers every combination, from none
            // held to all three.
            for (std::int16_t shift = 0; shift < 8; ++shift) {
                // Combinations with an entry in the table were compared with their clicks in the
                // loop above, so they are left out here.
                if (KeyDownOf(static_cast<std::int16_t>(code), shift) != nullptr) continue;
                Session typed;
                Prepare(typed, probe);
                std::int16_t key_code = static_cast<std::int16_t>(code);
                typed.calc.Form_KeyDown(key_code, shift);
                EXPECT_TRUE(OutcomeOf(typed) == nothing)
                    << probe.name << ": key down " << code << " with " << shift << "\n"
                    << Difference(OutcomeOf(typed), nothing);
            }
        }
    }
}

}  // namespace
}  // namespace tabulo
