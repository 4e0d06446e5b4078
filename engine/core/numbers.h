// Small numeric helpers that reproduce the arithmetic the test's rules are written in.
#pragma once

#include <QString>
#include <cstdint>

namespace core {

// Nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);

// Wrap-around to a signed 16-bit value.
std::int16_t wrap16(long long value);

// Rounds to single precision (IEEE 754 binary32) and back.
double toSingle(double value);

// The standard number-to-text conversion: a leading blank for non-negative values, a minus sign
// for negative ones, a point before any decimal fraction ("  7" -> " 7", -1 -> "-1", 1.5 ->
// " 1.5").
QString numberText(double value);
QString numberText(long long value);

// Twips and pixels: 15 twips per pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}
constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

}  // namespace core
