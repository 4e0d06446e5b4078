// Proportional layout: the ratios between the window's client size and each laid-out control's
// place, captured once at start-up, and the placements computed from them at every resize.
// All arithmetic is single precision, in twips.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/bar_geometry.h"

namespace core {

// The columns of a LayoutRatio row. Each entry is a client size divided by the control's value.
enum LayoutColumn : int {
    kRatioLeft = 0,    // client width / left
    kRatioTop = 1,     // client height / top
    kRatioWidth = 2,   // client width / width
    kRatioHeight = 3,  // client height / height
};

constexpr int kLayoutRows = 71;  // rows 0..70
constexpr int kLayoutColumns = 4;

using LayoutRow = std::array<float, kLayoutColumns>;

// LayoutRatio: 71 rows by 4 columns, all zero until the capture.
struct LayoutRatio {
    std::array<LayoutRow, kLayoutRows> rows{};

    float at(int row, int column) const { return rows[row][column]; }
    float& at(int row, int column) { return rows[row][column]; }
};

// The LayoutRatio row of Shape_Lenta(0) with the design's control arrays. The time bar's strips
// are read from rows FirstStripRow and FirstStripRow + 1.
constexpr std::uint8_t kDesignFirstStripRow = 31;

// A control's place in twips, single precision, in its container's coordinates.
struct LayoutGeometry {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// The laid-out controls, in capture order.
enum class LayoutControl : std::uint8_t {
    Text_otg,
    cmdTest,
    Otgowor,
    Label1,
    Text_Dru,
    klas,
    Shape_Lenta,
    Frame1,
    Picture_T,
    HScroll_T,
    VScroll_T,
};

// One laid-out control and its LayoutRatio row.
struct LayoutEntry {
    LayoutControl control;
    int index;  // the index within its control array (0 for single controls)
    int row;
};

// The upper indexes of the laid-out control arrays: Text_otg, cmdTest, Otgowor, Label1, Text_Dru,
// klas, Shape_Lenta (the window's LayoutArrayLast, elements 1..7). Design: 7, 5, 6, 3, 4, 1, 6.
using LayoutArrayBounds = std::array<std::uint8_t, 7>;
constexpr LayoutArrayBounds kDesignLayoutArrayBounds{7, 5, 6, 3, 4, 1, 6};

// The capture (and placement) order with the rows handed out by the running row counter:
// Otgowor is walked from 1, the other arrays from 0; Frame1 follows the strips, then one row is
// skipped before Picture_T, HScroll_T and VScroll_T.
struct LayoutPlan {
    std::vector<LayoutEntry> entries;
    std::uint8_t firstStripRow = 0;  // the row counter after the klas rows
};
LayoutPlan layoutPlan(const LayoutArrayBounds& bounds = kDesignLayoutArrayBounds);

// The four ratios of a control at the given client size (width, height in twips).
LayoutRow captureRatios(float clientWidth, float clientHeight, const LayoutGeometry& g);

// The InformationBox (Text_otg(7), row 7) for tests with fewer than six options: its top becomes
// the top of the sixth option box (five options) or of the fifth (four or fewer), and its height
// the sixth box's height plus its own. Six options keep the box's own values. Columns 0 and 2 are
// never changed.
void applyInformationBoxOverride(LayoutRatio& ratio, int optionCount, float clientHeight,
                                 const LayoutGeometry& textOtg5, const LayoutGeometry& textOtg6,
                                 const LayoutGeometry& textOtg7);

// A value placed from its ratio: client size / ratio, single precision.
float layoutValue(float clientSize, float ratio);

// The placement of a row at the given client size.
LayoutGeometry placeFromRatios(const LayoutRow& row, float clientWidth, float clientHeight);

// The initial progress strip geometry stored by the capture into the bar geometry: the strips'
// tops, heights, lefts and widths from their ratios (rows firstStripRow + k for Shape_Lenta(k)) at
// the given client size, the three step sizes, and the step counters at 0. Only elements 0-7, 11,
// 12, 15, 16, 19-22, 25, 26, 29 and 30 are written; the others are left as they are.
void captureStripGeometry(const LayoutRatio& ratio, std::uint8_t firstStripRow, float clientWidth,
                          float clientHeight, int questionCount, int timeLimitSeconds,
                          BarGeometry& barGeometry);

}  // namespace core
