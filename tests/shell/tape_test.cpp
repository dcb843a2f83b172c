// SPDX-License-Identifier: GPL-3.0-or-later
// The tape: what each step writes, typed through the keyboard dispatch as a user types, and how
// the tape keeps its newest lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/controls.h"
#include "shell/tape.h"

#include "support/session.h"

namespace tabulo {
namespace {

std::vector<std::string> Lines(const Tape& tape) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < tape.size(); ++i) lines.push_back(LineText(tape[i]));
    return lines;
}

struct TapeCase {
    const char* name;
    const char* clipboard;  // before the keys; nullptr leaves it empty
    const char* keys;
    std::vector<std::string> lines;
};

TEST(Tape, WritesEveryStepAsTheDisplayShowedIt) {
    const TapeCase cases[] = {
        {"sum", nullptr, "12+3=", {"12 +", "12 *", "3 =", "15 *"}},
        // A second "=" evaluates nothing, and an operator after "=" replaces it: both are
        // written with the display's number, and no result follows.
        {"equals twice, then an operator",
         nullptr,
         "12+3==*4=",
         {"12 +", "12 *", "3 =", "15 *", "15 =", "15 ×", "4 =", "60 *"}},
        {"fraction cut to the display", nullptr, "1/3=", {"1 ÷", "1 *", "3 =", "0.333333333333 *"}},
        {"percent is the first operand",
         nullptr,
         "5%*200=",
         {"5 %", "0.05 *", "0.05 ×", "200 =", "10 *"}},
        {"division by zero", nullptr, "5/0=", {"5 ÷", "5 *", "0 =", "ゼロ除算"}},
        {"decimal overflow",
         nullptr,
         "9999999999*9999=",
         {"9999999999 ×", "9999999999 *", "9999 =", "オーバーフロー"}},
        {"C only while typing, AC always", nullptr, "<Esc>12<Esc><Ctrl+A>", {"C", "AC"}},
        {"radix switches with the converted display", nullptr, "255hhd", {"FF 16進", "255 10進"}},
        // After a radix switch or a paste the first operator key only takes the number: no
        // result line follows it.
        {"hexadecimal arithmetic", nullptr, "hFF+1=", {"0 16進", "FF +", "1 =", "100 *"}},
        {"negative in hexadecimal", nullptr, "h1-2=", {"0 16進", "1 -", "2 =", "FFFFFFFF *"}},
        {"hexadecimal overflow",
         nullptr,
         "h7FFFFFFF+1=",
         {"0 16進", "7FFFFFFF +", "1 =", "オーバーフロー"}},
        {"an out-of-range memory on the way to hexadecimal",
         nullptr,
         "9999999999<Ctrl+U><Ctrl+A>h",
         {"9999999999 M1記憶", "AC", "オーバーフロー", "0 16進"}},
        {"store and recall", nullptr, "12<Ctrl+U><Ctrl+A>u", {"12 M1記憶", "AC", "12 M1呼出"}},
        {"clear all memories", nullptr, "<Ctrl+Shift+Delete>", {"メモリクリア"}},
        {"paste", "42", "<Shift+Insert>+1=", {"42 貼付", "42 +", "1 =", "43 *"}},
        {"paste refused: too long", "123456789012345678", "<Shift+Insert>", {"桁数オーバー"}},
        {"paste refused: no number", "abc", "<Shift+Insert>", {"数字異常"}},
        {"hexadecimal paste", "ff", "h<Shift+Insert>", {"0 16進", "数字異常"}},
        // The minus taken as the sign of the next number writes nothing: the sign shows there.
        {"a minus as the sign",
         "3",
         "5*<Shift+Insert>-2=",
         {"5 ×", "5 *", "3 貼付", "-2 =", "-6 *"}},
        {"keys that are no step", nullptr, "1.5<BS><F1><F2><F2><Ctrl+B><Ctrl+B><Ctrl+Insert>", {}},
    };
    for (const TapeCase& c : cases) {
        Session s;
        if (c.clipboard != nullptr) s.window.clipboard = c.clipboard;
        s.type(c.keys);
        EXPECT_EQ(Lines(s.calc.tape()), c.lines) << c.name;
    }
}

