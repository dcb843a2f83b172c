// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard dispatch: every key the calculator answers to, typed through the window's handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/controls.h"

#include "support/session.h"

namespace tabulo {
namespace {

// The keys as Session::type reads them, with names in angle brackets for those that are not plain
// characters, and the display they must leave.
struct TypedCase {
    const char* keys;
    const char* readout;
};

TEST(Keyboard, CalculatorKeys) {
    // In "h1Fd" the h switches to hexadecimal, 1F is typed and d converts it: 16 + 15 gives "31.".
    // In "6x" the recalled memory 4 is still 0 in a new session, so "0." replaces the 6.
    const TypedCase cases[] = {
        {"12+3<Enter>", "15."},
        {"6*7=", "42."},
        {"9/2=", "4.5"},
        {"5-8=", "-3."},
        {"50%", "0.5"},
        {"1.5", "1.5"},
        {"123<BS>", "12."},
        {"12<Esc>", "0."},
        {"12<Ctrl+C>", "0."},
        {"12+3<Ctrl+A>", "0."},
        {"hFF", "FF."},
        {"hD", "D."},
        {"D", "0."},  // capital D is the digit D, which decimal mode ignores
        {"h1Fd", "31."},
        {"6X", "6."},  // capital X is not multiplication
        {"6x", "0."},  // lower-case x recalls memory 4
    };
    for (const auto& c : cases) {
        Session s;
        s.type(c.keys);
        EXPECT_EQ(s.readout(), c.readout) << c.keys;
    }
}

TEST(Keyboard, EveryCharacterMovesTheFocusAndKeysWithoutActionDoNothingElse) {
    Session s;
    s.type("12");
    const EngineState before = s.state();
    const auto labels = s.window.labels;
    // Typing 12 moved the focus as well; clearing the record leaves the counts below to the idle
    // characters alone.
    s.window.ClearRecord();
    // Leaves out d and h, which switch the radix, and u to z, which recall. The string is 32
    // characters once the names in angle brackets count as one each: 27 plain ones and 5 named.
    const std::string idle = "abcefgXYZ ,;:!?@#$&()[]{}'\"<Tab><U+3042><U+FF11><Ctrl+D><Ctrl+E>";
    s.type(idle);
    EXPECT_TRUE(s.state() == before);
    EXPECT_EQ(s.window.labels, labels);
    for (const auto& entry : s.window.journal) EXPECT_EQ(entry, "focus");
    // The loop above would also pass on an empty journal; this count shows that each of the 32
    // characters did move the focus.
    EXPECT_EQ(s.window.focus_moves, 32);
}

TEST(Keyboard, ControlLettersStoreAndLowerCaseLettersRecall) {
    Session s;
    // A marker that must survive, since three of the control letters used here are common
    // clipboard shortcuts elsewhere.
    s.window.clipboard = "untouched";
    const char* stores[] = {"<Ctrl+U>", "<Ctrl+V>", "<Ctrl+W>", "<Ctrl+X>", "<Ctrl+Y>", "<Ctrl+Z>"};
    for (int n = 1; n <= 6; ++n) {
        // Each memory gets its own number, so a store into the wrong one shows. For n = 3 this
        // types 33 and Ctrl+W, and label 3 must read "33.". Ctrl+A first keeps the digits from
        // joining the previous entry.
        s.type("<Ctrl+A>" + std::to_string(n * 11) + stores[n - 1]);
        EXPECT_EQ(s.window.labels[n], std::to_string(n * 11) + ".");
    }
    const std::string recalls = "uvwxyz";
    for (int n = 1; n <= 6; ++n) {
        // Brings the display back to 0, so the number read below must come from the recall.
        s.type("<Ctrl+A>");
        s.type(std::string(1, recalls[n - 1]));
        EXPECT_EQ(s.readout(), std::to_string(n * 11) + ".");
        EXPECT_TRUE(s.state().EntryState.Is("NUMS"));
    }
    EXPECT_EQ(s.window.clipboard, "untouched") << "Ctrl+C, Ctrl+V and Ctrl+X never reach it";
}

TEST(Keyboard, RadixLettersSelectTheOptionButtons) {
    Session s;
    s.type("12h");
    EXPECT_EQ(s.window.selected_option, OptionButton::Hexa);
    EXPECT_EQ(s.state().Mode, RadixMode::HEX);
    EXPECT_EQ(s.window.caption, "Tabulo[H]");
    // A second h must not convert again: 12 became C with the first one and stays C.
    s.type("h");
    EXPECT_EQ(s.readout(), "C.") << "the current mode changes nothing";
    s.type("d");
    EXPECT_EQ(s.window.selected_option, OptionButton::Dec);
    EXPECT_EQ(s.readout(), "12.");
}

TEST(Keyboard, OperatorsAreFoundByTheirCaptions) {
    Session s;
    // With these captions * must find Operator(1) and + must find Operator(2). Results of 42 and
    // 13 show that the calculation follows the caption and not the position.
    s.window.operator_captions = {"/", "X", "+", "-", "="};  // "+" and "X" swapped
    s.type("6*7=");
    EXPECT_EQ(s.readout(), "42.");
    s.type("<Ctrl+A>6+7=");
    EXPECT_EQ(s.readout(), "13.");
}

TEST(Keyboard, KeysWithoutACharacterReachTheMouseOnlyControls) {
    Session s;
    s.window.clipboard = "7";
    s.type("12<Ctrl+U><Ctrl+Insert>");
    // The copy replaces the 7 and leaves out the display's trailing point: "12." is copied as
    // "12".
    EXPECT_EQ(s.window.clipboard, "12");
    s.window.clipboard = "345";
    s.type("<Shift+Insert>");
    EXPECT_EQ(s.readout(), "345.");
    // The comma makes this no number, so the paste gives a message and the 345 from the paste
    // before stays.
    s.window.clipboard = "3,4";
    s.type("<Shift+Insert>");
    ASSERT_EQ(s.window.messages.size(), 1u);
    EXPECT_EQ(s.window.messages[0].text, "数字異常です。");
    EXPECT_EQ(s.readout(), "345.");
    s.type("<F1>");
    EXPECT_EQ(s.window.help_requests, (std::vector<std::string>{"3:/opt/tabulo/TBL.HLP"}));
    s.type("<Ctrl+Shift+Delete>");
    // Memory 1 has held 12 since Ctrl+U at the start, so "0." here is the work of clearing all.
    EXPECT_EQ(s.window.labels[1], "0.");
    s.type("<F2>");
    EXPECT_EQ(s.memory().CommentState(), CommentEditing::ON);
    // Key preview goes off while comments are edited and comes back when editing ends, as the next
    // test checks.
    EXPECT_FALSE(s.window.key_preview);
}

TEST(Keyboard, KeysWithoutACharacterWorkWhileCommentsAreEdited) {
    Session s;
    s.type("12<Ctrl+U><F2>");
    ASSERT_EQ(s.memory().CommentState(), CommentEditing::ON);
    // The box is numbered from 1 here, while comment_texts counts from 0, so this text is
    // comment_texts[0] below.
    s.window.SetCommentText(1, "note");

    // A focused comment box keeps its clipboard keys; elsewhere they are the icons'.
    s.window.clipboard = "99";
    // The last argument says whether a comment box has the focus, and the result whether the key
    // was acted on. A copy here would have put 12 in the clipboard, and the paste after it would
    // have changed the display.
    EXPECT_FALSE(s.calc.CommandKey(kKeyInsert, kCtrlKey, true));
    EXPECT_FALSE(s.calc.CommandKey(kKeyInsert, kShiftKey, true));
    EXPECT_EQ(s.window.clipboard, "99");
    EXPECT_EQ(s.readout(), "12.");
    EXPECT_TRUE(s.calc.CommandKey(kKeyInsert, kShiftKey, false));
    EXPECT_EQ(s.readout(), "99.");
    EXPECT_TRUE(s.calc.CommandKey(kKeyInsert, kCtrlKey, false));
    EXPECT_EQ(s.window.clipboard, "99");

    // The characters belong to the box, and so does every other key without an action.
    EXPECT_FALSE(s.calc.CommandKey('A', kShiftKey, true));
    EXPECT_FALSE(s.calc.CommandKey(kKeyDelete, 0, true));
    EXPECT_FALSE(s.calc.CommandKey(kKeyDelete, kCtrlKey, true));

    EXPECT_TRUE(s.calc.CommandKey(kKeyF1, 0, true));
    EXPECT_EQ(s.window.help_requests.size(), 1u);
    // Clearing all works even with the focus in a comment box, unlike Delete alone or with Ctrl,
    // which were left to the box above.
    EXPECT_TRUE(s.calc.CommandKey(kKeyDelete, kCtrlKey | kShiftKey, true));
    EXPECT_EQ(s.window.labels[1], "0.");
    EXPECT_EQ(s.window.comment_texts[0], "");
    EXPECT_EQ(s.memory().CommentState(), CommentEditing::OFF) << "clearing all ends editing";
    // F2 switches editing on again after the clearing ended it, and the second F2 ends it with the
    // focus outside a box, so both focus states are tried.
    EXPECT_TRUE(s.calc.CommandKey(kKeyF2, 0, true));
    EXPECT_EQ(s.memory().CommentState(), CommentEditing::ON);
    EXPECT_TRUE(s.calc.CommandKey(kKeyF2, 0, false));
    EXPECT_EQ(s.memory().CommentState(), CommentEditing::OFF);
    EXPECT_TRUE(s.window.key_preview);
}

}  // namespace
}  // namespace tabulo
