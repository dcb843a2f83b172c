// SPDX-License-Identifier: GPL-3.0-or-later
// Store, recall, drag-and-drop between the number labels, and clear-all.
#include <gtest/gtest.h>

#include "support/session.h"

namespace tabulo {
namespace {

// Moves numbers between the display and the six memories by store, recall and drop, then clears
// the memories. Label n belongs to MemoryValue[n-1], and the tests check text and value separately
// because they do not always travel together. Store and drop carry the value only in hexadecimal,
// whereas recall copies it in either radix. A recalled number counts as a new operand, and so does
// one dropped on the display unless the text is already the same.
TEST(Store, CopiesTheDisplayAndInHexadecimalItsValue) {
    Session s;
    EngineState& e = s.state();
    e.MemoryValue[2] = 99;
    s.press("12.5");
    s.memory().M_Click(3);
    EXPECT_EQ(s.window.labels[3], "12.5");
    EXPECT_EQ(e.MemoryValue[2], 99) << "decimal mode leaves the value alone";

    s.press("<Hex>FF");
    s.memory().M_Click(1);
    EXPECT_EQ(s.window.labels[1], "FF.");
    EXPECT_EQ(e.MemoryValue[0], 255);
    s.press("<AC>FFFFFFFF");
    s.window.ClearRecord();
    s.memory().M_Click(6);
    EXPECT_EQ(e.MemoryValue[5], -1);
    EXPECT_TRUE(e.EntryState.Is("NUMS"));
    EXPECT_EQ(s.window.journal, (std::vector<std::string>{"Memory6=FFFFFFFF."}))
        << "nothing else changes, not even the focus";
}

TEST(Store, NegativeHexadecimalEntryKeepsItsTextAndSignedValue) {
    Session s;
    // The minus after C begins a negative entry, which stays on display as typed until an operator
    // turns it into two's complement.
    s.press("<Hex>1+2<C>-1F");
    ASSERT_EQ(s.readout(), "-1F.");
    s.memory().M_Click(2);
    EXPECT_EQ(s.window.labels[2], "-1F.");
    EXPECT_EQ(s.state().MemoryValue[1], -31);
    // A drop has to understand the signed text as well: -1F gives -31, the same as the store did.
    s.memory().Memory_DragDrop(4, Label::Readout);
    EXPECT_EQ(s.state().MemoryValue[3], -31);
    // The decimal text is made from the stored value, so a wrong sign there would show up here.
    s.press("<Dec>");
    EXPECT_EQ(s.window.labels[2], "-31.");
}

TEST(Recall, CopiesTextAndValueInEitherModeAndNothingElse) {
    for (const char* mode : {"DEC", "HEX"}) {
        Session s;
        EngineState& e = s.state();
        if (mode == std::string("HEX")) s.press("<Hex>");
        s.press("12");
        s.set_label(2, "7.");
        e.MemoryValue[1] = 7;
        // A copy in which only the two fields recall may change are altered. Comparing the whole
        // state then catches a change to any other field.
        EngineState expected = e;
        s.window.ClearRecord();
        s.memory().Command3D_Click(2);
        expected.EntryState = "NUMS";
        expected.HexValue = 7;
        EXPECT_EQ(s.readout(), "7.") << mode;
        EXPECT_TRUE(e == expected) << mode;
        EXPECT_EQ(s.window.focus_moves, 0) << mode;
        s.press("3");
        EXPECT_EQ(s.readout(), "73.") << mode << ": digits extend the recalled text";
    }
}

// After 5+ the display already reads "5.". Recalling the same text still makes it an operand, so
// equals gives 5+5. The drop is skipped for equal texts, the entry state stays as the operator
// left it, and equals shows just 5.
TEST(Recall, IsASecondOperandWhereTheDropOfAnEqualTextChangesNothing) {
    Session recall;
    recall.press("5+");
    recall.set_label(1, "5.");
    recall.memory().Command3D_Click(1);
    recall.press("=");
    EXPECT_EQ(recall.readout(), "10.");

    Session drop;
    drop.press("5+");
    drop.set_label(1, "5.");
    drop.window.ClearRecord();
    drop.memory().Readout_DragDrop(Label::Memory1);
    EXPECT_TRUE(drop.window.journal.empty());
    drop.press("=");
    EXPECT_EQ(drop.readout(), "5.");
}

TEST(DropOntoTheDisplay, TakesTheTextAndInHexadecimalItsValue) {
    Session s;
    EngineState& e = s.state();
    // A marker value that a decimal drop must leave in place.
    e.HexValue = 42;
    s.set_label(5, "-12.5");
    s.memory().Readout_DragDrop(Label::Memory5);
    EXPECT_EQ(s.readout(), "-12.5");
    EXPECT_TRUE(e.EntryState.Is("NUMS"));
    EXPECT_EQ(e.HexValue, 42) << "decimal mode leaves HexValue alone";

    s.press("<Hex>");
    // Changes the text only. MemoryValue[4] still holds the -12 from the switch, so the value
    // expected below must come from reading the text.
    s.set_label(5, "80000000.");
    s.memory().Readout_DragDrop(Label::Memory5);
    EXPECT_EQ(e.HexValue, -2147483648.0);

    s.window.ClearRecord();
    s.memory().Readout_DragDrop(Label::Readout);
    EXPECT_TRUE(s.window.journal.empty()) << "the display dropped onto itself";
}

TEST(DropOntoAMemory, CopiesTheSourceTextWithoutAnEqualTextTest) {
    Session s;
    EngineState& e = s.state();
    s.press("<Hex>");
    s.set_label(2, "FF.");
    e.MemoryValue[1] = 255;
    // A drop copies: the source label is checked to be unchanged too.
    s.memory().Memory_DragDrop(5, Label::Memory2);
    EXPECT_EQ(s.window.labels[5], "FF.");
    EXPECT_EQ(s.window.labels[2], "FF.");
    EXPECT_EQ(e.MemoryValue[4], 255);

    e.MemoryValue[4] = 0;  // out of step on purpose: dropping onto itself computes it again
    s.memory().Memory_DragDrop(5, Label::Memory5);
    EXPECT_EQ(e.MemoryValue[4], 255);

    s.press("<Dec>");
    // Taken after the switch to decimal, so the comparison covers the drop alone.
    const EngineState before = e;
    s.set_label(0, "3.5");
    s.memory().Memory_DragDrop(1, Label::Readout);
    EXPECT_EQ(s.window.labels[1], "3.5");
    EXPECT_TRUE(e == before) << "decimal mode: only the text moves";
}

TEST(ClearAll, ClearsRegistersButNotTheCalculation) {
    Session s;
    EngineState& e = s.state();
    s.set_labels({"0.", "1.", "2.", "3.", "4.", "5.", "6."});
    e.MemoryValue = {1, 2, 3, 4, 5, 6};
    // Leaves a sum half done, so that clearing the memories can be shown not to disturb it.
    s.press("5+");
    s.window.ClearRecord();
    s.memory().Value3D_Click();
    EXPECT_EQ(s.window.labels,
              (std::array<std::string, 7>{"5.", "0.", "0.", "0.", "0.", "0.", "0."}));
    EXPECT_EQ(e.MemoryValue, (std::array<double, 6>{}));
    EXPECT_EQ(s.window.focus_moves, 1);
    // 5+ is still pending, so the result is 8; a cleared calculation would show 3.
    s.press("3=");
    EXPECT_EQ(s.readout(), "8.");
}

}  // namespace
}  // namespace tabulo