TEST(Tape, ResultsAreMarkedAndNumbersKeepTheirPoint) {
    Session s;
    s.type("12+3=");
    const Tape& tape = s.calc.tape();
    ASSERT_EQ(tape.size(), 4u);
    EXPECT_EQ(tape[0], (TapeLine{TapeKind::Entry, "12.", "+"}));
    EXPECT_EQ(tape[3], (TapeLine{TapeKind::Result, "15.", ""}));
    EXPECT_EQ(tape[3].number, s.readout());
}

TEST(Tape, DropsAndTapeNumbersAreCheckedAsPastes) {
    Session s;
    s.type("7<Ctrl+V><Ctrl+A>");  // memory 2 holds 7., the display 0.
    RunEvent(s.calc, {Control::Readout}, Event::DragDrop, Label::Memory2);
    RunEvent(s.calc, {Control::Memory, 3}, Event::DragDrop, Label::Readout);
    // A drop of the display's own number onto it changes nothing, and writes nothing.
    RunEvent(s.calc, {Control::Readout}, Event::DragDrop, Label::Readout);
    s.calc.Number_DragDrop(Label::Memory4, "12.5");
    s.calc.Number_DragDrop(Label::Readout, "12.5");
    s.type("h");
    s.calc.PasteNumber("12.5");  // a decimal number in hexadecimal mode
    s.calc.Number_DragDrop(Label::Memory5, "1F");
    EXPECT_EQ(Lines(s.calc.tape()),
              (std::vector<std::string>{"7 M2記憶", "AC", "7 ﾄﾞﾛｯﾌﾟ", "7 M3ﾄﾞﾛｯﾌﾟ", "12.5 M4ﾄﾞﾛｯﾌﾟ",
                                        "12.5 ﾄﾞﾛｯﾌﾟ", "C 16進", "数字異常", "1F M5ﾄﾞﾛｯﾌﾟ"}));
    EXPECT_EQ(s.window.labels[4], "C.");   // 12.5 cut to 12 on the way to hexadecimal
    EXPECT_EQ(s.window.labels[5], "1F.");  // the drop's number with its point, as a paste's
    EXPECT_EQ(s.state().MemoryValue[4], 31);
    ASSERT_FALSE(s.window.messages.empty());
    EXPECT_EQ(s.window.messages.back().text, "数字異常です。");
}

TEST(Tape, ATapeNumberDroppedOnTheDisplayIsTheOperandAsALabelsIs) {
    Session s;
    s.type("5+");
    s.calc.Number_DragDrop(Label::Readout, "3");
    s.type("=");
    EXPECT_EQ(s.readout(), "8.");
    // A register dropped onto itself changes nothing and writes nothing.
    RunEvent(s.calc, {Control::Memory, 1}, Event::DragDrop, Label::Memory1);
    EXPECT_EQ(Lines(s.calc.tape()),
              (std::vector<std::string>{"5 +", "5 *", "3 ﾄﾞﾛｯﾌﾟ", "3 =", "8 *"}));
}

TEST(Tape, WindowKeysOpenTheTapeAndTheDisplaysMenuInBothEditingStates) {
    Session s;
    s.type("<F3><Menu><Shift+F10>");
    EXPECT_EQ(s.window.tape_toggles, 1);
    EXPECT_EQ(s.window.number_menus, (std::vector<Label>{Label::Readout, Label::Readout}));
    s.type("<F2>");  // comments are edited: the keys still work, but a comment box keeps the
                     // menu keys for its own menu
    ASSERT_EQ(s.calc.memoryBank().CommentState(), CommentEditing::ON);
    EXPECT_TRUE(s.calc.CommandKey(kKeyF3, 0, true));
    EXPECT_FALSE(s.calc.CommandKey(kKeyMenu, 0, true));
    EXPECT_FALSE(s.calc.CommandKey(kKeyF10, kShiftKey, true));
    EXPECT_TRUE(s.calc.CommandKey(kKeyMenu, 0, false));
    EXPECT_FALSE(s.calc.CommandKey(kKeyF10, 0, false));  // F10 alone is the menu bar's
    EXPECT_EQ(s.window.tape_toggles, 2);
    EXPECT_EQ(s.window.number_menus.size(), 3u);
    EXPECT_TRUE(s.calc.tape().empty());
}

