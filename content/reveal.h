// The reveal orders: which tile of the 10 x 10 grid laid over an explanation picture a step of
// the reveal draws.
#pragma once

#include "content/bank.h"

namespace content {

constexpr int kRevealGrid = 10;                          // tiles per row and per column
constexpr int kRevealTiles = kRevealGrid * kRevealGrid;  // tile i: row i / 10, column i % 10

// The number of reveal effects: row 0 of the effect-count list (reveal-order list 0), read
// leniently; the rows after it are notes.
double readRevealEffectCount(const Bank& bank);

// The tile drawn at step (1..100) of reveal effect (1..count): the index of the row among rows
// 0..99 of the effect's order that reads (leniently) as the step. The description in row 100 is
// never searched. No matching row gives tile 0; several give the last of them.
int revealTile(const Bank& bank, int effect, int step);

}  // namespace content
