// The look settings: the rows of the hidden list that hold the main window's look (font name and
// size of the text boxes, four colours with their red, green and blue parts, the listed screen
// fonts), and the rules for the numbers written into them.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace core {

// The four look colours, k = 0..3.
enum LookColour : int {
    WindowColour = 0,    // background of the window, the option frame and the picture viewer
    TextBackColour = 1,  // background of the eight text boxes
    TextColour = 2,      // text colour of the eight text boxes
    ButtonColour = 3,    // background of the six buttons
};
inline constexpr int kLookColourCount = 4;

// Row numbers. Row 0 is reserved and never read.
inline constexpr int kLookFontNameRow = 1;  // "" keeps each box's own font
inline constexpr int kLookFontSizeRow = 2;  // points, a whole number
inline constexpr int kLookRowCount = 19;    // rows 0..18 before the font names
inline constexpr int kLookFontRowsFirst = 19;
// The colour number of look colour k, and its red (part 0), green (1) and blue (2) parts.
constexpr int lookColourRow(int k) {
    return 3 + 4 * k;
}
constexpr int lookPartRow(int k, int part) {
    return 4 + 4 * k + part;
}

// The platform's colour value: red + 256 x green + 65536 x blue.
std::int32_t colourNumber(int red, int green, int blue);
std::int32_t colourNumber(const QColor& colour);
// The colour whose red, green and blue are bytes 0, 1 and 2 of the value.
QColor colourFromNumber(std::int32_t number);
// Byte `part` (0, 1, 2) of the 32-bit value.
int colourPart(std::int32_t number, int part);

// A row read as a 32-bit integer (rounded half to even; an unreadable text reads as 0).
std::int32_t readLookNumber(const QString& row);
// A row read as a single-precision number (the font size).
double readLookSize(const QString& row);
// A number as the rows hold it: signed decimal text without blanks.
QString lookNumberText(std::int32_t number);

// Writes look colour k into its four rows (the number, then its bytes 0, 1 and 2). `rows` is
// grown to kLookRowCount rows when shorter.
void storeLookColour(QStringList& rows, int k, std::int32_t number);

// The screen fonts that the look settings list, in the platform's order: every one of them.
QStringList listedScreenFonts(const QStringList& platformFamilies);

// The appearance editor's working copy, indexed like rows 0..18: 1 the index of the font list's
// selected entry, 2 the font size, 3 + 4k look colour k, 4 + 4k .. 6 + 4k its parts.
using LookValues = std::array<std::int32_t, kLookRowCount>;

// Elements 2..18 read from rows 2..18; elements 0 and 1 are 0.
LookValues lookValuesFromRows(const QStringList& rows);
// The save: rows 2..18 = elements 2..18 as decimal text, row 1 = the font name.
void saveLookValues(QStringList& rows, const LookValues& values, const QString& fontName);
// Composes look colour k from its parts into `values` and returns the colour number.
std::int32_t composeLookColour(LookValues& values, int k, int red, int green, int blue);

// The colour code caption: "Цвят в 10/16-тичен код =", the number as standard number text (a
// leading blank), " /H" and the number in upper-case hexadecimal without leading zeros.
QString colourCodeText(std::int32_t number);

}  // namespace core
