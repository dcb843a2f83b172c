// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/number_text.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace tabulo {
namespace {

// Tables of inputs and expected results pin down two readers and two writers of numbers. The
// lenient reader takes whatever number starts the text, the strict one refuses a text that is not
// a number from end to end, blanks around it aside. The writers give plain decimal digits or
// 32-bit hexadecimal. The tests share no state, and one feeds rendered text back to the lenient
// reader to tie the two directions together.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ParseCase {
    const char* text;
    double value;
};

// An exponent counts when digits follow it, so "1e+" reads as 1 and "2e+x" as 2. A leading blank
// ends the number before it starts, hence 0 for " 5". The range is judged on the combined value:
// 0.001e309 has an exponent past the doubles but comes to 1e306.
TEST(LenientParse, ReadsTheLongestNumberAtTheStart) {
    const ParseCase cases[] = {
        {"12.", 12},
        {"12.5", 12.5},
        {"-1F.", -1},
        {"FF.", 0},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"-.", 0},
        {".5", 0.5},
        {"-.5x", -0.5},
        {"+5", 5},
        {"1.2.3", 1.2},
        {"1e3", 1000},
        {"1E-05.", 1e-5},
        {"1e", 1},
        {"1e+", 1},
        {"2e+x", 2},
        {" 5", 0},
        {"0.1", 0.1},
        {"-0.75", -0.75},
        {"2147483648.", 2147483648.0},
        {"12345678901234567.", 12345678901234567.0},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e-400", 0},
        {"0.001e309", 1e306},
    };
    for (const auto& c : cases) EXPECT_EQ(LenientParse(c.text), c.value) << '"' << c.text << '"';
}

TEST(LenientParse, HugeDigitStringsWithoutExponentOverflowToInfinity) {
    EXPECT_EQ(LenientParse(std::string(400, '9') + "."), kInf);
    // The value is 1e-401, below the smallest subnormal of about 4.9e-324, so it reads as 0.
    EXPECT_EQ(LenientParse("0." + std::string(400, '0') + "1"), 0);
}

TEST(StrictConvert, AcceptsSignedDigitsWithAtMostOnePoint) {
    const ParseCase cases[] = {
        {"12.", 12},  {".5", 0.5},         {"-0.", 0},
        {" 12 ", 12}, {"\t-3.25 ", -3.25}, {"+3", 3},
        {"0.0", 0},   {"007", 7},          {"9989999999001.", 9989999999001.0},
    };
    for (const auto& c : cases) {
        const auto value = StrictConvert(c.text);
        // Stops the test before an empty optional is dereferenced on the next line.
        ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
    }
    // -0.0 == 0.0 holds, so the loop above can't tell whether the sign survived; the sign bit can.
    EXPECT_TRUE(std::signbit(*StrictConvert("-0.")));
}

TEST(StrictConvert, RefusesEverythingElse) {
    for (const char* text : {"", " ", ".", "-", "-.", "1.2.3", "12a", "1,234", "1e5", "FF.", "1 2",
                             "--1", "+-1", "0x10", "１２"}) {
        EXPECT_FALSE(StrictConvert(text).has_value()) << '"' << text << '"';
    }
    // The lenient reader turns the same digits into infinity, while the strict one refuses a value
    // no double can hold.
    EXPECT_FALSE(StrictConvert(std::string(400, '9')).has_value());
}

struct RenderCase {
    double value;
    const char* text;
};

TEST(RenderGeneral, FifteenSignificantDigitsInPlainNotation) {
    const RenderCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-5, "-5"},
        {0.5, "0.5"},
        {12.5, "12.5"},
        {7.0 / 2, "3.5"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-2.0 / 3, "-0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {9989999999001.0, "9989999999001"},
        {99899999990001.0, "99899999990001"},
        {1e20, "100000000000000000000"},
        {1e15, "1000000000000000"},
        {1.0 / 3e6, "0.000000333333333333333"},
        {1e-5, "0.00001"},
        {123456789012345678.0, "123456789012346000"},
        // Exact halves at the sixteenth digit go to the even neighbour.
        {1000000000000005.0, "1000000000000000"},
        {1000000000000015.0, "1000000000000020"},
        {1000000000000025.0, "1000000000000020"},
        {-1000000000000015.0, "-1000000000000020"},
    };
    for (const auto& c : cases) EXPECT_EQ(RenderGeneral(c.value), c.text) << c.value;
}

// The largest double has 309 digits: 15 significant ones and 294 zeros. Infinities and NaN have no
// digits to write and come back as nullopt.
TEST(RenderGeneral, ExtremesOfTheDoubleRange) {
    EXPECT_EQ(RenderGeneral(std::numeric_limits<double>::max()),
              "179769313486232" + std::string(294, '0'));
    EXPECT_EQ(RenderGeneral(-std::numeric_limits<double>::max()),
              "-179769313486232" + std::string(294, '0'));
    EXPECT_EQ(RenderGeneral(std::numeric_limits<double>::denorm_min()),
              "0." + std::string(323, '0') + "494065645841247");
    EXPECT_EQ(RenderGeneral(kInf), std::nullopt);
    EXPECT_EQ(RenderGeneral(-kInf), std::nullopt);
    EXPECT_EQ(RenderGeneral(std::nan("")), std::nullopt);
}

// Fifteen digits don't identify every double: 4503599627370497 has sixteen. The texts must
// therefore match exactly, but the values just to a relative 1e-14.
TEST(RenderGeneral, RoundTripsThroughTheLenientParse) {
    for (double v : {1.0 / 7, -123.456, 0.1, 4503599627370497.0, 1e-10, 98765432109.875}) {
        const double back = LenientParse(*RenderGeneral(v));
        EXPECT_EQ(RenderGeneral(back), RenderGeneral(v)) << v;
        EXPECT_LE(std::fabs(back - v), std::fabs(v) * 1e-14) << v;
    }
}

// Rounding comes before the range matters, so -2147483648.4 still gives 80000000. Negative results
// are taken modulo 2^32: -2.5 rounds to -2, which is FFFFFFFE.
TEST(RenderHex, RoundsHalvesToEvenAndWritesTwosComplement) {
    const RenderCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {26, "1A"},
        {255, "FF"},
        {-1, "FFFFFFFF"},
        {-12, "FFFFFFF4"},
        {2147483647, "7FFFFFFF"},
        {-2147483648.0, "80000000"},
        {2.5, "2"},
        {3.5, "4"},
        {1.5, "2"},
        {-2.5, "FFFFFFFE"},
        {-0.5, "0"},
        {0.49, "0"},
        {2147483647.4, "7FFFFFFF"},
        {-2147483648.4, "80000000"},
        {16.500001, "11"},
    };
    for (const auto& c : cases) EXPECT_EQ(RenderHex(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace tabulo
