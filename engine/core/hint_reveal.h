// The rules behind "?" (the elimination hint), "Обясни" (the explanation) and the tile-by-tile
// reveal of an explanation picture.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace core {

// The option position the hint removes: slot mod optionCount (0 -> optionCount), moved one on
// (wrapping to 1) when it is the correct position. Depends on nothing else, so a question always
// loses the same option.
int hintRemovedOption(int slot, int optionCount, int correctPosition);

// The explanation's text from the slot's explanation list (row 0 the general help, rows 1.. the
// paragraphs): "" and then, for every paragraph, CR LF and the paragraph. No paragraphs: "".
QString explanationText(const QStringList& rows);

// The picture the explanation shows, from the slot's two flags read as numbers: 0 none (the
// viewer hidden), 1 the question picture stays, 2 the explanation picture (wins when both).
std::uint8_t explanationPictureMode(double questionFlag, double explanationFlag);

// The reveal effect of a slot: (stride * slot + offset) mod effectCount in signed 16-bit
// arithmetic, 0 -> effectCount. An effect count below 1 (never in valid content) counts as 1.
std::int16_t revealEffectOf(std::uint8_t stride, std::uint8_t offset, std::int16_t slot,
                            std::uint8_t effectCount);

// The size of one tile of the 10 x 10 reveal grid, in twips: the smaller of the explanation
// box's and the viewer's outer size on each axis, rounded half to even, divided by 10 (the
// remainder dropped).
struct RevealTileSize {
    int width = 0;
    int height = 0;

    bool operator==(const RevealTileSize&) const = default;
};
RevealTileSize revealTileSize(double boxOuterWidth, double boxOuterHeight, double viewerOuterWidth,
                              double viewerOuterHeight);

// The rectangle of tile i (0..99, column i mod 10, row i div 10) in the picture, in twips. The
// viewer draws it at the same place shifted by the scroll bars' width and height.
QRect revealTileSource(const RevealTileSize& size, int tile);

// The reveal timer's interval after a tick that advanced the step to newStep: 2 ms longer while
// newStep is below 52, 2 ms shorter from then on. Never reset between reveals.
std::int32_t nextRevealInterval(std::int32_t interval, std::int32_t newStep);

}  // namespace core
