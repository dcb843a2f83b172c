// SPDX-License-Identifier: GPL-3.0-or-later
// The operator keys and percent, in both radixes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session.h"

namespace tabulo {
namespace {

// Presses key strings on a Session and checks the readout, the message boxes and the engine's
// state afterwards. RunCases carries the tables for both radixes and gives each row a new Session,
// so rows can be added or reordered freely. The tests beside the tables check what a readout
// cannot show: which operator is pending, how the accumulator holds its value, and which entry
// state follows a key or an error. Some of them write a label or EntryState directly to reach a
// display that the keys alone would not give so briefly.
const std::string kOverflow = "オーバーフロー";
const std::string kDivideByZero = "ゼロで割れません。";

// One row of a table: keys are pressed in order from a fresh start, and readout is the exact text
// expected, including its trailing point.
struct KeysCase {
    const char* name;
    const char* keys;
    const char* readout;
    // Left out, this is empty, and the row then demands that no message appears at all.
    std::vector<std::string> messages = {};
};

// Pass "HEX" for hexadecimal; with another mode text the rows run in the decimal mode a Session
// starts in and expect the decimal title.
void RunCases(const char* mode, const std::vector<KeysCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(mode) + ": " + c.name + " [" + c.keys + "]");
        Session s;
        // mode is a char pointer, so one side has to be a std::string for the texts to be compared
        // and not the addresses.
        if (mode == std::string("HEX")) s.press("<Hex>");
        // Clearing after the switch leaves only what the row's own keys cause in the record.
        s.window.ClearRecord();
        s.press(c.keys);
        EXPECT_EQ(s.readout(), c.readout);
        std::vector<std::string> texts;
        for (const auto& m : s.window.messages) {
            texts.push_back(m.text);
            EXPECT_EQ(m.icon, Icon::Exclamation);
            EXPECT_EQ(m.title, mode == std::string("HEX") ? "Tabulo[H]" : "Tabulo[D]");
        }
        // Whole lists are compared, so a missing, extra or misplaced message fails the row.
        EXPECT_EQ(texts, c.messages);
        // Holds for every row, whether it ends in a result, an error or a half-typed entry.
        EXPECT_EQ(s.state().OperandCount, 1);
    }
}

// An operator right after another replaces it: 12*-5= is 12-5, hence 7. C clears only the entry,
// so in 12+5<C>3= the sum goes on as 12+3. In 8/5<C>-.= the entry after C is a negative zero,
// which has to be caught as a zero divisor too.
TEST(DecimalOperators, Calculations) {
    // Results get fourteen characters, counting sign and point. 2/3 therefore shows twelve
    // decimals, but -2/3 only eleven. 9999999999*999 is 9989999999001 plus its point, exactly
    // fourteen; with 9999 the product has fourteen digits, and the point makes it too long.
    // Decimals are cut to fit, whereas a whole part that does not fit is an overflow.
    RunCases(
        "DEC",
        {
            {"first operand shown", "12+", "12."},
            {"sum", "12+3=", "15."},
            {"second equals changes nothing", "12+3==", "15."},
            {"running result", "1+2+3+", "6."},
            {"minus after AC replaces equals", "-5=", "-5."},
            {"operator replaces operator", "12*-5=", "7."},
            {"division", "7/2=", "3.5"},
            {"fraction cut, not rounded", "1/3=", "0.333333333333"},
            {"fraction cut at fourteen", "2/3=", "0.666666666666"},
            {"negative fraction cut", "-2/3=", "-0.66666666666"},
            {"typed trailing zero goes", "2.50=", "2.5"},
            {"fourteen characters fit", "9999999999*999=", "9989999999001."},
            {"fifteen characters overflow", "9999999999*9999=", "0.", {kOverflow}},
            {"negative fifteen characters overflow", "-9999999999*999=", "0.", {kOverflow}},
            {"long whole part with a fraction overflows", "9999999999*9999.5=", "0.", {kOverflow}},
            {"tiny result keeps its point", ".0000001*.0000001=", "0.000000000000"},
            {"sum of lenient values", ".1+.2=", "0.3"},
            // The plus key reads a computed result at 15 digits: 1/3 comes back as
            // 0.333333333333333, so three of it stay below 1.
            {"plus rounds the running result", "1/3=+0=*3=", "0.999999999999"},
            {"other keys keep it exact", "1/3=-0=*3=", "1."},
            {"product", "25*4=", "100."},
            {"difference", "3-5=", "-2."},
            {"division by zero", "5/0=", "0.", {kDivideByZero}},
            {"division by zero point zero", "5/0.0=", "0.", {kDivideByZero}},
            {"division by negative zero", "8/5<C>-.=", "0.", {kDivideByZero}},
            {"C then equals loads the display", "12+5<C>=", "0."},
            {"C then digits continue the sum", "12+5<C>3=", "15."},
            {"C keeps the pending operator", "12+5<C>3+", "15."},
        });
}

