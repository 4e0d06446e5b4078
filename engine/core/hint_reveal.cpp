/*
 * Pure helpers for hints and the picture reveal. They pick which option a hint removes, join
 * explanation rows, choose the explanation picture mode, pick a reveal effect number, cut a
 * picture into a 10 x 10 grid of tiles and step the reveal interval.
 */
#include "engine/core/hint_reveal.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace core {

namespace {
constexpr int kGrid = 10;
constexpr std::int32_t kTurningStep = 52;
constexpr std::int32_t kIntervalStep = 2;
}  // namespace

int hintRemovedOption(int slot, int optionCount, int correctPosition) {
    if (optionCount < 1) return 0;
    // With 4 options, slot 7 gives 3, or 4 when 3 is correct. Slot 8 gives 0, read as 4; if 4 is
    // correct it becomes 5 and wraps to 1.
    int b = slot % optionCount;
    if (b == 0) b = optionCount;
    if (b == correctPosition) ++b;
    if (b > optionCount) b = 1;
    return b;
}

QString explanationText(const QStringList& rows) {
    QString text;
    // Row 0 is skipped and each later row is prefixed with CRLF, so the text starts with CRLF. A
    // single row gives an empty text.
    for (qsizetype r = 1; r < rows.size(); ++r) text += QStringLiteral("\r\n") + rows.at(r);
    return text;
}

std::uint8_t explanationPictureMode(double questionFlag, double explanationFlag) {
    std::uint8_t mode = 0;
    if (questionFlag > 0) mode = 1;
    // Checked last, so the explanation flag wins over the question flag.
    if (explanationFlag > 0) mode = 2;
    return mode;
}

std::int16_t revealEffectOf(std::uint8_t stride, std::uint8_t offset, std::int16_t slot,
                            std::uint8_t effectCount) {
    // Raising the count to at least 1 avoids a division by zero. With stride 3, slot 5, offset 2
    // and count 4: 15 + 2 = 17, and 17 % 4 = 1.
    const std::int16_t count = std::max<std::int16_t>(effectCount, 1);
    const std::int16_t product = wrap16(static_cast<long long>(stride) * slot);
    const std::int16_t sum = wrap16(static_cast<long long>(product) + offset);
    std::int16_t effect = static_cast<std::int16_t>(sum % count);
    if (effect == 0) effect = count;
    return effect;
}

RevealTileSize revealTileSize(double boxOuterWidth, double boxOuterHeight, double viewerOuterWidth,
                              double viewerOuterHeight) {
    const double w = roundHalfEven(std::min(boxOuterWidth, viewerOuterWidth));
    const double h = roundHalfEven(std::min(boxOuterHeight, viewerOuterHeight));
    // A box of 405 x 300 gives tiles of 40 x 30; the integer division drops the 5-pixel rest.
    return RevealTileSize{static_cast<int>(w) / kGrid, static_cast<int>(h) / kGrid};
}

QRect revealTileSource(const RevealTileSize& size, int tile) {
    // Tile 23 is column 3, row 2.
    const int column = tile % kGrid;
    const int row = tile / kGrid;
    return QRect(size.width * column, size.height * row, size.width, size.height);
}

std::int32_t nextRevealInterval(std::int32_t interval, std::int32_t newStep) {
    // Below step 52 the interval grows by 2; from step 52 on it shrinks by 2.
    return newStep < kTurningStep ? interval + kIntervalStep : interval - kIntervalStep;
}

}  // namespace core
