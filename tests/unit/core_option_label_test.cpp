/*
 * Checks the five-character label placed before each answer option, for a style number and a
 * position from 1 to 6. The label is a blank, then the marker, then padding out to five
 * characters.
 */
#include <gtest/gtest.h>

#include "engine/core/option_label.h"

namespace {

// Style 0 is all blanks, 1 and 2 are fixed marks, 3 and 4 digits, 5 and 6 Latin letters, 7 and 8
// Cyrillic letters, and 9 and 10 Roman numerals. Long numerals such as III fill the width with no
// trailing blank.
TEST(OptionLabel, EveryStyleAtSeveralPositions) {
    const struct {
        std::int16_t style;
        std::uint8_t position;
        const char* label;  // UTF-8
    } cases[] = {
        {0, 1, "     "},  {0, 6, "     "}, {1, 2, " -   "}, {2, 5, " *   "},  {3, 1, " 1.  "},
        {3, 6, " 6.  "},  {4, 3, " 3)  "}, {5, 1, " A.  "}, {5, 6, " F.  "},  {6, 2, " b)  "},
        {6, 6, " f)  "},  {7, 1, " А.  "}, {7, 2, " Б.  "}, {7, 3, " В.  "},  {7, 4, " Г.  "},
        {7, 6, " Е.  "},  {8, 1, " а)  "}, {8, 5, " д)  "}, {8, 6, " е)  "},  {9, 1, " I.  "},
        {9, 3, " III."},  {9, 4, " IV. "}, {9, 6, " VI. "}, {10, 2, " ii) "}, {10, 3, " iii)"},
        {10, 5, " v)  "},
    };
    for (const auto& c : cases) {
        const QString label = core::formatOptionLabel(c.style, c.position);
        EXPECT_EQ(label, QString::fromUtf8(c.label))
            << "style " << c.style << " position " << int(c.position) << ": '"
            << label.toStdString() << "'";
        EXPECT_EQ(label.size(), 5);
    }
}

TEST(OptionLabel, CyrillicLettersAreTheCapitalAndSmallBlocks) {
    EXPECT_EQ(core::formatOptionLabel(7, 1)[1], QChar(0x0410));
    EXPECT_EQ(core::formatOptionLabel(8, 1)[1], QChar(0x0430));
}

// Styles outside 0 to 10 still give five characters, all of them NUL.
TEST(OptionLabel, AnyOtherStyleGivesFiveNulCharacters) {
    for (std::int16_t style : {11, -1, 100, -32768, 32767}) {
        const QString label = core::formatOptionLabel(style, 2);
        EXPECT_EQ(label, QString(5, QChar(0))) << style;
    }
}

}  // namespace
