/*
 * Checks the numeric helpers: rounding halves to the even neighbour, printing numbers with a blank
 * in the sign place, wrapping into the 16-bit two's-complement range and narrowing to single
 * precision.
 */
#include <gtest/gtest.h>

#include "engine/core/numbers.h"

namespace {

TEST(Numbers, RoundHalfEven) {
    const struct {
        double in, out;
    } cases[] = {
        {2.5, 2}, {3.5, 4},  {-2.5, -2}, {1.4999, 1}, {0.5, 0},
        {1.5, 2}, {-0.5, 0}, {4.5, 4},   {-3.5, -4},
    };
    for (const auto& c : cases) EXPECT_EQ(core::roundHalfEven(c.in), c.out) << c.in;
}

TEST(Numbers, NumberTextHasLeadingBlankForNonNegative) {
    EXPECT_EQ(core::numberText(7LL), QString(" 7"));
    EXPECT_EQ(core::numberText(0LL), QString(" 0"));
    EXPECT_EQ(core::numberText(-1LL), QString("-1"));
    EXPECT_EQ(core::numberText(1.5), QString(" 1.5"));
    // A fraction below one loses its leading zero, and a whole double prints with no decimal
    // point.
    EXPECT_EQ(core::numberText(-0.25), QString("-.25"));
    EXPECT_EQ(core::numberText(3.0), QString(" 3"));
}

TEST(Numbers, Wrap16) {
    EXPECT_EQ(core::wrap16(32767), 32767);
    // Values wrap modulo 65536, so 32768 becomes -32768 and 65541 becomes 5.
    EXPECT_EQ(core::wrap16(32768), -32768);
    EXPECT_EQ(core::wrap16(-32769), 32767);
    EXPECT_EQ(core::wrap16(65536 + 5), 5);
}

TEST(Numbers, ToSingle) {
    EXPECT_EQ(core::toSingle(0.7), static_cast<double>(0.7f));
    EXPECT_EQ(core::toSingle(0.7 * 100.0), 70.0 + (static_cast<float>(0.7 * 100.0) - 70.0f));
}

}  // namespace
