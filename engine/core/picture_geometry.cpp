/*
 * Turns twip sizes into viewer geometry. Scroll ranges come from how far the source's inner size
 * exceeds the viewer's, capped at 32767. A carried scroll value is held inside a range. The fit
 * test and the enlarged view size work on outer sizes.
 */
#include "engine/core/picture_geometry.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace core {

namespace {
constexpr double kLargestRange = 32767.0;
}

ScrollRange scrollRange(double sourceInner, double viewerInner) {
    const double difference = sourceInner - viewerInner;
    if (!(difference > 10.0)) return ScrollRange{};
    // Example: source 5000, viewer 3000 gives D 2000, so the maximum is 2000 and both steps are
    // 200. A gap of 10 or less, or NaN, fails the test above and gets the default range.
    const int maximum = static_cast<int>(std::min(roundHalfEven(difference), kLargestRange));
    return ScrollRange{maximum, maximum / 10, maximum / 10};
}

int carriedScrollValue(int previousValue, const ScrollRange& range) {
    return std::clamp(previousValue, 0, range.maximum);
}

bool pictureFits(double viewerWidth, double viewerHeight, double sourceWidth, double sourceHeight) {
    return viewerWidth > sourceWidth && viewerHeight > sourceHeight;
}

EnlargedSize enlargedViewSize(double sourceWidth, double sourceHeight) {
    return EnlargedSize{sourceWidth + 150.0, sourceHeight + 350.0};
}

}  // namespace core
