/*
 * Checks the look-settings helpers that pack a red, green and blue triple into one integer, print
 * and read that integer as decimal row text, and split it back into bytes. A colour owns four
 * consecutive rows in the string list: number, red, green, blue. The editor copies rows 2 to 18
 * into a LookValues array and writes them back, putting the selected font name in row 1. The tests
 * also pin how odd or oversized row text is read and how a colour code is shown in decimal and
 * hexadecimal.
 */
#include <gtest/gtest.h>

#include "engine/core/look_settings.h"

namespace {

using core::LookValues;

// The number is red plus green times 256 plus blue times 65536. For the question box, 18 + 70*256
// + 30*65536 = 18 + 17920 + 1966080 = 1984018. Each case checks both directions, through integers,
// QColor and decimal text.
TEST(LookSettings, ColourNumbersAndTheirParts) {
    const struct {
        int red, green, blue;
        std::int32_t number;
        const char* text;
    } cases[] = {
        {65, 0, 0, 65, "65"},                   // the window's design background
        {18, 70, 30, 1984018, "1984018"},       // the question box's background
        {201, 206, 206, 13553353, "13553353"},  // its text colour
        {65, 128, 0, 32833, "32833"},           // the buttons
        {0, 0, 0, 0, "0"},
        {255, 255, 255, 16777215, "16777215"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(core::colourNumber(c.red, c.green, c.blue), c.number);
        EXPECT_EQ(core::colourNumber(QColor(c.red, c.green, c.blue)), c.number);
        EXPECT_EQ(core::lookNumberText(c.number), QString::fromLatin1(c.text));
        EXPECT_EQ(core::readLookNumber(QString::fromLatin1(c.text)), c.number);
        EXPECT_EQ(core::colourFromNumber(c.number), QColor(c.red, c.green, c.blue));
        // colourPart takes byte 0, 1 or 2 of the number, so 32833 gives 65, 128 and 0.
        EXPECT_EQ(core::colourPart(c.number, 0), c.red);
        EXPECT_EQ(core::colourPart(c.number, 1), c.green);
        EXPECT_EQ(core::colourPart(c.number, 2), c.blue);
    }
    // A value with the high byte set is signed decimal text; its parts are still bytes 0..2.
    const std::int32_t system = static_cast<std::int32_t>(0x8000000Fu);
    // The text is the signed 32-bit value, so reading it back restores the same bits.
    // colourFromNumber ignores the top byte and keeps 15 as red.
    EXPECT_EQ(core::lookNumberText(system), QStringLiteral("-2147483633"));
    EXPECT_EQ(core::readLookNumber(QStringLiteral("-2147483633")), system);
    EXPECT_EQ(core::colourFromNumber(system), QColor(15, 0, 0));
}

// storeLookColour first grows a short list with empty rows up to kLookRowCount. It then writes the
// number and its three parts into the colour's four rows: rows 7 to 10 for the text background,
// rows 15 to 18 for the buttons.
TEST(LookSettings, StoringAColourWritesItsFourRows) {
    QStringList rows{QString(), QString(), QStringLiteral("12")};  // shorter than 19 rows
    core::storeLookColour(rows, core::TextBackColour, 1984018);
    core::storeLookColour(rows, core::ButtonColour, 32833);
    ASSERT_EQ(rows.size(), core::kLookRowCount);
    EXPECT_EQ(rows.mid(7, 4), (QStringList{"1984018", "18", "70", "30"}));
    EXPECT_EQ(rows.mid(15, 4), (QStringList{"32833", "65", "128", "0"}));
    // Rows that existed before and belong to no written colour keep their text.
    EXPECT_EQ(rows[2], QStringLiteral("12"));
    EXPECT_TRUE(rows[3].isEmpty()) << "other colours' rows are left alone";
}

// Empty text reads as 0, a fraction is cut to its whole part (2.5 gives 2), and a value past the
// 32-bit range is held at 2147483647. readLookSize goes through single precision, so 9.1 comes
// back as the float nearest 9.1, not the double.
TEST(LookSettings, ReadingRows) {
    EXPECT_EQ(core::readLookNumber(QString()), 0);
    EXPECT_EQ(core::readLookNumber(QStringLiteral("-7")), -7);
    EXPECT_EQ(core::readLookNumber(QStringLiteral("2.5")), 2);
    EXPECT_EQ(core::readLookNumber(QStringLiteral("99999999999")), 2147483647);
    EXPECT_EQ(core::readLookSize(QStringLiteral("12")), 12.0);
    EXPECT_EQ(core::readLookSize(QStringLiteral("9.1")), static_cast<double>(9.1f));
}

// The list has 21 rows, so rows 19 and 20 lie beyond the copied range and must come back
// untouched.
TEST(LookSettings, EditorCopyRoundTripsRows2To18AndSetsTheFontName) {
    QStringList rows;
    for (int i = 0; i < 21; ++i) rows.append(QString::number(i * 10));
    rows[0] = QStringLiteral("reserved");
    rows[19] = QStringLiteral("Liberation Serif");
    rows[20] = QStringLiteral("Liberation Sans");
    const QStringList before = rows;

    // Only elements 2 to 18 take row numbers; element 0 and the font-name element 1 stay 0.
    const LookValues values = core::lookValuesFromRows(rows);
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 0) << "row 1 is a font name, not a number";
    for (int i = 2; i <= 18; ++i) EXPECT_EQ(values[i], i * 10) << i;

    // Saving writes the values back as the same decimal text and replaces only row 1, with the
    // given font name.
    core::saveLookValues(rows, values, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(rows[1], QStringLiteral("Liberation Sans"));
    for (int i = 0; i < rows.size(); ++i) {
        if (i != 1) {
            EXPECT_EQ(rows[i], before[i]) << i;
        }
    }
    core::saveLookValues(rows, values, QString());
    EXPECT_EQ(rows[1], QString()) << "no selected font keeps the boxes' own fonts";
}

// Filling with -1 shows that composing the text colour writes only elements 11 to 14: 128 +
// 128*256 + 128*65536 = 8421504, followed by the three parts.
TEST(LookSettings, ComposingAColourTouchesOnlyItsOwnElements) {
    LookValues values{};
    values.fill(-1);
    EXPECT_EQ(core::composeLookColour(values, core::TextColour, 128, 128, 128), 8421504);
    for (int i = 0; i < core::kLookRowCount; ++i) {
        const bool own = i >= 11 && i <= 14;
        if (!own) {
            EXPECT_EQ(values[i], -1) << i;
        }
    }
    EXPECT_EQ(values[11], 8421504);
    EXPECT_EQ(values[12], 128);
    EXPECT_EQ(values[13], 128);
    EXPECT_EQ(values[14], 128);
}

// The code text shows the number in decimal, then after /H in upper-case hexadecimal with no
// leading zeros, so 65 shows as 41 and 0 as 0.
TEST(LookSettings, ColourCodeText) {
    EXPECT_EQ(core::colourCodeText(8421504),
              QStringLiteral("Цвят в 10/16-тичен код = 8421504 /H808080"));
    EXPECT_EQ(core::colourCodeText(65), QStringLiteral("Цвят в 10/16-тичен код = 65 /H41"));
    EXPECT_EQ(core::colourCodeText(0), QStringLiteral("Цвят в 10/16-тичен код = 0 /H0"));
    EXPECT_EQ(core::colourCodeText(16777215),
              QStringLiteral("Цвят в 10/16-тичен код = 16777215 /HFFFFFF"));
}

}  // namespace
