// Proportional layout rules: the rows handed out in capture order, the ratios, the information
// box's place for fewer than six options, placements, and the strip geometry of the bars.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/layout.h"

namespace {

using core::LayoutControl;
using core::LayoutGeometry;

// The design client size in twips. kStrips and every geometry below are given at this size, so a
// factor of 1 must give them back unchanged.
constexpr float kW = 11880;  // the design client size, twips
constexpr float kH = 8310;

// The design strips Shape_Lenta(0..6).
const LayoutGeometry kStrips[7] = {
    {300, 500, 200, 4100},  {300, 4580, 200, 20},    {11500, 6400, 250, 20},
    {11500, 6400, 250, 20}, {11500, 400, 250, 6000}, {3720, 7950, 6600, 195},
    {3720, 7950, 20, 200},
};

// A linear search of the plan for one control element; -1 means the plan has no entry for it.
int rowOf(const core::LayoutPlan& plan, LayoutControl control, int index) {
    for (const core::LayoutEntry& e : plan.entries) {
        if (e.control == control && e.index == index) return e.row;
    }
    return -1;
}

// Rows follow the capture walk: Text_otg 0-7, cmdTest 8-13, Otgowor 14-19, Label1 20-23, Text_Dru
// 24-28, klas 29-30, Shape_Lenta 31-37 and Frame1 38. Row 39 is skipped, then Picture_T, HScroll_T
// and VScroll_T take 40-42.
TEST(LayoutPlan, DesignArraysGetTheirRowsInCaptureOrder) {
    const core::LayoutPlan plan = core::layoutPlan();
    struct Case {
        LayoutControl control;
        int first, last, firstRow;
    };
    const Case cases[] = {
        {LayoutControl::Text_otg, 0, 7, 0},     {LayoutControl::cmdTest, 0, 5, 8},
        {LayoutControl::Otgowor, 1, 6, 14},     {LayoutControl::Label1, 0, 3, 20},
        {LayoutControl::Text_Dru, 0, 4, 24},    {LayoutControl::klas, 0, 1, 29},
        {LayoutControl::Shape_Lenta, 0, 6, 31}, {LayoutControl::Frame1, 0, 0, 38},
        {LayoutControl::Picture_T, 0, 0, 40},   {LayoutControl::HScroll_T, 0, 0, 41},
        {LayoutControl::VScroll_T, 0, 0, 42},
    };
    for (const Case& c : cases) {
        for (int i = c.first; i <= c.last; ++i) {
            // Element i sits i - first rows after its array's first row, so Otgowor(1) takes row
            // 14.
            EXPECT_EQ(rowOf(plan, c.control, i), c.firstRow + i - c.first)
                << "control " << int(c.control) << " index " << i;
        }
    }
    EXPECT_EQ(rowOf(plan, LayoutControl::Otgowor, 0), -1) << "Otgowor is walked from 1";
    EXPECT_EQ(plan.firstStripRow, core::kDesignFirstStripRow);
    EXPECT_EQ(plan.firstStripRow, 31);

    // 42 controls, each row once, rows in increasing order, row 39 and rows 43-70 never used.
    ASSERT_EQ(plan.entries.size(), 42u);
    std::set<int> rows;
    int previous = -1;
    // Strictly rising rows also prove that no two controls share a row.
    for (const core::LayoutEntry& e : plan.entries) {
        EXPECT_GT(e.row, previous);
        previous = e.row;
        rows.insert(e.row);
    }
    EXPECT_EQ(rows.count(39), 0u);
    EXPECT_EQ(*rows.rbegin(), 42);
}

// The seven bounds are the design arrays' last indexes with cmdTest lowered from 5 to 4. The gap
// after Frame1 stays, so Picture_T is still two rows below it.
TEST(LayoutPlan, FirstStripRowFollowsTheArrayBounds) {
    // One cmdTest fewer moves every later row up by one.
    const core::LayoutPlan plan = core::layoutPlan({7, 4, 6, 3, 4, 1, 6});
    EXPECT_EQ(plan.firstStripRow, 30);
    EXPECT_EQ(rowOf(plan, LayoutControl::Frame1, 0), 37);
    EXPECT_EQ(rowOf(plan, LayoutControl::Picture_T, 0), 39);
}

// A ratio is the client size divided by the value, and placing divides the client size by the
// ratio again. So 11880 / (11880 / 1500) gives 1500 back, and 3000 at twice the width. Horizontal
// values follow the client width and vertical ones the client height, so halving only the width
// halves left and width alone.
TEST(LayoutRatios, AreClientSizeOverValueAndPlaceBackAtAnySize) {
    const LayoutGeometry g{1500, 800, 9800, 600};
    const core::LayoutRow r = core::captureRatios(kW, kH, g);
    EXPECT_FLOAT_EQ(r[core::kRatioLeft], kW / 1500);
    EXPECT_FLOAT_EQ(r[core::kRatioTop], kH / 800);
    EXPECT_FLOAT_EQ(r[core::kRatioWidth], kW / 9800);
    EXPECT_FLOAT_EQ(r[core::kRatioHeight], kH / 600);

    struct Case {
        float width, height, factorX, factorY;
    };
    const Case cases[] = {{kW, kH, 1, 1},
                          {2 * kW, 2 * kH, 2, 2},
                          {kW / 2, kH, 0.5f, 1},
                          {28800, 15750, 28800 / kW, 15750 / kH}};
    for (const Case& c : cases) {
        const LayoutGeometry p = core::placeFromRatios(r, c.width, c.height);
        EXPECT_NEAR(p.left, 1500 * c.factorX, 0.01) << c.width << " x " << c.height;
        EXPECT_NEAR(p.top, 800 * c.factorY, 0.01);
        EXPECT_NEAR(p.width, 9800 * c.factorX, 0.01);
        EXPECT_NEAR(p.height, 600 * c.factorY, 0.01);
    }
}

TEST(LayoutRatios, PlacementIsSinglePrecision) {
    // The quotient is computed and kept in single precision.
    const float ratio = kW / 7.0f;
    // Compared exactly, not within a tolerance, so the placement must reproduce the
    // single-precision quotient kW / ratio bit for bit.
    EXPECT_EQ(core::layoutValue(kW, ratio), kW / ratio);
    const core::LayoutRow r{ratio, ratio, ratio, ratio};
    EXPECT_EQ(core::placeFromRatios(r, kW, kW).left, kW / ratio);
}

// With six options the box keeps its captured 4800 and 1700. With five it moves up to the sixth
// option box's top, 4050, and with four or fewer to the fifth's, 3400. In both cases its height
// grows by the sixth box's 600 to 2300, while left and width stay as captured.
TEST(LayoutInformationBox, TakesTheSpareOptionBoxesPlace) {
    const LayoutGeometry box5{1500, 3400, 9800, 600};
    const LayoutGeometry box6{1500, 4050, 9800, 600};
    const LayoutGeometry box7{3700, 4800, 7600, 1700};
    struct Case {
        int optionCount;
        float top, height;
    };
    const Case cases[] = {
        {6, 4800, 1700}, {5, 4050, 2300}, {4, 3400, 2300}, {3, 3400, 2300}, {2, 3400, 2300}};
    for (const Case& c : cases) {
        core::LayoutRatio ratio;
        ratio.rows[7] = core::captureRatios(kW, kH, box7);
        core::applyInformationBoxOverride(ratio, c.optionCount, kH, box5, box6, box7);
        const LayoutGeometry p = core::placeFromRatios(ratio.rows[7], kW, kH);
        EXPECT_NEAR(p.top, c.top, 0.01) << c.optionCount << " options";
        EXPECT_NEAR(p.height, c.height, 0.01) << c.optionCount << " options";
        EXPECT_NEAR(p.left, 3700, 0.01) << c.optionCount << " options";
        EXPECT_NEAR(p.width, 7600, 0.01) << c.optionCount << " options";
    }
}

TEST(LayoutInformationBox, UsesTheSixthBoxHeightAlsoBelowFiveOptions) {
    // A fifth box of another height shows which box's height is added.
    const LayoutGeometry box5{1500, 3400, 9800, 300};
    const LayoutGeometry box6{1500, 4050, 9800, 600};
    const LayoutGeometry box7{3700, 4800, 7600, 1700};
    core::LayoutRatio ratio;
    core::applyInformationBoxOverride(ratio, 3, kH, box5, box6, box7);
    // If the fifth box's 300 were added, the height would be 2000; the expected 2300 is 1700 plus
    // the sixth box's 600.
    EXPECT_FLOAT_EQ(ratio.at(7, core::kRatioHeight), kH / 2300);
    EXPECT_FLOAT_EQ(ratio.at(7, core::kRatioTop), kH / 3400);
}

TEST(LayoutStrips, CaptureStoresTheStripsInitialGeometry) {
    core::LayoutRatio ratio;
    // The strips are captured into rows 31-37, which is the row captureStripGeometry is then told
    // to start from.
    for (int k = 0; k < 7; ++k) ratio.rows[31 + k] = core::captureRatios(kW, kH, kStrips[k]);
    struct Case {
        int questions, seconds;
        float answerStep, timeStep, writeStep;
    };
    // Each step is the strip's length divided by the count with the remainder dropped: 6000 / 7
    // gives 857, and 6600 / 3600 gives 1, not 2.
    const Case cases[] = {{30, 1, 200, 4100, 6600}, {30, 120, 200, 34, 55}, {7, 3600, 857, 1, 1}};
    for (const Case& c : cases) {
        core::BarGeometry bar;
        bar.fill(-1);
        core::captureStripGeometry(ratio, 31, kW, kH, c.questions, c.seconds, bar);
        const std::map<int, float> expected = {
            {0, 0},     {1, 6400},  {2, 6400},         {3, 400},         {4, 20},
            {5, 20},    {6, 6000},  {7, c.answerStep}, {11, 500},        {12, 4580},
            {15, 4100}, {16, 20},   {19, 0},           {20, c.timeStep}, {21, 3720},
            {22, 3720}, {25, 6600}, {26, 20},          {29, 0},          {30, c.writeStep},
        };
        for (int e = 0; e <= 30; ++e) {
            const auto it = expected.find(e);
            // Every element outside the expected twenty must keep the -1 fill, so the capture
            // writes exactly these twenty; elements 0, 19 and 29 are written as 0.
            if (it == expected.end()) {
                EXPECT_EQ(bar[e], -1) << "element " << e << " is not written";
            } else {
                EXPECT_NEAR(bar[e], it->second, 0.01) << "element " << e << ", " << c.questions
                                                      << " questions, " << c.seconds << " s";
            }
        }
    }
}

}  // namespace
