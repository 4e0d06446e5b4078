/*
 * Converts look colours between their parts and packed numbers, reads and writes the look rows of
 * the hidden list as decimal text, and keeps the appearance editor's working copy in step with
 * them. colourNumber packs red, green and blue into bytes 0-2, and colourPart unpacks them.
 * readLookNumber parses a row with half-even rounding and clamping. storeLookColour and
 * saveLookValues write back, first padding the list to kLookRowCount rows so every index they use
 * exists.
 */
#include "look_settings.h"

#include <cmath>
#include <limits>

#include "numbers.h"

namespace core {

std::int32_t colourNumber(int red, int green, int blue) {
    // Each part is masked to its low byte, so 256 becomes 0 and -1 becomes 255. (1, 2, 3) gives 1
    // + 512 + 196608 = 197121; byte 3 stays 0, so the result is never negative.
    const std::uint32_t value = (static_cast<std::uint32_t>(red) & 0xFFu) |
                                ((static_cast<std::uint32_t>(green) & 0xFFu) << 8) |
                                ((static_cast<std::uint32_t>(blue) & 0xFFu) << 16);
    return static_cast<std::int32_t>(value);
}

std::int32_t colourNumber(const QColor& colour) {
    return colourNumber(colour.red(), colour.green(), colour.blue());
}

QColor colourFromNumber(std::int32_t number) {
    return QColor(colourPart(number, 0), colourPart(number, 1), colourPart(number, 2));
}

int colourPart(std::int32_t number, int part) {
    return static_cast<int>((static_cast<std::uint32_t>(number) >> (8 * part)) & 0xFFu);
}

std::int32_t readLookNumber(const QString& row) {
    bool ok = false;
    const double value = row.trimmed().toDouble(&ok);
    // Unreadable text, infinity and NaN all read as 0; surrounding blanks are trimmed first.
    if (!ok || !std::isfinite(value)) return 0;
    // Halves go to even: "12.5" reads as 12 and "13.5" as 14. Values beyond the 32-bit range are
    // clamped to its ends.
    const double rounded = roundHalfEven(value);
    if (rounded > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (rounded < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

double readLookSize(const QString& row) {
    bool ok = false;
    const double value = row.trimmed().toDouble(&ok);
    // Unreadable text reads as 0; a readable value keeps only single precision.
    return ok ? toSingle(value) : 0.0;
}

QString lookNumberText(std::int32_t number) {
    return QString::number(number);
}

namespace {
// Existing rows beyond kLookRowCount, such as the font names from row 19, are left in place.
void ensureRows(QStringList& rows) {
    while (rows.size() < kLookRowCount) rows.append(QString());
}
}  // namespace

void storeLookColour(QStringList& rows, int k, std::int32_t number) {
    ensureRows(rows);
    // For k = 1 the number goes to row 7 and its parts to rows 8, 9 and 10.
    rows[lookColourRow(k)] = lookNumberText(number);
    for (int part = 0; part < 3; ++part) {
        rows[lookPartRow(k, part)] = QString::number(colourPart(number, part));
    }
}

QStringList listedScreenFonts(const QStringList& platformFamilies) {
    return platformFamilies;
}

LookValues lookValuesFromRows(const QStringList& rows) {
    LookValues values{};
    // Elements 0 and 1 stay 0, and a list shorter than 19 rows leaves the missing elements 0.
    for (int i = kLookFontSizeRow; i < kLookRowCount && i < rows.size(); ++i) {
        values[i] = readLookNumber(rows[i]);
    }
    return values;
}

void saveLookValues(QStringList& rows, const LookValues& values, const QString& fontName) {
    ensureRows(rows);
    for (int i = kLookFontSizeRow; i < kLookRowCount; ++i) rows[i] = lookNumberText(values[i]);
    // Written after the numbers; row 1 gets the name rather than element 1 of `values`.
    rows[kLookFontNameRow] = fontName;
}

std::int32_t composeLookColour(LookValues& values, int k, int red, int green, int blue) {
    const std::int32_t number = colourNumber(red, green, blue);
    values[lookColourRow(k)] = number;
    values[lookPartRow(k, 0)] = red;
    values[lookPartRow(k, 1)] = green;
    values[lookPartRow(k, 2)] = blue;
    return number;
}

QString colourCodeText(std::int32_t number) {
    // For 197121 this gives the caption text followed by " 197121 /H30201". A negative number is
    // shown through its unsigned 32-bit form in hexadecimal.
    return QStringLiteral("Цвят в 10/16-тичен код =") + numberText(static_cast<long long>(number)) +
           QStringLiteral(" /H") +
           QString::number(static_cast<std::uint32_t>(number), 16).toUpper();
}

}  // namespace core
