// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/hex_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace tabulo {
namespace {

struct HexCase {
    const char* text;
    std::size_t n;
    double value;
};

TEST(HexToValue, ReadsDisplayTexts) {
    const HexCase cases[] = {
        {"FF.", 2, 255},
        {"1A.", 2, 26},
        {"FFFFFFFF.", 8, -1},
        {"FFFFFFF4.", 8, -12},
        {"80000000.", 8, -2147483648.0},
        {"7FFFFFFF.", 8, 2147483647},
        {"00000010.", 8, 16},        // leading zeros keep the first digit below 8
        {"8000000.", 7, 134217728},  // seven digits are never negative
        {"FFFFFFFF0.", 9, 68719476720.0},
        {"0.", 1, 0},
        {".", 0, 0},
        {"", 0, 0},
        // Non-digits count as 0; only the characters before the final point are read.
        {"1f.", 2, 16},
        {"1 .", 2, 16},
        {"FF.", 1, 15},
        // A count past the start of the text reads the field that is there: two digits are
        // never negative, and an empty field is 0.
        {"FF.", 8, 255},
        {"FFFFFFFF.", 12, -1},
        {".", 1, 0},
        {".", 8, 0},
        {"", 3, 0},
        // Eight characters that are not eight digits are read as a plain magnitude.
        {"F000000 .", 8, 4026531840.0},
        {"8000000f.", 8, 2147483648.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexToValue(c.text, c.n), c.value) << '"' << c.text << "\" n=" << c.n;
    }
}

TEST(HexToValue, LeadingMinusIsTheSignOfAPlainMagnitude) {
    const HexCase cases[] = {
        {"-FF.", 3, -255},
        {"-1F.", 3, -31},
        {"-1.", 2, -1},
        {"-80000000.", 9, -2147483648.0},
        {"-FFFFFFF.", 8, -268435455},
        {"-FFFFFFFF.", 9, -4294967295.0},
        {"-.", 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexToValue(c.text, c.n), c.value) << '"' << c.text << "\" n=" << c.n;
    }
}

TEST(DisplayHexValue, ReadsEveryCharacterBeforeThePoint) {
    EXPECT_EQ(DisplayHexValue("FFFFFFFF."), -1);
    EXPECT_EQ(DisplayHexValue("."), 0);
    EXPECT_EQ(DisplayHexValue(""), 0);
    // Longer than a 16-bit count: the leading zeros are read, not wrapped into a negative count.
    EXPECT_EQ(DisplayHexValue(std::string(40000, '0') + "1F."), 31);
}

TEST(ComplementHex, ComplementsDigitsAndDropsTheRest) {
    EXPECT_EQ(ComplementHex("80000000", 8), "7FFFFFFF");
    EXPECT_EQ(ComplementHex("FFFFFFF4", 8), "0000000B");
    EXPECT_EQ(ComplementHex("0123456789ABCDEF", 16), "FEDCBA9876543210");
    EXPECT_EQ(ComplementHex("F-A", 3), "05");
    EXPECT_EQ(ComplementHex("FFa", 3), "00");
    EXPECT_EQ(ComplementHex("FFFF", 2), "00");
    EXPECT_EQ(ComplementHex("", 8), "");
}

struct CheckCase {
    const char* text;
    std::int16_t n;
    std::string_view dec;
    std::string_view hex;
};

TEST(CheckText, DigitsOfTheRadixWithAtMostOnePoint) {
    const CheckCase cases[] = {
        {"12.5", 4, CheckOK, CheckOK},
        {"123.", 4, CheckOK, CheckOK},
        {".", 1, CheckOK, CheckOK},
        {"", 0, CheckOK, CheckOK},
        {"1.2.3", 5, CheckNG, CheckNG},
        {"-5", 2, CheckNG, CheckNG},
        {"12a", 3, CheckNG, CheckNG},
        {"..", 2, CheckNG, CheckNG},
        {"12x", 2, CheckOK, CheckOK},  // only the first n characters count
        {"FF.", 3, CheckNG, CheckOK},
        {"F.F", 3, CheckNG, CheckOK},
        {"1F", 2, CheckNG, CheckOK},
        {"ff", 2, CheckNG, CheckNG},
        {"G1", 2, CheckNG, CheckNG},
        {"0.F.", 4, CheckNG, CheckNG},
        {" 12", 3, CheckNG, CheckNG},
        {"12\n", 3, CheckNG, CheckNG},
        {"1,234", 5, CheckNG, CheckNG},
        {"1e5", 3, CheckNG, CheckNG},
        {"１２", 2, CheckNG, CheckNG},  // full-width digits are not digits
        {"5", -1, CheckOK, CheckOK},
        {"12", 9, CheckOK, CheckOK},  // n beyond the text reads what is there
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckDecText(c.text, c.n), c.dec) << '"' << c.text << "\" n=" << c.n;
        EXPECT_EQ(CheckHexText(c.text, c.n), c.hex) << '"' << c.text << "\" n=" << c.n;
    }
}

}  // namespace
}  // namespace tabulo
