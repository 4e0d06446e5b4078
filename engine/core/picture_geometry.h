// Picture viewer geometry in twips: scroll ranges, the fit test and the enlarged view's size.
#pragma once

namespace core {

// The range of one scroll bar of the viewer.
struct ScrollRange {
    int maximum = 10;
    int largeStep = 1;
    int smallStep = 1;

    bool operator==(const ScrollRange&) const = default;
};

// One axis: D = source inner - viewer inner; D > 10 -> maximum = D rounded half to even (at most
// 32767), both steps maximum / 10; otherwise maximum 10, steps 1.
ScrollRange scrollRange(double sourceInner, double viewerInner);

// The scroll value kept from the previous picture, limited to 0..range.maximum.
int carriedScrollValue(int previousValue, const ScrollRange& range);

// The fit test on outer sizes: true (nothing to enlarge) when the viewer is wider and higher.
bool pictureFits(double viewerWidth, double viewerHeight, double sourceWidth, double sourceHeight);

// The enlarged view's outer size for a source box: 150 wider and 350 higher.
struct EnlargedSize {
    double width = 0;
    double height = 0;

    bool operator==(const EnlargedSize&) const = default;
};
EnlargedSize enlargedViewSize(double sourceWidth, double sourceHeight);

}  // namespace core
