/*
 * Checks the picture viewer's scroll and size arithmetic. scrollRange turns the excess of a
 * picture dimension over the viewer dimension into a ScrollRange whose two steps are a tenth of
 * its maximum. pictureFits tests both dimensions against the viewer, and enlargedViewSize gives
 * the grown view size. carriedScrollValue keeps an old scroll value inside a new range.
 */
#include <gtest/gtest.h>

#include "engine/core/picture_geometry.h"

namespace {

using core::ScrollRange;

// The viewer at its design size; inner and outer differences are equal (same border).
constexpr double kViewerWidth = 3400;
constexpr double kViewerHeight = 3350;

// The maximum is the excess with a floor of 10, and both steps are a tenth of it, cut down: 8500 -
// 3400 = 5100 gives 510. The enlarged view adds 150 to the width and 350 to the height. A picture
// fits only when it is strictly smaller in both directions.
TEST(PictureGeometry, RangesFitAndEnlargedViewForDesignBoxes) {
    const struct {
        double width, height;
        ScrollRange horizontal, vertical;
        bool fits;
        double enlargedWidth, enlargedHeight;
    } cases[] = {
        {8500, 6900, {5100, 510, 510}, {3550, 355, 355}, false, 8650, 7250},
        {2820, 3550, {10, 1, 1}, {200, 20, 20}, false, 2970, 3900},
        {2700, 3050, {10, 1, 1}, {10, 1, 1}, true, 2850, 3400},
        {3410, 3361, {10, 1, 1}, {11, 1, 1}, false, 3560, 3711},  // exactly 10, then 11
        {3400, 3000, {10, 1, 1}, {10, 1, 1}, false, 3550, 3350},  // equal width does not fit
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::scrollRange(c.width, kViewerWidth), c.horizontal) << c.width;
        EXPECT_EQ(core::scrollRange(c.height, kViewerHeight), c.vertical) << c.height;
        EXPECT_EQ(core::pictureFits(kViewerWidth, kViewerHeight, c.width, c.height), c.fits)
            << c.width << " x " << c.height;
        EXPECT_EQ(core::enlargedViewSize(c.width, c.height),
                  (core::EnlargedSize{c.enlargedWidth, c.enlargedHeight}));
    }
}

TEST(PictureGeometry, FractionalDifferenceRoundsHalfToEvenAndStaysIn16Bits) {
    EXPECT_EQ(core::scrollRange(3400 + 20.5, kViewerWidth).maximum, 20);
    EXPECT_EQ(core::scrollRange(3400 + 21.5, kViewerWidth).maximum, 22);
    EXPECT_EQ(core::scrollRange(3400 + 10.4, kViewerWidth), (ScrollRange{10, 1, 1}));
    // The excess of 96600 is held at 32767, not wrapped, and its tenth, 3276.7, is cut to 3276.
    EXPECT_EQ(core::scrollRange(100000, kViewerWidth), (ScrollRange{32767, 3276, 3276}));
}

TEST(PictureGeometry, ScrollValueIsCarriedOverAndLimitedToTheNewRange) {
    EXPECT_EQ(core::carriedScrollValue(4000, ScrollRange{5100, 510, 510}), 4000);
    EXPECT_EQ(core::carriedScrollValue(4000, ScrollRange{3550, 355, 355}), 3550);
    // A default range has maximum 10, and negative values go to 0.
    EXPECT_EQ(core::carriedScrollValue(4000, ScrollRange{}), 10);
    EXPECT_EQ(core::carriedScrollValue(-5, ScrollRange{}), 0);
}

}  // namespace
