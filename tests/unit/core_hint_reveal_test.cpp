#include <gtest/gtest.h>

#include "engine/core/hint_reveal.h"

namespace {

TEST(HintReveal, TheHintRemovesAFixedWrongOption) {
    const struct {
        int slot, options, correct, removed;
    } cases[] = {
        {5, 4, 2, 1},   // 5 mod 4
        {6, 4, 2, 3},   // the remainder is the correct position: the next one
        {8, 4, 1, 4},   // remainder 0: the last option
        {8, 4, 4, 1},   // the last is correct: wraps to 1
        {70, 6, 4, 5},  // 70 mod 6 = 4 is correct
        {3, 2, 1, 2},  {3, 2, 2, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::hintRemovedOption(c.slot, c.options, c.correct), c.removed)
            << c.slot << " " << c.options << " " << c.correct;
    }
    // Never the correct option, always a shown one.
    for (int options = 2; options <= 6; ++options) {
        for (int correct = 1; correct <= options; ++correct) {
            for (int slot = 1; slot <= 70; ++slot) {
                const int removed = core::hintRemovedOption(slot, options, correct);
                ASSERT_NE(removed, correct) << slot << " " << options;
                ASSERT_GE(removed, 1);
                ASSERT_LE(removed, options);
            }
        }
    }
}

TEST(HintReveal, TheExplanationTextPutsEveryParagraphAfterCrLf) {
    const struct {
        QStringList rows;
        QString text;
    } cases[] = {
        {{QStringLiteral("помощ"), QStringLiteral("Първо."), QStringLiteral("Второ.")},
         QStringLiteral("\r\nПърво.\r\nВторо.")},
        {{QStringLiteral("помощ"), QString(), QStringLiteral(" Трето")},
         QStringLiteral("\r\n\r\n Трето")},
        {{QStringLiteral("само помощ")}, QString()},  // empty, not the single blank
        {{}, QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(core::explanationText(c.rows), c.text) << c.rows.size();
}

TEST(HintReveal, TheExplanationPictureWinsOverTheQuestionPicture) {
    const struct {
        double question, explanation;
        int mode;
    } cases[] = {
        {0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 2}, {-1, 0, 0}, {0, 0.5, 2}, {2, -3, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::explanationPictureMode(c.question, c.explanation), c.mode)
            << c.question << " " << c.explanation;
    }
}

TEST(HintReveal, TheRevealEffectOfASlot) {
    const struct {
        int stride, offset, slot, count, effect;
    } cases[] = {
        {7, 3, 4, 30, 1},      // 31 mod 30
        {7, 3, 9, 30, 6},      // 66 mod 30
        {7, 3, 21, 30, 30},    // 150 mod 30 = 0
        {1, 0, 1, 30, 1},      // the plain order
        {1, 255, 70, 30, 25},  // a late start question: 325 mod 30
        {29, 29, 70, 30, 19},  // the largest drawn values: 2059 mod 30
        {13, 5, 12, 1, 1},     // a single effect
        {13, 5, 12, 0, 1},     // no effects (never in valid content) counts as one
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::revealEffectOf(
                      static_cast<std::uint8_t>(c.stride), static_cast<std::uint8_t>(c.offset),
                      static_cast<std::int16_t>(c.slot), static_cast<std::uint8_t>(c.count)),
                  c.effect)
            << c.stride << " " << c.offset << " " << c.slot;
    }
}

TEST(HintReveal, TileSizesComeFromTheSmallerBox) {
    const struct {
        double boxWidth, boxHeight, viewerWidth, viewerHeight;
        core::RevealTileSize size;
    } cases[] = {
        {8880, 6795, 3400, 3350, {340, 335}},      // larger than the viewer: the viewer's area
        {2700, 3050, 3400, 3350, {270, 305}},      // smaller: its own area
        {2825, 9000, 3400, 3350, {282, 335}},      // a strip of 5 twips is left to the normal view
        {2829.5, 3349.5, 3400, 3350, {283, 335}},  // rounded half to even before the division
        {3400, 3350, 2000.5, 1990.5, {200, 199}},  // a resized viewer: 2000, 1990
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::revealTileSize(c.boxWidth, c.boxHeight, c.viewerWidth, c.viewerHeight),
                  c.size)
            << c.boxWidth << " x " << c.boxHeight;
    }
    const core::RevealTileSize size{340, 335};
    EXPECT_EQ(core::revealTileSource(size, 0), QRect(0, 0, 340, 335));
    EXPECT_EQ(core::revealTileSource(size, 9), QRect(3060, 0, 340, 335));
    EXPECT_EQ(core::revealTileSource(size, 57), QRect(2380, 1675, 340, 335));
    EXPECT_EQ(core::revealTileSource(size, 99), QRect(3060, 3015, 340, 335));
}

// The interval over whole reveals, as the tick changes it: I0 + 2n before step n up to 51, then
// I0 + 204 - 2n; a reveal leaves it 2 ms longer than it found it.
TEST(HintReveal, TheRevealIntervalRisesFallsAndCarriesOver) {
    std::int32_t interval = 0;
    for (int reveal = 0; reveal < 3; ++reveal) {
        const std::int32_t start = interval;
        long long waited = 0;
        for (int newStep = 1; newStep <= 101; ++newStep) {
            interval = core::nextRevealInterval(interval, newStep);
            if (newStep <= 100) {
                const int expected =
                    newStep <= 51 ? start + 2 * newStep : start + 204 - 2 * newStep;
                ASSERT_EQ(interval, expected) << "step " << newStep;
                waited += interval;
            }
        }
        EXPECT_EQ(interval, start + 2);
        EXPECT_EQ(waited, 5200 + 200 * reveal);
    }
}

}  // namespace
