// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, AC and C.
#include <gtest/gtest.h>

#include "support/session.h"

namespace tabulo {
namespace {

// What start-up and AC have in common. Mode, captions and memory are left to the callers, since AC
// has to keep them as they were.
void ExpectClearedCalculation(const EngineState& e, const FakeWindow& w) {
    EXPECT_EQ(w.labels[0], "0.");
    EXPECT_EQ(e.HexValue, 0);
    EXPECT_EQ(e.DecAccumulator, Value(0.0));
    EXPECT_EQ(e.DecOperand, Value(0.0));
    EXPECT_EQ(e.HexAccumulator, Value(0.0));
    EXPECT_EQ(e.HexOperand, Value(0.0));
    EXPECT_EQ(e.PointEntered, False);
    EXPECT_EQ(e.OperandCount, 1);
    EXPECT_TRUE(e.EntryState.Is("OPS"));
    EXPECT_TRUE(e.PendingOp.Is("="));
    EXPECT_EQ(e.DigitCount, 0);
}

TEST(StartUp, LeavesTheInitialState) {
    FakeWindow w;
    Calculator calc(w);
    // A text that clearing never gives, so the "0." checked afterwards has to come from Form_Load.
    TestSetup::ShowInLabel(calc, w, 0, "junk");
    calc.Form_Load();
    ExpectClearedCalculation(calc.state(), w);
    EXPECT_EQ(calc.state().Mode, RadixMode::DEC);
    EXPECT_EQ(w.caption, "Tabulo[D]");
    EXPECT_EQ(calc.state().DecTitle, "Tabulo[D]");
    EXPECT_EQ(calc.state().HexTitle, "Tabulo[H]");
    EXPECT_EQ(w.readout_drag, DragMode::Automatic);
    EXPECT_TRUE(calc.state().DecEntry.Is(""));
    EXPECT_EQ(w.focus_moves, 0) << "nothing moves the focus before the window is shown";
}

TEST(AllClear, ResetsTheCalculationInEitherMode) {
    for (RadixMode mode : {RadixMode::DEC, RadixMode::HEX}) {
        Session s;
        EngineState& e = s.state();
        e.Mode = mode;
        s.window.caption = mode == RadixMode::HEX ? "Tabulo[H]" : "Tabulo[D]";
        // Label 3 and MemoryValue[2] (FF = 15 * 16 + 15 = 255) must both come through AC
        // unchanged.
        s.set_label(3, "FF.");
        e.MemoryValue[2] = 255;
        s.press("12");
        e.DecAccumulator = "12.";
        e.HexAccumulator = 2.5;
        e.PendingOp = "+";
        e.DecEntry = "5.";
        e.HexEntry = 7;
        // Typing 12 has moved the focus; the record is emptied so that what is checked below comes
        // from AC alone.
        s.window.ClearRecord();

        s.press("<AC>");

        ExpectClearedCalculation(e, s.window);
        EXPECT_EQ(e.Mode, mode);
        EXPECT_TRUE(s.window.captions_set.empty());
        EXPECT_EQ(s.window.labels[3], "FF.");
        EXPECT_EQ(e.MemoryValue[2], 255);
        EXPECT_TRUE(e.DecEntry.Is("5."));
        EXPECT_EQ(e.HexEntry, 7);
        EXPECT_EQ(s.window.focus_moves, 0);
    }
}

TEST(ClearEntry, ClearsOnlyANumberBeingTyped) {
    Session s;
    EngineState& e = s.state();
    s.press("1.5");
    e.DecAccumulator = "12.";
    e.PendingOp = "+";
    // A value that typing 1.5 doesn't give, so that a reset by C would show.
    e.HexValue = 99;
    s.window.ClearRecord();

    s.press("<C>");

    EXPECT_EQ(s.readout(), "0.");
    EXPECT_TRUE(e.EntryState.Is("CE"));
    EXPECT_EQ(e.DigitCount, 0);
    EXPECT_EQ(e.PointEntered, False);
    EXPECT_EQ(e.HexValue, 99) << "decimal mode keeps HexValue";
    EXPECT_TRUE(e.PendingOp.Is("+"));
    EXPECT_TRUE(e.DecAccumulator.Is("12."));
    EXPECT_EQ(e.OperandCount, 1);
    // The one move is C's own, since the record was emptied after the typing.
    EXPECT_EQ(s.window.focus_moves, 1);

    s.press("3");
    EXPECT_EQ(s.readout(), "3.") << "the next digit starts a new entry";
}

TEST(ClearEntry, InHexadecimalModeClearsHexValue) {
    Session s;
    s.state().Mode = RadixMode::HEX;
    // FF sets HexValue to 255 first, so the 0 below is C's work; in decimal mode C leaves the
    // register alone.
    s.press("FF<C>");
    EXPECT_EQ(s.readout(), "0.");
    EXPECT_EQ(s.state().HexValue, 0);
}

TEST(ClearEntry, DoesNothingWithoutAnEntryNotEvenMoveTheFocus) {
    // None of these is NUMS, the tag that a number being typed carries, so C has nothing to clear.
    for (const char* state : {"OPS", "Ops", "NEG", "CE", "NONE"}) {
        Session s;
        EngineState& e = s.state();
        s.set_label(0, "42.");
        e.EntryState = state;
        // Not 0, so that a reset of the count would show.
        e.DigitCount = 2;
        s.press("<C>");
        EXPECT_EQ(s.readout(), "42.") << state;
        EXPECT_TRUE(e.EntryState.Is(state)) << state;
        EXPECT_EQ(e.DigitCount, 2) << state;
        EXPECT_EQ(s.window.focus_moves, 0) << state;
        EXPECT_TRUE(s.window.journal.empty()) << state;
    }
}

}  // namespace
}  // namespace tabulo
