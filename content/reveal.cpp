#include "reveal.h"

namespace content {

double readRevealEffectCount(const Bank& bank) {
    return readLenient(bank.row(List::RevealOrder, 0, 0));
}

int revealTile(const Bank& bank, int effect, int step) {
    // A plain scan of the hundred rows: cheap enough for one call per reveal tick, and it keeps
    // the look-up's answer for invalid orders (none or several matches) without a cache.
    int tile = 0;
    for (int i = 0; i < kRevealTiles; ++i) {
        if (readLenient(bank.row(List::RevealOrder, effect, i)) == step) tile = i;
    }
    return tile;
}

}  // namespace content
