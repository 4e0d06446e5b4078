// The header's clamps and the time limit as start-up computes them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/header.h"

namespace {

struct CountCase {
    double header;
    int questions;
    int options;
};

TEST(HeaderCounts, AreRoundedHeldInAByteThenClamped) {
    const CountCase cases[] = {
        {30, 30, 6}, {4, 5, 4},    {0, 5, 2},     {3, 5, 3},   {100, 70, 6}, {70, 70, 6},
        {71, 70, 6}, {4.5, 5, 4},  {5.5, 6, 6},   {6.5, 6, 6}, {1, 5, 2},    {2.5, 5, 2},
        {9, 9, 6},   {255, 70, 6}, {300, 70, 6},  // beyond a byte: clamped into it first
        {-1, 5, 2},  {-0.5, 5, 2}, {1e12, 70, 6},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(core::clampQuestionCount(c.header), c.questions) << c.header;
        EXPECT_EQ(core::clampOptionCount(c.header), c.options) << c.header;
    }
    // A NaN header ends at the lowest question count.
    EXPECT_EQ(core::clampQuestionCount(std::numeric_limits<double>::quiet_NaN()), 5);
}

// 29.5 and 30.5 both give 30, and values past either end of the byte are held at 0 or 255.
TEST(HeaderByte, RoundsHalfToEvenWithinTheByteRange) {
    EXPECT_EQ(core::headerByte(30.0), 30);
    EXPECT_EQ(core::headerByte(29.5), 30);
    EXPECT_EQ(core::headerByte(30.5), 30);
    EXPECT_EQ(core::headerByte(255.4), 255);
    EXPECT_EQ(core::headerByte(255.6), 255);
    EXPECT_EQ(core::headerByte(-3.0), 0);
}

TEST(StartCaption, JoinsTitleAndVersionWithoutASeparator) {
    EXPECT_EQ(core::startCaption(QStringLiteral("Тест  ")), QStringLiteral("Тест  Версия 1.27"));
    EXPECT_EQ(core::startCaption(QString()), QStringLiteral("Версия 1.27"));
}

TEST(FilePaths, NameTheTestFolderWithoutADrive) {
    EXPECT_EQ(core::configFilePathFor(QStringLiteral("TAMRESKA")),
              QStringLiteral("\\TEST\\TAMRESKA.CFG"));
    EXPECT_EQ(core::runMarkerPathFor(QStringLiteral("TAMRESKA")),
              QStringLiteral("\\TEST\\TAMRESKA.0AS"));
    EXPECT_EQ(core::optionFrameHeightTwips(4), 2600);
}

struct LimitCase {
    std::int16_t questionMin;
    std::int16_t testMin;
    std::int16_t seconds;
};

// The whole-test minutes win whenever they are positive, otherwise the question minutes, otherwise
// 1 second. Minutes are multiplied by 60 and held at 32760, because 546 x 60 = 32760 is the
// largest such product under the 16-bit maximum 32767.
TEST(TimeLimitSeconds, WholeTestLimitWinsAndMinutesAbove546CountAs546) {
    const LimitCase cases[] = {
        {0, 0, 1},
        {2, 0, 120},
        {2, 3, 180},
        {0, 3, 180},
        {546, 0, 32760},
        {0, 546, 32760},
        {-5, 0, 1},
        {2, -5, 120},
        // 547 x 60 and 600 x 60 do not fit 16 bits: the limit is the largest that does, never a
        // wrapped (negative) one.
        {547, 0, 32760},
        {0, 547, 32760},
        {600, 0, 32760},
        {0, 600, 32760},
        {1092, 0, 32760},
        {32767, 0, 32760},
        {600, 2, 120},  // the whole-test limit still wins
        {2, 600, 32760},
    };
    for (const LimitCase& c : cases) {
        EXPECT_EQ(core::TimeLimitSeconds(c.questionMin, c.testMin), c.seconds)
            << c.questionMin << " / " << c.testMin;
    }
}

}  // namespace
