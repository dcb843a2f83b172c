// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/value.h"

#include <gtest/gtest.h>

namespace tabulo {
namespace {

// Checks a cell that holds either text or a number and keeps track of which. Tag tests and
// equality respect the kind, so a number never matches a text that looks like it. Strict
// conversion gives nullopt unless the whole text is numeric, while the lenient one reads the
// leading number and falls back to 0.
TEST(Value, TagTestMatchesOnlyTheExactText) {
    EXPECT_TRUE(Value("NUMS").Is("NUMS"));
    EXPECT_FALSE(Value("Ops").Is("OPS"));
    EXPECT_FALSE(Value("OPS ").Is("OPS"));
    EXPECT_FALSE(Value(0.0).Is("0"));
    EXPECT_FALSE(Value(0.0).Is(""));
    EXPECT_TRUE(Value("").Is(""));
}

TEST(Value, NumericValueUsesTheStrictConversion) {
    EXPECT_EQ(Value("12.").Numeric(), 12);
    EXPECT_EQ(Value("-0.5").Numeric(), -0.5);
    EXPECT_EQ(Value(2.5).Numeric(), 2.5);
    EXPECT_EQ(Value("Change").Numeric(), std::nullopt);
    EXPECT_EQ(Value("-1F.").Numeric(), std::nullopt);
    EXPECT_EQ(Value("").Numeric(), std::nullopt);
}

TEST(Value, LenientValueRoundsNumbersToFifteenDigits) {
    EXPECT_EQ(Value("-1F.").Lenient(), -1);
    EXPECT_EQ(Value("Change").Lenient(), 0);
    EXPECT_EQ(Value("12.").Lenient(), 12);
    EXPECT_EQ(Value(1.0 / 3).Lenient(), 0.333333333333333);
    EXPECT_EQ(Value(0.1 + 0.2).Lenient(), 0.3);
    // Sixteen digits are one too many: the final 5 is rounded away and the 1 before it becomes 2.
    EXPECT_EQ(Value(1000000000000015.0).Lenient(), 1000000000000020.0);
}

TEST(Value, RenderingIsTheGeneralRenderingOfTheNumericValue) {
    EXPECT_EQ(Value("12.").Render(), "12");
    EXPECT_EQ(Value("-0.").Render(), "0");
    EXPECT_EQ(Value(7.0 / 2).Render(), "3.5");
    EXPECT_EQ(Value("NONE").Render(), std::nullopt);
}

TEST(Value, TakesTheKindOfWhatIsAssigned) {
    Value cell = 0.0;
    cell = "200.";
    EXPECT_TRUE(cell.Is("200."));
    cell = 200.0;
    EXPECT_FALSE(cell.Is("200."));
    EXPECT_EQ(cell, Value(200.0));
    EXPECT_NE(Value("200."), Value(200.0));
}

}  // namespace
}  // namespace tabulo