// The key divides the display by 100 and leaves % pending, which multiplies: 5%*200= is 0.05*200.
// A plus takes its place, so 5%+2= is 2.05, but a minus only signs the next entry, so 5%-3= is
// 0.05*-3 = -0.15.
TEST(DecimalOperators, Percent) {
    // Percent results get thirteen characters, one fewer than the other results: 0.333333333333
    // becomes 0.00333333333. The digit count starts afresh after percent, so ten more digits are
    // accepted even after a ten-digit entry.
    RunCases("DEC", {
                        {"five percent", "5%", "0.05"},
                        {"fifty percent", "50%", "0.5"},
                        {"zero percent", "0%", "0."},
                        {"whole percent", "1000%", "10."},
                        {"percentage is the first operand", "5%*200=", "10."},
                        {"percentage as plus operand", "5%+2=", "2.05"},
                        {"cut to thirteen", "1/3=%", "0.00333333333"},
                        {"negative percentage", "-5=%", "-0.05"},
                        {"percent pending is a product", "5%-3=", "-0.15"},
                        {"new entry after percent", "1234567890%05", "5."},
                        {"new entry may take ten digits", "1234567890%1234567890", "1234567890."},
                        {"point after percent then minus", "5%-.", "-0."},
                    });
}

// 12345678901234567 divided by 100 has a whole part of fifteen digits, more than the thirteen
// characters percent may show. Even so the key takes effect: % is pending afterwards.
TEST(DecimalOperators, PercentOfAWholePartTooWideOverflows) {
    Session s;
    s.set_label(0, "12345678901234567.");  // as a paste can leave it
    // The entry state that a decimal paste leaves behind, set by hand because set_label writes
    // only the text.
    s.state().EntryState = "NONE";
    s.press("%");
    EXPECT_EQ(s.readout(), "0.");
    ASSERT_EQ(s.window.messages.size(), 1u);
    EXPECT_EQ(s.window.messages[0].text, kOverflow);
    EXPECT_TRUE(s.state().EntryState.Is("Ops"));
    EXPECT_TRUE(s.state().PendingOp.Is("%"));

    // Pressing percent again right after the error also shows that the overflow does not block the
    // next key. 12345678901.23 is cut to thirteen characters, losing the 3.
    s.set_label(0, "1234567890123.");  // thirteen digits still fit once divided
    s.press("%");
    EXPECT_EQ(s.readout(), "12345678901.2");
}

TEST(DecimalOperators, AResultBeyondTheDoublesIsAnOverflow) {
    // A display of 400 digits, as recalls that extend a register again and again can build:
    // the plus key reads it as infinity, and no text can show that.
    Session s;
    // Makes 1 the first operand with + pending, so that the equals key below really adds.
    s.press("1+");
    // The largest finite double is about 1.8e308, so 400 digits are far beyond it.
    std::string display(400, '9');
    display += '.';  // appended: g++ 12 warns falsely of the bounds of std::string(400, '9') + "."
    s.set_label(0, display);
    // Marks the display as an entered operand. In the state after an operator, equals would not
    // add it.
    s.state().EntryState = "NUMS";
    s.press("=");
    EXPECT_EQ(s.readout(), "0.");
    ASSERT_EQ(s.window.messages.size(), 1u);
    EXPECT_EQ(s.window.messages[0].text, kOverflow);
    // Infinity must not stay in the accumulator, or it would spoil the calculations that follow.
    EXPECT_EQ(s.state().DecAccumulator, Value(0.0));
    EXPECT_TRUE(s.state().PendingOp.Is("="));
}

TEST(DecimalOperators, StateAfterKeys) {
    Session s;
    // A reference, so e shows the state after each later press as well.
    EngineState& e = s.state();
    s.press("12+");
    // The accumulator can hold text or a number: loading stores the text "12.", and only a
    // calculation turns it into the number 15.
    EXPECT_TRUE(e.DecAccumulator.Is("12.")) << "the first operand is the display text";
    EXPECT_TRUE(e.PendingOp.Is("+"));
    EXPECT_TRUE(e.EntryState.Is("OPS"));
    s.press("3=");
    EXPECT_EQ(e.DecAccumulator, Value(15.0));
    EXPECT_TRUE(e.DecOperand.Is("3."));
    EXPECT_TRUE(e.PendingOp.Is("="));
    // One move for each of the five keys pressed so far.
    EXPECT_EQ(s.window.focus_moves, 5);

    s.press("<AC>9999999999*9999=");
    EXPECT_EQ(e.DecAccumulator, Value(0.0));
    EXPECT_TRUE(e.PendingOp.Is("=")) << "the key still becomes pending after an overflow";
    EXPECT_TRUE(e.EntryState.Is("OPS"));

    // Division by zero clears everything, and the = pending afterwards comes from that clearing.
    s.press("<AC>5/0=");
    EXPECT_TRUE(e.PendingOp.Is("=")) << "AC ran; the pressed key was not taken";
    EXPECT_EQ(e.DecAccumulator, Value(0.0));
}