TEST(Tape, ClearingForgetsTheLinesOnly) {
    Session s;
    s.type("12<Ctrl+U>+3");
    s.calc.ClearTape();
    EXPECT_TRUE(s.calc.tape().empty());
    EXPECT_EQ(s.readout(), "3.");
    EXPECT_EQ(s.window.labels[1], "12.");
    s.type("=");
    EXPECT_EQ(Lines(s.calc.tape()), (std::vector<std::string>{"3 =", "15 *"}));
    EXPECT_EQ(s.window.announcements.back(), "15.");
}

TEST(Tape, SpokenAndPlainForms) {
    const struct {
        TapeLine line;
        const char* text;
        const char* spoken;
    } cases[] = {
        {{TapeKind::Entry, "12.", "+"}, "12 +", "12 足す"},
        {{TapeKind::Entry, "-0.625", "÷"}, "-0.625 ÷", "-0.625 割る"},
        {{TapeKind::Entry, "1.5", "×"}, "1.5 ×", "1.5 掛ける"},
        {{TapeKind::Result, "15.", ""}, "15 *", "結果 15"},
        {{TapeKind::Result, "FFFFFFFF.", ""}, "FFFFFFFF *", "結果 FFFFFFFF"},
        {{TapeKind::Mark, "", "AC"}, "AC", "すべてクリア"},
        {{TapeKind::Mark, "", "C"}, "C", "入力クリア"},
        {{TapeKind::Mark, "FF.", "16進"}, "FF 16進", "16進 FF"},
        {{TapeKind::Mark, "", "オーバーフロー"}, "オーバーフロー", "オーバーフロー"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineText(c.line), c.text);
        EXPECT_EQ(SpokenLine(c.line), c.spoken);
    }
}

// Records the changes a view is told of, with the tape's size at each.
class Recorder : public Tape::Observer {
public:
    explicit Recorder(const Tape& tape) : tape_(tape) {}
    void TapeChanging(Tape::Change change) override {
        log.push_back("will " + Name(change) + " at " + std::to_string(tape_.size()));
    }
    void TapeChanged(Tape::Change change) override {
        log.push_back("did " + Name(change) + " at " + std::to_string(tape_.size()));
    }
    std::vector<std::string> log;

private:
    static std::string Name(Tape::Change change) {
        switch (change) {
            case Tape::Change::Append: return "append";
            case Tape::Change::DropOldest: return "drop";
            case Tape::Change::Clear: return "clear";
        }
        return "?";
    }
    const Tape& tape_;
};

TEST(Tape, KeepsTheNewestLinesAndSaysHowManyWentBeforeAndAfterEachChange) {
    Tape tape;
    for (std::size_t i = 0; i < Tape::kCapacity + 5; ++i) {
        tape.Write({TapeKind::Entry, std::to_string(i) + ".", "+"});
    }
    EXPECT_EQ(tape.size(), Tape::kCapacity);
    EXPECT_EQ(tape.dropped(), 5u);
    EXPECT_EQ(tape[0].number, "5.");
    EXPECT_EQ(tape.back().number, std::to_string(Tape::kCapacity + 4) + ".");

    Recorder recorder(tape);
    tape.SetObserver(&recorder);
    tape.Write({TapeKind::Mark, "", "AC"});
    tape.Clear();
    tape.Write({TapeKind::Mark, "", "C"});
    tape.SetObserver(nullptr);
    const std::string full = std::to_string(Tape::kCapacity);
    const std::string one_less = std::to_string(Tape::kCapacity - 1);
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"will drop at " + full, "did drop at " + one_less,
                                        "will append at " + one_less, "did append at " + full,
                                        "will clear at " + full, "did clear at 0",
                                        "will append at 0", "did append at 1"}));
    EXPECT_EQ(tape.dropped(), 0u);
}

}  // namespace
}  // namespace tabulo
