// SPDX-License-Identifier: GPL-3.0-or-later
// Number entry: digits, the point and backspace in both radixes.
#include <optional>

#include <gtest/gtest.h>

#include "support/session.h"

namespace tabulo {
namespace {

// One row: what is set before the keys, the keys, and what must come out. Rows fill the fields by
// position and leave the rest at their defaults, so a new field belongs at the end, with a default
// of its own.
struct EntryCase {
    const char* name;
    RadixMode mode;
    const char* keys;
    const char* readout;
    // Counts digits without the sign, the point or swallowed leading zeros: 3 for 1.05, 1 for 007.
    std::int16_t digit_count;
    // Empty, whether left out or written {}, means that HexValue isn't checked.
    std::optional<double> hex_value = std::nullopt;
    // Before the keys: the tag left by the previous key, or a recalled display text.
    const char* entry_state = "OPS";
    const char* recalled = nullptr;
    // Independent of the text's own length: "7." with a count of 9 has room for just one more
    // digit.
    std::int16_t recalled_count = 0;
    const char* shown = nullptr;  // the display before the keys, whatever the tag
};

void RunCase(const EntryCase& c) {
    SCOPED_TRACE(c.name);
    // A new session for each row, so no row sees the state another one left.
    Session s;
    EngineState& e = s.state();
    e.Mode = c.mode;
    e.EntryState = c.entry_state;
    if (c.shown) s.set_label(0, c.shown);
    // Comes after the two settings above and overrides them: a recalled number gets the tag NUMS,
    // whatever entry_state says. PointEntered isn't set here, even for a text such as 12.5.
    if (c.recalled) {
        s.set_label(0, c.recalled);
        e.EntryState = "NUMS";
        e.DigitCount = c.recalled_count;
        e.HexValue = 1234;  // whatever the register held; digits recompute it in hexadecimal
    }
    s.press(c.keys);
    EXPECT_EQ(s.readout(), c.readout);
    EXPECT_EQ(e.DigitCount, c.digit_count);
    if (c.hex_value) {
        EXPECT_EQ(e.HexValue, *c.hex_value);
    }
}

// Recalled rows go by DigitCount and the point flag, not by the text. 12.5 with the flag off takes
// a 3 before the point and loses its fraction, giving 123. With "7." and a count of 9, the 1 makes
// ten and the 2 is refused, giving 71. With "-5." and a count of 0, a 3 extends the number to -53,
// but a 0 typed first drops number and sign, so 03 gives 3.
const EntryCase kDecimal[] = {
    {"digits append before the point", RadixMode::DEC, "123", "123.", 3},
    {"leading zeros are swallowed", RadixMode::DEC, "00", "0.", 0},
    {"a digit after swallowed zeros", RadixMode::DEC, "007", "7.", 1},
    {"point then digit", RadixMode::DEC, ".5", "0.5", 1},
    {"typed trailing zero stays", RadixMode::DEC, "1.05", "1.05", 3},
    {"zero after the point counts", RadixMode::DEC, "1.0", "1.0", 2},
    {"second point changes nothing", RadixMode::DEC, "1..5.", "1.5", 2},
    {"ten digits", RadixMode::DEC, "1234567890", "1234567890.", 10},
    {"eleventh digit ignored", RadixMode::DEC, "12345678901", "1234567890.", 10},
    {"ten digits across the point", RadixMode::DEC, "12345.678901", "12345.67890", 10},
    {"hex letters ignored", RadixMode::DEC, "1ABCDEF2", "12.", 2},
    {"hex letter first ignored", RadixMode::DEC, "A", "0.", 0},
    {"entry restarts after an operator",
     RadixMode::DEC,
     "5",
     "5.",
     1,
     {},
     "OPS",
     nullptr,
     0,
     "42."},
    {"entry restarts after percent", RadixMode::DEC, "5", "5.", 1, {}, "Ops", nullptr, 0, "0.05"},
    {"entry restarts after clear entry", RadixMode::DEC, "5", "5.", 1, {}, "CE", nullptr, 0, "42."},
    {"point restarts after an operator",
     RadixMode::DEC,
     ".",
     "0.",
     0,
     {},
     "OPS",
     nullptr,
     0,
     "42."},
    {"recalled fraction is dropped", RadixMode::DEC, "3", "123.", 1, {}, "NUMS", "12.5", 0},
    {"recalled text extends", RadixMode::DEC, "4", "74.", 3, {}, "NUMS", "7.", 2},
    {"recalled count reaches the limit", RadixMode::DEC, "12", "71.", 10, {}, "NUMS", "7.", 9},
    {"recalled negative extends", RadixMode::DEC, "3", "-53.", 1, {}, "NUMS", "-5.", 0},
    {"recalled negative meets a first zero", RadixMode::DEC, "03", "3.", 1, {}, "NUMS", "-5.", 0},
    // A pending minus begins a negative entry.
    {"digit after minus", RadixMode::DEC, "5", "-5.", 1, {}, "NEG"},
    {"digits after minus", RadixMode::DEC, "52", "-52.", 2, {}, "NEG"},
    {"fraction after minus", RadixMode::DEC, "5.2", "-5.2", 2, {}, "NEG"},
    {"zero after minus is swallowed", RadixMode::DEC, "0", "-0.", 0, {}, "NEG"},
    {"digit after swallowed negative zero", RadixMode::DEC, "03", "-3.", 1, {}, "NEG"},
    {"point after minus", RadixMode::DEC, ".5", "-0.5", 1, {}, "NEG"},
    {"ten digits after minus", RadixMode::DEC, "12345678901", "-1234567890.", 10, {}, "NEG"},
};

// Eight digits without a minus are read as 32-bit two's complement: FFFFFFFF is -1, while 8000000,
// with seven, is 134217728. After a minus the digits are a magnitude, and a digit that would pass
// -2147483648 is refused: 80000001 stops at -8000000. The limit of eight goes by the digits shown,
// not by the count: 123456 with a count of 3 takes two more and ends at a count of 5. Unlike in
// decimal, a recalled count of 0 starts a new number.
const EntryCase kHexadecimal[] = {
    {"two digits", RadixMode::HEX, "FF", "FF.", 2, 255},
    {"digit caption is appended", RadixMode::HEX, "1C", "1C.", 2, 28},
    {"eight digits", RadixMode::HEX, "7FFFFFFF", "7FFFFFFF.", 8, 2147483647},
    {"sign bit at eight digits", RadixMode::HEX, "80000000", "80000000.", 8, -2147483648.0},
    {"eight F", RadixMode::HEX, "FFFFFFFF", "FFFFFFFF.", 8, -1},
    {"seven digits stay positive", RadixMode::HEX, "8000000", "8000000.", 7, 134217728},
    {"ninth digit ignored", RadixMode::HEX, "123456789", "12345678.", 8, 305419896},
    {"leading zeros swallowed", RadixMode::HEX, "000", "0.", 0, 0},
    {"zeros then digits", RadixMode::HEX, "0010", "10.", 2, 16},
    {"point does nothing", RadixMode::HEX, "1.2", "12.", 2, 18},
    {"recalled text extends", RadixMode::HEX, "3", "FF3.", 3, 4083, "NUMS", "FF.", 2},
    {"recalled count zero restarts", RadixMode::HEX, "3", "3.", 1, 3, "NUMS", "FF.", 0},
    {"recalled eight digits take no more",
     RadixMode::HEX,
     "1",
     "FFFFFFFF.",
     3,
     {},
     "NUMS",
     "FFFFFFFF.",
     3},
    {"recalled text stops at eight digits", RadixMode::HEX, "123", "12345612.", 5, 0x12345612,
     "NUMS", "123456.", 3},
    {"recalled negative stops at eight digits", RadixMode::HEX, "12", "-12345671.", 6, -0x12345671,
     "NUMS", "-1234567.", 5},
    // A pending minus begins a negative entry with a signed value.
    {"digit after minus", RadixMode::HEX, "1", "-1.", 1, -1, "NEG"},
    {"digits after minus", RadixMode::HEX, "1F", "-1F.", 2, -31, "NEG"},
    {"zero after minus drops the sign", RadixMode::HEX, "05", "5.", 1, 5, "NEG"},
    {"bottom of the range", RadixMode::HEX, "80000000", "-80000000.", 8, -2147483648.0, "NEG"},
    {"below the range ignored", RadixMode::HEX, "80000001", "-8000000.", 7, -134217728, "NEG"},
    {"far below the range ignored", RadixMode::HEX, "FFFFFFFF", "-FFFFFFF.", 7, -268435455, "NEG"},
};

// Backspace takes one from DigitCount, and in hexadecimal the value becomes that of the shorter
// text: FFFFFFFF, which is -1, turns into FFFFFFF, 268435455. When no digit is left, the readout
// is "0." without a sign and the count is 0 rather than one less, as with the recalled "0." and
// its count of 3.
const EntryCase kBackspace[] = {
    {"decimal last digit before the point", RadixMode::DEC, "123<BS>", "12.", 2},
    {"decimal last digit after the point", RadixMode::DEC, "12.5<BS>", "12.", 2},
    {"decimal keeps the typed zero", RadixMode::DEC, "1.05<BS>", "1.0", 2},
    {"decimal single digit", RadixMode::DEC, "5<BS>", "0.", 0},
    {"decimal after swallowed zero", RadixMode::DEC, "0<BS>", "0.", 0},
    {"decimal after an operator", RadixMode::DEC, "<BS>", "0.", 0, {}, "OPS"},
    {"decimal point only", RadixMode::DEC, ".<BS>", "0.", 0},
    {"decimal to empty then digits", RadixMode::DEC, "12<BS><BS>34", "34.", 2},
    {"decimal negative", RadixMode::DEC, "52<BS>", "-5.", 1, {}, "NEG"},
    {"decimal negative single digit", RadixMode::DEC, "5<BS>", "0.", 0, {}, "NEG"},
    {"decimal recalled fraction", RadixMode::DEC, "<BS>", "12.", 1, {}, "NUMS", "12.5", 2},
    {"decimal recalled short text", RadixMode::DEC, "<BS>", "0.", 0, {}, "NUMS", "0.", 3},
    {"decimal recalled negative", RadixMode::DEC, "<BS>", "0.", 0, {}, "NUMS", "-5.", 2},
    {"hex last digit", RadixMode::HEX, "1F<BS>", "1.", 1, 1},
    {"hex from eight digits", RadixMode::HEX, "FFFFFFFF<BS>", "FFFFFFF.", 7, 268435455},
    {"hex to a positive seven-digit text", RadixMode::HEX, "80000000<BS>", "8000000.", 7,
     134217728},
    {"hex single digit", RadixMode::HEX, "7<BS>", "0.", 0, 0},
    {"hex negative", RadixMode::HEX, "1F<BS>", "-1.", 1, -1, "NEG"},
    {"hex negative single digit", RadixMode::HEX, "1<BS>", "0.", 0, 0, "NEG"},
    {"hex recalled short text", RadixMode::HEX, "<BS>", "0.", 0, 0, "NUMS", "0.", 3},
    {"hex recalled lone point", RadixMode::HEX, "<BS>", "0.", 0, 0, "NUMS", ".", 2},
    {"hex nothing typed", RadixMode::HEX, "<BS>", "0.", 0, 0, "OPS"},
};

TEST(NumberEntry, Decimal) {
    for (const auto& c : kDecimal) RunCase(c);
}

TEST(NumberEntry, Hexadecimal) {
    for (const auto& c : kHexadecimal) RunCase(c);
}

TEST(NumberEntry, Backspace) {
    for (const auto& c : kBackspace) RunCase(c);
}

TEST(NumberEntry, TagsAndPointFlag) {
    Session s;
    EngineState& e = s.state();
    // The readout ends in a point either way, so 12 and 12. look the same; PointEntered is what
    // tells that the next digit goes behind the point.
    s.press("12.");
    EXPECT_TRUE(e.EntryState.Is("NUMS"));
    EXPECT_EQ(e.PointEntered, True);
    s.press("<BS>");
    EXPECT_EQ(s.readout(), "1.");
    EXPECT_EQ(e.PointEntered, True) << "backspace keeps the point flag";
    // Since the flag is still set, the 3 lands behind the point: 1.3, not 13.
    s.press("3");
    EXPECT_EQ(s.readout(), "1.3");
    // The first takes 1.3 to 1., the second takes 1. to 0. and clears the flag.
    s.press("<BS><BS>");
    EXPECT_EQ(e.PointEntered, False) << "removing the only digit";
}

TEST(NumberEntry, BackspaceInDecimalResetsHexValueOnlyWithTheLastDigit) {
    Session s;
    EngineState& e = s.state();
    // Decimal typing doesn't touch the register, so this 7 stays until the second backspace
    // empties the entry.
    e.HexValue = 7;
    s.press("12<BS>");
    EXPECT_EQ(e.HexValue, 7);
    s.press("<BS>");
    EXPECT_EQ(e.HexValue, 0);
}

TEST(NumberEntry, FocusMovesWithDigitsAndPointButNotBackspace) {
    for (RadixMode mode : {RadixMode::DEC, RadixMode::HEX}) {
        Session s;
        s.state().Mode = mode;
        s.press("1");
        EXPECT_EQ(s.window.focus_moves, 1) << TagOf(mode);
        // In hexadecimal the point leaves the number as it is, yet it moves the focus like a
        // digit.
        s.press(".");
        EXPECT_EQ(s.window.focus_moves, 2) << TagOf(mode);
        s.press("A");
        EXPECT_EQ(s.window.focus_moves, 3) << TagOf(mode) << ": an ignored key still moves it";
        s.press("<BS>");
        EXPECT_EQ(s.window.focus_moves, 3) << TagOf(mode);
    }
}

TEST(NumberEntry, DigitsComeFromTheKeyCaptions) {
    Session s;
    s.state().Mode = RadixMode::HEX;
    // Key C otherwise gives the digit worth 12; with the caption 7, both the readout and HexValue
    // must follow the caption.
    s.window.number_captions[12] = std::string(1, '7');
    s.press("C");
    EXPECT_EQ(s.readout(), "7.");
    EXPECT_EQ(s.state().HexValue, 7);
}

}  // namespace
}  // namespace tabulo