TEST(DecimalOperators, MinusAfterPercentOrClearIsTheSignOfTheNextEntry) {
    Session s;
    EngineState& e = s.state();
    // Percent stays pending under the minus, so the negative entry will be multiplied.
    s.press("5%-");
    EXPECT_TRUE(e.EntryState.Is("NEG"));
    EXPECT_TRUE(e.PendingOp.Is("%"));
    s.press("-");
    EXPECT_TRUE(e.EntryState.Is("NEG")) << "a second minus loads again and stays NEG";
    EXPECT_TRUE(e.PendingOp.Is("%"));

    // The minus after C loads the cleared display as first operand, so this is 0 + -3 and not 12 +
    // -3 = 9. Digits straight after C would have kept the 12.
    s.press("<AC>12+5<C>-3=");
    EXPECT_EQ(s.readout(), "-3.") << "C, then a negative entry added to the cleared display";

    s.press("<AC>-");
    EXPECT_TRUE(e.EntryState.Is("OPS")) << "after AC the minus only replaces the pending =";
}

// Values are signed 32-bit numbers shown in two's complement, so 1-2 reads FFFFFFFF. The range
// ends at 7FFFFFFF and 80000000, and one step past either end overflows. 80000000*FFFFFFFF is
// -2147483648 times -1, or 2147483648, one too many.
TEST(HexadecimalOperators, Calculations) {
    // Halves are rounded to even for display only: 7/2 shows 4, yet 7/2*2 gives 7 because 3.5 is
    // what gets doubled.
    RunCases("HEX", {
                        {"difference below zero", "1-2=", "FFFFFFFF."},
                        {"product of minus one", "FFFFFFFF*2=", "FFFFFFFE."},
                        {"top of the range", "7FFFFFFE+1=", "7FFFFFFF."},
                        {"over the top", "7FFFFFFF+1=", "0.", {kOverflow}},
                        {"under the bottom", "80000000-1=", "0.", {kOverflow}},
                        {"minimum times minus one", "80000000*FFFFFFFF=", "0.", {kOverflow}},
                        {"bottom of the range", "80000000*1=", "80000000."},
                        {"half goes down to even", "5/2=", "2."},
                        {"half goes up to even", "7/2=", "4."},
                        {"accumulator keeps the fraction", "7/2*2=", "7."},
                        {"division by zero", "5/0=", "0.", {kDivideByZero}},
                        {"sum", "A+5=", "F."},
                        {"C then minus", "1+2<C>-", "0."},
                        {"C then negative entry", "1+2<C>-1F=", "FFFFFFE1."},
                        {"percent does nothing", "5%", "5."},
                        {"point does nothing", "5.+1=", "6."},
                    });
}

// Both kinds of error are tried, since each must clear the calculation without falling back to
// decimal.
TEST(HexadecimalOperators, ErrorsRunAllClearAndStayInHexadecimal) {
    for (const char* keys : {"5/0=", "7FFFFFFF+1="}) {
        Session s;
        EngineState& e = s.state();
        s.press("<Hex>");
        s.press(keys);
        EXPECT_EQ(e.Mode, RadixMode::HEX) << keys;
        // Checked apart from the display, because in hexadecimal the number is kept beside its
        // text.
        EXPECT_EQ(e.HexValue, 0) << keys;
        EXPECT_TRUE(e.PendingOp.Is("=")) << keys;
        EXPECT_EQ(e.HexAccumulator, Value(0.0)) << keys;
        EXPECT_EQ(s.window.caption, "Tabulo[H]") << keys;
    }
}

// 2.5 and 3.5 are both exact halves, so together they tell rounding to even from rounding up,
// which would give 3 and 4.
TEST(HexadecimalOperators, DisplayIsRoundedWhileTheAccumulatorKeepsTheFraction) {
    Session s;
    EngineState& e = s.state();
    s.press("<Hex>5/2=");
    EXPECT_EQ(e.HexAccumulator, Value(2.5));
    EXPECT_EQ(e.HexValue, 2);
    s.press("<AC>7/2=");
    EXPECT_EQ(e.HexAccumulator, Value(3.5));
    EXPECT_EQ(e.HexValue, 4);
    s.press("<AC>1-2=");
    EXPECT_EQ(e.HexValue, -1);
}

// The decimal 5+ is dropped by the switch. Were it still pending, the result would be 5+3+4 = 12,
// shown as C.
TEST(HexadecimalOperators, FirstKeyAfterTheSwitchLoads) {
    Session s;
    s.press("5+<Hex>3+4=");
    EXPECT_EQ(s.readout(), "7.");
}

TEST(HexadecimalOperators, NegativeEntryIsShownAsTwosComplementWhenLoaded) {
    Session s;
    EngineState& e = s.state();
    s.press("<Hex>");
    // A negative entry on display after a switch, as a recall can leave it.
    s.set_label(0, "-1F.");
    // Set together with the text, as both have to describe the same number: 1F is 31.
    e.HexValue = -31;
    s.press("+");
    EXPECT_EQ(s.readout(), "FFFFFFE1.");
    EXPECT_EQ(e.HexAccumulator, Value(-31.0));
    EXPECT_EQ(e.HexValue, -31);
    // -31+1 is -30, which is FFFFFFE2 in 32 bits.
    s.press("1=");
    EXPECT_EQ(s.readout(), "FFFFFFE2.");
}

}  // namespace
}  // namespace tabulo
