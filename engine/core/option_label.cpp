/*
 * Builds the five-character label for an answer position in one of eleven styles. A switch picks
 * the mark: a blank, a dash, a star, a digit, a Latin or Cyrillic letter, or an upper- or
 * lower-case Roman numeral. The result is then padded or cut to five characters.
 */
#include "engine/core/option_label.h"

namespace core {

namespace {

constexpr int kLabelLength = 5;

const char16_t* const kUpperRoman[] = {u"I.  ", u"II. ", u"III.", u"IV. ", u"V.  ", u"VI. "};
const char16_t* const kLowerRoman[] = {u"i)  ", u"ii) ", u"iii)", u"iv) ", u"v)  ", u"vi) "};

// A letter of the windows-1251 Cyrillic block (codes 192..255 are А..я in Unicode order).
QChar cyrillicLetter(int cp1251Code) {
    // Codes outside 192..255 give a blank; in style 7, position 0 gives code 191 and so a blank.
    if (cp1251Code >= 192 && cp1251Code <= 255) return QChar(0x0410 + (cp1251Code - 192));
    return QLatin1Char(' ');
}

QString piece(const QString& mark, const char* after) {
    return QStringLiteral(" ") + mark + QLatin1String(after);
}

QString roman(const char16_t* const table[], int position) {
    // Positions outside 1..6 give a single blank, which the final step pads to five blanks.
    if (position < 1 || position > 6) return QStringLiteral(" ");
    return QStringLiteral(" ") + QString::fromUtf16(table[position - 1]);
}

}  // namespace

QString formatOptionLabel(std::int16_t style, std::uint8_t position) {
    const int i = position;
    QString label;
    switch (style) {
        case 0:
            label = QStringLiteral(" ");
            break;
        case 1:
            label = QStringLiteral(" - ");
            break;
        case 2:
            label = QStringLiteral(" * ");
            break;
        case 3:
            label = piece(QString::number(i), ". ");
            break;
        case 4:
            label = piece(QString::number(i), ") ");
            break;
        case 5:
            // Position 1 gives 'A', so the label becomes " A. ".
            label = piece(QChar(64 + i), ". ");
            break;
        case 6:
            label = piece(QChar(96 + i), ") ");
            break;
        case 7:
            // Position 1 gives code 192, the first letter of the Cyrillic capital block at U+0410.
            label = piece(cyrillicLetter(191 + i), ". ");
            break;
        case 8:
            // Position 1 gives code 224, which maps to U+0430, the lower-case form.
            label = piece(cyrillicLetter(223 + i), ") ");
            break;
        case 9:
            label = roman(kUpperRoman, i);
            break;
        case 10:
            label = roman(kLowerRoman, i);
            break;
        default:
            // Returned directly, bypassing the padding below.
            return QString(kLabelLength, QChar(0));
    }
    // Short labels are padded with blanks (" - " becomes " -   "); longer ones are cut, so
    // position 100 in style 3 gives " 100.".
    return label.leftJustified(kLabelLength, QLatin1Char(' '), true);
}

}  // namespace core
