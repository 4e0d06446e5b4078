/*
 * Builds the order in which controls are captured and placed, giving each one a running row of the
 * ratio table, and converts between a control's place and its ratios to the client size.
 * layoutPlan hands out the rows. captureRatios fills a row once at start-up, and placeFromRatios
 * inverts it through layoutValue at every resize. applyInformationBoxOverride rewrites row 7 after
 * the capture for tests with fewer than six options. captureStripGeometry reads the strip rows,
 * starting at the plan's firstStripRow, into the bar geometry.
 */
#include "engine/core/layout.h"

namespace core {

// With the design bounds (7, 5, 6, 3, 4, 1, 6) the rows run: Text_otg 0-7, cmdTest 8-13, Otgowor
// 14-19, Label1 20-23, Text_Dru 24-28 and klas 29-30. That makes firstStripRow 31, equal to
// kDesignFirstStripRow. Then come Shape_Lenta 31-37 and Frame1 38; row 39 is skipped, then
// Picture_T 40, HScroll_T 41 and VScroll_T 42.
LayoutPlan layoutPlan(const LayoutArrayBounds& bounds) {
    LayoutPlan plan;
    int row = 0;
    // One entry per index from first to last inclusive, each taking the next row. A bound below
    // `first` adds nothing; Otgowor with bound 0 gets no rows.
    auto walk = [&](LayoutControl control, int first, int last) {
        for (int i = first; i <= last; ++i) plan.entries.push_back({control, i, row++});
    };
    walk(LayoutControl::Text_otg, 0, bounds[0]);
    walk(LayoutControl::cmdTest, 0, bounds[1]);
    walk(LayoutControl::Otgowor, 1, bounds[2]);
    walk(LayoutControl::Label1, 0, bounds[3]);
    walk(LayoutControl::Text_Dru, 0, bounds[4]);
    walk(LayoutControl::klas, 0, bounds[5]);
    // Read before Shape_Lenta is walked, so it is the row of Shape_Lenta(0).
    plan.firstStripRow = static_cast<std::uint8_t>(row);
    walk(LayoutControl::Shape_Lenta, 0, bounds[6]);
    walk(LayoutControl::Frame1, 0, 0);
    ++row;  // one row left empty
    walk(LayoutControl::Picture_T, 0, 0);
    walk(LayoutControl::HScroll_T, 0, 0);
    walk(LayoutControl::VScroll_T, 0, 0);
    return plan;
}

// Division in float: a control at left 0 gets an infinite ratio, which layoutValue turns back into
// 0 for a finite client width.
LayoutRow captureRatios(float clientWidth, float clientHeight, const LayoutGeometry& g) {
    return {clientWidth / g.left, clientHeight / g.top, clientWidth / g.width,
            clientHeight / g.height};
}

void applyInformationBoxOverride(LayoutRatio& ratio, int optionCount, float clientHeight,
                                 const LayoutGeometry& textOtg5, const LayoutGeometry& textOtg6,
                                 const LayoutGeometry& textOtg7) {
    // Six or more options keep the captured row unchanged.
    if (optionCount >= 6) return;
    // Five options take the sixth box's top; four or fewer take the fifth's.
    const float top = optionCount == 5 ? textOtg6.top : textOtg5.top;
    ratio.at(7, kRatioTop) = clientHeight / top;
    // The sixth box's height whatever the count: the box grows by one option box's height.
    const float height = textOtg6.height + textOtg7.height;
    ratio.at(7, kRatioHeight) = clientHeight / height;
}

float layoutValue(float clientSize, float ratio) {
    return clientSize / ratio;
}

// Left and width scale with the client width, top and height with the client height; for example a
// client width of 9000 and a ratio of 3 give a left of 3000.
LayoutGeometry placeFromRatios(const LayoutRow& row, float clientWidth, float clientHeight) {
    return {layoutValue(clientWidth, row[kRatioLeft]), layoutValue(clientHeight, row[kRatioTop]),
            layoutValue(clientWidth, row[kRatioWidth]),
            layoutValue(clientHeight, row[kRatioHeight])};
}

void captureStripGeometry(const LayoutRatio& ratio, std::uint8_t firstStripRow, float clientWidth,
                          float clientHeight, int questionCount, int timeLimitSeconds,
                          BarGeometry& bar) {
    // Picks the client width for the left and width columns and the client height for the others,
    // matching how captureRatios divided them.
    auto strip = [&](int k, int column) {
        const float client =
            (column == kRatioLeft || column == kRatioWidth) ? clientWidth : clientHeight;
        return layoutValue(client, ratio.at(firstStripRow + k, column));
    };
    bar[1] = strip(2, kRatioTop);
    bar[2] = strip(3, kRatioTop);
    bar[3] = strip(4, kRatioTop);
    bar[4] = strip(2, kRatioHeight);
    bar[5] = strip(3, kRatioHeight);
    bar[6] = strip(4, kRatioHeight);
    // The question step is derived from strip 4's height.
    bar[7] = barStepSize(strip(4, kRatioHeight), questionCount);
    bar[0] = 0;
    bar[11] = strip(0, kRatioTop);
    bar[12] = strip(1, kRatioTop);
    bar[15] = strip(0, kRatioHeight);
    bar[16] = strip(1, kRatioHeight);
    // Strip 0's height and strip 5's width (element 30) are each split over the time limit in
    // seconds.
    bar[20] = barStepSize(strip(0, kRatioHeight), timeLimitSeconds);
    bar[19] = 0;
    bar[21] = strip(5, kRatioLeft);
    bar[22] = strip(6, kRatioLeft);
    bar[25] = strip(5, kRatioWidth);
    bar[26] = strip(6, kRatioWidth);
    bar[29] = 0;
    bar[30] = barStepSize(strip(5, kRatioWidth), timeLimitSeconds);
}

}  // namespace core
