// The read rules for numbers in the bank and the registration choices built by rule.
#include <gtest/gtest.h>

#include <QStringList>
#include <optional>

#include "content/bank.h"

namespace {

// One lenient-read case: the text and the number it must give.
struct LenientCase {
    const char* text;
    double value;
};

// Blanks, tabs and line feeds are skipped anywhere, so "3 0" and "\t1\n2" give 30 and 12. A sign
// and one decimal point are taken, and reading stops at the first other character: "7-3" gives 7,
// "1.2.3" gives 1.2 and "1e5" gives 1. Text that does not begin with a number, such as "x30" or
// "--3", gives 0.
TEST(ContentReadRules, LenientReadTakesTheLeadingNumber) {
    const LenientCase cases[] = {
        {"30", 30},  {"", 0},      {"   ", 0},       {"abc", 0},     {"4.5", 4.5},
        {" 30", 30}, {"30 ", 30},  {"3 0", 30},      {"\t1\n2", 12}, {"12abc", 12},
        {"-7", -7},  {"+7", 7},    {"- 7", -7},      {"7-3", 7},     {"1.2.3", 1.2},
        {".5", 0.5}, {"5.", 5},    {"-", 0},         {".", 0},       {"-0", 0},
        {"1e5", 1},  {"0030", 30}, {"30 notes", 30}, {"x30", 0},     {"--3", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(content::readLenient(QString::fromUtf8(c.text)), c.value)
            << '"' << c.text << '"';
    }
}

struct StrictCase {
    const char* text;
    std::optional<double> value;
};

// Blanks and tabs may surround the number. Between them there must be only an optional sign and
// digits, with any decimal point having digits on both sides; otherwise the result is empty, as
// for "1.", ".5", "1 2" and "1e3".
TEST(ContentReadRules, StrictReadWantsTheWholeTextToBeANumber) {
    const StrictCase cases[] = {
        {"1", 1},
        {"4", 4},
        {" 1 ", 1},
        {"\t2\t", 2},
        {"-3", -3},
        {"+3", 3},
        {"2.5", 2.5},
        {"007", 7},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"a", std::nullopt},
        {"1a", std::nullopt},
        {"1 2", std::nullopt},
        {"1.", std::nullopt},
        {".5", std::nullopt},
        {"- 1", std::nullopt},
        {"1e3", std::nullopt},
        {"1,5", std::nullopt},
        {"١", std::nullopt} /* Arabic digit */,
    };
    for (const auto& c : cases) {
        EXPECT_EQ(content::readStrict(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
    }
}

// Thirty choices, the numbers 1..30 padded on the left to two characters: index 8 is " 9" and
// index 9 is "10".
TEST(ContentReadRules, ClassNumberChoicesAreRightAlignedInTwoCharacters) {
    const QStringList choices = content::classNumberChoices();
    ASSERT_EQ(choices.size(), 30);
    EXPECT_EQ(choices.first(), QStringLiteral(" 1"));
    EXPECT_EQ(choices[8], QStringLiteral(" 9"));
    EXPECT_EQ(choices[9], QStringLiteral("10"));
    EXPECT_EQ(choices.last(), QStringLiteral("30"));
}

// Four grades, 9 to 12, each with the six letters а..е give 24 choices of three characters; index
// 6 is the first of grade 10.
TEST(ContentReadRules, ClassChoicesRunThroughGradesAndCyrillicLetters) {
    const QStringList choices = content::classChoices();
    ASSERT_EQ(choices.size(), 24);
    EXPECT_EQ(choices.first(), QStringLiteral(" 9а"));
    EXPECT_EQ(choices[1], QStringLiteral(" 9б"));
    EXPECT_EQ(choices[5], QStringLiteral(" 9е"));
    EXPECT_EQ(choices[6], QStringLiteral("10а"));
    EXPECT_EQ(choices.last(), QStringLiteral("12е"));
    for (const QString& choice : choices) {
        EXPECT_EQ(choice.size(), 3) << choice.toStdString();
        // 0x0430 is Cyrillic small а; a Latin a, 0x61, falls below it.
        EXPECT_GE(choice.back().unicode(), 0x0430) << "a Cyrillic letter, not a Latin one";
    }
}

}  // namespace
