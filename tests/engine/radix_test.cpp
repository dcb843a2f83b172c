// SPDX-License-Identifier: GPL-3.0-or-later
// The radix options: converting the display and the memories, and the state left behind.
#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace tabulo {
namespace {

// Switches between the radixes and checks labels, stored values, messages and state on both sides.
// Towards hexadecimal the label texts are the source: each is cut to a whole number, checked
// against the signed 32-bit range and kept in HexValue or MemoryValue. Towards decimal those
// stored values are the source, so a fraction cut earlier does not come back. Either way the
// calculation in progress is dropped, while choosing the current radix again only moves the focus.
// Where order matters, the tests read it from the window's journal.
struct SwitchCase {
    const char* from;
    const char* to;
    double hex_value;
    bool overflow = false;
};

TEST(SwitchToHexadecimal, ConvertsTheDisplay) {
    // Both ends of the range convert and the next number beyond each overflows to 0. Negative
    // results are two's complement: -12.7 is cut to -12, which is FFFFFFF4.
    const SwitchCase cases[] = {
        {"12.5", "C.", 12},
        {"-12.7", "FFFFFFF4.", -12},  // truncated toward zero
        {"0.75", "0.", 0},
        {"-0.", "0.", 0},
        {"255.", "FF.", 255},
        {"2147483647.", "7FFFFFFF.", 2147483647},
        {"-2147483648.", "80000000.", -2147483648.0},
        {"2147483648.", "0.", 0, true},
        {"-2147483649.", "0.", 0, true},
        {"12345678901234567.", "0.", 0, true},
    };
    for (const auto& c : cases) {
        Session s;
        s.set_label(0, c.from);
        s.press("<Hex>");
        EXPECT_EQ(s.readout(), c.to) << c.from;
        EXPECT_EQ(s.state().HexValue, c.hex_value) << c.from;
        // Only the number of messages is checked here; their text and title are covered by the
        // next test.
        EXPECT_EQ(s.window.messages.size(), c.overflow ? 1u : 0u) << c.from;
    }
}

TEST(SwitchToHexadecimal, ChecksTheDisplayThenEachMemoryBeforeTheCaptionChanges) {
    Session s;
    // Index 0 is the display and 1 to 6 are the memories. Three labels are out of range: the
    // display, Memory1 and Memory5.
    s.set_labels({"2147483648.", "4294967296.", "7.", "-5.", "12.5", "-3000000000.", "1."});
    s.press("<Hex>");
    EXPECT_EQ(s.window.labels,
              (std::array<std::string, 7>{"0.", "0.", "7.", "FFFFFFFB.", "C.", "0.", "1."}));
    const auto& mv = s.state().MemoryValue;
    // Memory n keeps its value at index n-1, and a memory that overflowed holds 0.
    EXPECT_EQ(mv, (std::array<double, 6>{0, 7, -5, 12, 0, 1}));
    ASSERT_EQ(s.window.messages.size(), 3u);
    for (const auto& m : s.window.messages) {
        EXPECT_EQ(m.text, "オーバーフロー");
        EXPECT_EQ(m.icon, Icon::Exclamation);
        EXPECT_EQ(m.title, "Tabulo[D]") << "every message comes before the caption changes";
    }
    // Each message is followed by its own label's reset, in the order Readout, Memory1..6.
    std::vector<std::string> order;
    // Keeps messages, writes of "0." and the caption. Writes of other texts, such as Memory3's,
    // are left out so that the expected list stays short.
    for (const auto& entry : s.window.journal) {
        if (entry.starts_with("message:") || entry.ends_with("=0.") ||
            entry.starts_with("caption:")) {
            order.push_back(entry);
        }
    }
    // The three labels appear twice: first reset one by one after their messages, then written as
    // "0." again once all the checks are over. The caption comes last, which is why the messages
    // still carry the decimal title.
    const std::vector<std::string> expected = {"message:オーバーフロー",
                                               "Readout=0.",
                                               "message:オーバーフロー",
                                               "Memory1=0.",
                                               "message:オーバーフロー",
                                               "Memory5=0.",
                                               "Readout=0.",
                                               "Memory1=0.",
                                               "Memory5=0.",
                                               "caption:Tabulo[H]"};
    EXPECT_EQ(order, expected);
}

TEST(SwitchToHexadecimal, SevenMessagesAtMost) {
    Session s;
    // 9999999999 exceeds 2147483647, so each of the seven labels overflows once, and the switch
    // must still complete.
    for (std::size_t i = 0; i < 7; ++i) s.set_label(i, "9999999999.");
    s.press("<Hex>");
    EXPECT_EQ(s.window.messages.size(), 7u);
    EXPECT_EQ(s.window.caption, "Tabulo[H]");
}

TEST(SwitchToHexadecimal, LeavesANewCalculationReady) {
    Session s;
    EngineState& e = s.state();
    s.press("5+");
    // Drops the focus moves of 5+, so that the single move counted below belongs to the switch.
    s.window.ClearRecord();
    s.press("<Hex>");
    EXPECT_EQ(e.Mode, RadixMode::HEX);
    EXPECT_EQ(s.window.caption, "Tabulo[H]");
    EXPECT_EQ(e.DigitCount, 0);
    EXPECT_EQ(e.OperandCount, 1);
    EXPECT_TRUE(e.EntryState.Is("NUMS"));
    // A blank is no operator, so the next operator key loads the display as a first operand.
    EXPECT_TRUE(e.PendingOp.Is(" "));
    EXPECT_TRUE(e.DecAccumulator.Is("Change"));
    EXPECT_EQ(s.window.focus_moves, 1);
}

TEST(SwitchToDecimal, RendersTheStoredValues) {
    Session s;
    EngineState& e = s.state();
    s.press("<Hex>FFFFFFFF");
    // Only the values are set, not the labels, so the texts expected below can come from nowhere
    // but the values.
    e.MemoryValue = {-2147483648.0, 2147483647, 0, 255, -12, 1};
    // A marker that none of the keys pressed here would leave, which proves that the switch does
    // not write PendingOp.
    e.PendingOp = "X";
    s.window.ClearRecord();
    s.press("<Dec>");
    EXPECT_EQ(s.window.labels, (std::array<std::string, 7>{"-1.", "-2147483648.", "2147483647.",
                                                           "0.", "255.", "-12.", "1."}));
    EXPECT_EQ(e.Mode, RadixMode::DEC);
    EXPECT_EQ(s.window.caption, "Tabulo[D]");
    // The switch to hexadecimal leaves "NUMS" instead, so the two directions must not be merged
    // carelessly.
    EXPECT_TRUE(e.EntryState.Is("NONE"));
    EXPECT_TRUE(e.DecAccumulator.Is("Change"));
    EXPECT_TRUE(e.PendingOp.Is("X")) << "kept from hexadecimal mode";
    EXPECT_EQ(e.DigitCount, 0);
    EXPECT_TRUE(s.window.messages.empty());
}

TEST(SwitchRoundTrips, HexToDecimalAndBackKeepsValuesDecimalLosesTheFraction) {
    Session s;
    // 80000000 passes through decimal as -2147483648, the lowest value that still converts back.
    s.press("<Hex>80000000<Dec><Hex>");
    EXPECT_EQ(s.readout(), "80000000.");
    EXPECT_EQ(s.state().HexValue, -2147483648.0);

    Session d;
    d.press("12.5<Hex><Dec>");
    EXPECT_EQ(d.readout(), "12.");
}

TEST(SwitchToTheCurrentMode, OnlyMovesTheFocus) {
    // These strings only select the case: the first stays in decimal, the second goes to
    // hexadecimal before the tested press.
    for (const char* keys : {"<Dec>", "<Hex><Hex>"}) {
        Session s;
        s.press("12");
        if (std::string(keys) == "<Hex><Hex>") s.press("<Hex>1");
        // A copy, unlike the references used elsewhere, so it keeps the state from before the
        // press.
        const EngineState before = s.state();
        const auto labels = s.window.labels;
        s.window.ClearRecord();
        s.press(std::string(keys).ends_with("<Hex>") ? "<Hex>" : "<Dec>");
        EXPECT_EQ(s.window.journal, (std::vector<std::string>{"focus"})) << keys;
        EXPECT_EQ(s.window.labels, labels) << keys;
        EXPECT_TRUE(s.state().EntryState == before.EntryState) << keys;
        EXPECT_TRUE(s.state().DecAccumulator == before.DecAccumulator) << keys;
        EXPECT_EQ(s.state().DigitCount, before.DigitCount) << keys;
    }
}

TEST(SwitchToDecimal, AbandonsThePendingCalculation) {
    Session s;
    // The 5+ is gone after two switches, so equals shows the 3 alone and not 8.
    s.press("5+<Hex><Dec>3=");
    EXPECT_EQ(s.readout(), "3.");
    // A normal sum afterwards shows that nothing of the abandoned one lingers.
    s.press("+4=");
    EXPECT_EQ(s.readout(), "7.");
}

}  // namespace
}  // namespace tabulo
