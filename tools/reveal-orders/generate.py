#!/usr/bin/env python3
"""Writes the reveal orders of the built-in test into content/bank/reveal/.

    tools/reveal-orders/generate.py [OUT_DIR] [--show]

OUT_DIR defaults to content/bank/reveal next to this script's repository. --show prints every
effect as a 10 x 10 grid of steps (and the figure's tiles as '#') for a visual check.

The files are committed; the build never runs this script. Tile i lies in row i // 10 (0 = top)
and column i % 10 (0 = left); a reveal order lists, for every tile, the step 1..100 at which it
is drawn. Effects 1 and 5 are fixed grids, the rule effects are computed from their rules, and the
drawn effects are figures: their tiles first, in drawing order, then the rest of the grid.
"""

import math
import os
import sys

N = 10
EFFECT_COUNT = 30


def tile(r, c):
    return r * N + c


class Order:
    """Collects tiles in drawing order; a tile already drawn is skipped."""

    def __init__(self):
        self.tiles = []
        self.used = set()
        self.figure = 0  # how many tiles belong to the figure (for --show)

    def add(self, r, c):
        assert 0 <= r < N and 0 <= c < N, (r, c)
        t = tile(r, c)
        if t not in self.used:
            self.used.add(t)
            self.tiles.append(t)

    def add_all(self, places):
        for r, c in places:
            self.add(r, c)

    def end_figure(self):
        self.figure = len(self.tiles)

    def rest(self, key=None):
        """Appends every tile not drawn yet, row by row or sorted by key(r, c)."""
        left = [(t // N, t % N) for t in range(N * N) if t not in self.used]
        if key is not None:
            left.sort(key=lambda p: key(*p))
        self.add_all(left)

    def steps(self):
        assert len(self.tiles) == N * N, len(self.tiles)
        steps = [0] * (N * N)
        for step, t in enumerate(self.tiles, start=1):
            steps[t] = step
        return steps


def line(r0, c0, r1, c1):
    """Tiles of a straight (horizontal, vertical or diagonal) line, both ends included."""
    dr = (r1 > r0) - (r1 < r0)
    dc = (c1 > c0) - (c1 < c0)
    count = max(abs(r1 - r0), abs(c1 - c0))
    assert dr == 0 or dc == 0 or abs(r1 - r0) == abs(c1 - c0)
    return [(r0 + k * dr, c0 + k * dc) for k in range(count + 1)]


def ring(k):
    """Ring k (0 = outermost) clockwise from its top-left corner."""
    lo, hi = k, N - 1 - k
    if lo == hi - 1:
        return [(lo, lo), (lo, hi), (hi, hi), (hi, lo)]
    return (line(lo, lo, lo, hi) + line(lo + 1, hi, hi, hi) + line(hi, hi - 1, hi, lo) +
            line(hi - 1, lo, lo + 1, lo))


def ring_of(r, c):
    return min(r, c, N - 1 - r, N - 1 - c)


def clockwise(places, start):
    """Sorts places clockwise around the grid's centre, beginning with start."""
    def angle(p):
        r, c = p
        return math.atan2(c - 4.5, -(r - 4.5)) % (2 * math.pi)

    a0 = angle(start)
    return sorted(places, key=lambda p: (angle(p) - a0) % (2 * math.pi))


def quadrant_pattern():
    q = []
    for m in range(5):
        q += [(i, m) for i in range(m + 1)]
        q += [(m, j) for j in range(m - 1, -1, -1)]
    return q


def grid_order(grid):
    o = Order()
    by_step = sorted((grid[r][c], r, c) for r in range(N) for c in range(N))
    for _, r, c in by_step:
        o.add(r, c)
    return o


# Effect 1: the hourglass.
GRID_1 = [
    [1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
    [61, 11, 12, 13, 14, 15, 16, 17, 18, 93],
    [62, 69, 19, 20, 21, 22, 23, 24, 87, 94],
    [63, 70, 75, 25, 26, 27, 28, 83, 88, 95],
    [64, 71, 76, 79, 29, 30, 81, 84, 89, 96],
    [65, 72, 77, 80, 31, 32, 82, 85, 90, 97],
    [66, 73, 78, 33, 34, 35, 36, 86, 91, 98],
    [67, 74, 37, 38, 39, 40, 41, 42, 92, 99],
    [68, 43, 44, 45, 46, 47, 48, 49, 50, 100],
    [51, 52, 53, 54, 55, 56, 57, 58, 59, 60],
]

# Effect 5: the letter Ш.
GRID_5 = [
    [100, 99, 98, 97, 96, 95, 94, 93, 92, 91],
    [57, 58, 59, 72, 73, 74, 75, 88, 89, 90],
    [1, 2, 60, 71, 3, 4, 76, 87, 5, 6],
    [7, 8, 61, 70, 9, 10, 77, 86, 11, 12],
    [13, 14, 62, 69, 15, 16, 78, 85, 17, 18],
    [19, 20, 63, 68, 21, 22, 79, 84, 23, 24],
    [25, 26, 64, 67, 27, 28, 80, 83, 29, 30],
    [31, 32, 65, 66, 33, 34, 81, 82, 35, 36],
    [46, 45, 44, 43, 42, 41, 40, 39, 38, 37],
    [47, 48, 49, 50, 51, 52, 53, 54, 55, 56],
]


def effect_1():
    return grid_order(GRID_1)


def effect_2():
    o = Order()
    o.add_all(line(0, 0, 0, 9))
    for r in range(1, 5):
        o.add_all([(r, c) for c in range(r, 10 - r)])
    for c in range(9, 4, -1):
        o.add_all([(r, c) for r in range(10 - c, c + 1)])
    for r in range(9, 4, -1):
        o.add_all([(r, c) for c in range(9 - r, r)])
    for c in range(0, 4):
        o.add_all([(r, c) for r in range(c + 1, 9 - c)])
    return o


def effect_3():
    o = Order()
    q = quadrant_pattern()
    o.add_all([(a, b) for a, b in q])
    o.add_all([(a, 9 - b) for a, b in q])
    o.add_all([(9 - b, 9 - a) for a, b in q])
    o.add_all([(9 - b, a) for a, b in q])
    return o


def effect_4():
    o = Order()
    q = quadrant_pattern()
    o.add_all([(4 - b, 4 - a) for a, b in q])
    o.add_all([(5 + a, 5 + b) for a, b in q])
    o.add_all([(5 + a, 4 - b) for a, b in q])
    o.add_all([(4 - b, 5 + a) for a, b in q])
    return o


def effect_5():
    return grid_order(GRID_5)


def effect_6():
    # Two arrows along rows 4 and 5 pointing at each other: the shafts grow towards the middle,
    # then the barbs open from the tips; then the rows outwards from the middle.
    o = Order()
    for k in range(4):
        o.add_all([(4, k), (5, k), (4, 9 - k), (5, 9 - k)])
    for k in (1, 2):
        o.add_all([(4 - k, 3 - k), (5 + k, 3 - k), (4 - k, 6 + k), (5 + k, 6 + k)])
    o.end_figure()
    o.rest(lambda r, c: (abs(2 * r - 9), c))
    return o


def effect_7():
    # Four small crosses in the corners (top-left, top-right, bottom-right, bottom-left), each
    # drawn centre first; then a rhombus touching the four sides, clockwise from the top; then the
    # rest from the centre outwards.
    o = Order()
    for cr, cc in ((1, 1), (1, 8), (8, 8), (8, 1)):
        o.add_all([(cr, cc), (cr - 1, cc), (cr, cc + 1), (cr + 1, cc), (cr, cc - 1)])
    rhombus = [(r, c) for r in range(N) for c in range(N)
               if abs(2 * r - 9) + abs(2 * c - 9) == 10]
    o.add_all(clockwise(rhombus, (0, 4)))
    o.end_figure()
    o.rest(lambda r, c: (abs(2 * r - 9) + abs(2 * c - 9), r, c))
    return o


def effect_8():
    # The outline of each 5 x 5 quadrant begun at the centre of the grid (top-left, bottom-right,
    # top-right, bottom-left), then three bars filling each quadrant's inside.
    outline = line(4, 4, 0, 4) + line(0, 3, 0, 0) + line(1, 0, 4, 0) + line(4, 1, 4, 3)
    bars = [line(r, 1, r, 3) for r in (1, 2, 3)]
    maps = (lambda r, c: (r, c), lambda r, c: (9 - r, 9 - c), lambda r, c: (r, 9 - c),
            lambda r, c: (9 - r, c))
    o = Order()
    for m in maps:
        o.add_all([m(r, c) for r, c in outline])
    o.end_figure()
    for m in maps:
        for bar in bars:
            o.add_all([m(r, c) for r, c in bar])
    return o


def effect_9():
    # A fir tree: the trunk (columns 4 and 5) grows from the ground up, then three tiers of
    # branches from the lowest, each pair drawn outwards from the trunk; then the rest from the
    # trunk outwards.
    o = Order()
    for r in range(9, -1, -1):
        o.add_all([(r, 4), (r, 5)])
    for top, length in ((6, 4), (4, 4), (2, 3)):
        for k in range(length):
            o.add_all([(top - k, 3 - k), (top - k, 6 + k)])
    o.end_figure()
    o.rest(lambda r, c: (abs(2 * c - 9), r))
    return o


def effect_10():
    # A thick Σ written as by hand: the top serif, the top bar leftwards, the diagonal into the
    # middle and back out, the bottom bar rightwards and its serif; then the rest.
    o = Order()
    o.add(2, 8)
    for c in range(8, 0, -1):
        o.add_all([(0, c), (1, c)])
    o.add_all([(2, 2), (2, 3), (3, 3), (3, 4), (4, 4), (4, 5)])
    o.add_all([(5, 5), (5, 4), (6, 4), (6, 3), (7, 3), (7, 2)])
    for c in range(1, 9):
        o.add_all([(8, c), (9, c)])
    o.add(7, 8)
    o.end_figure()
    o.rest()
    return o


def effect_11():
    # ≥ on the left, ≤ on the right: each chevron from its top end through the point, then its
    # bar; then the rest.
    o = Order()
    o.add_all(line(0, 0, 3, 3) + line(4, 2, 6, 0) + line(8, 0, 8, 3))
    o.add_all(line(0, 9, 3, 6) + line(4, 7, 6, 9) + line(8, 9, 8, 6))
    o.end_figure()
    o.rest()
    return o


def effect_12():
    # The digit 3 (with its hooks), then the lower left side closes its bottom loop as in a 6,
    # then the upper left side closes the top loop to an 8; then the rest.
    o = Order()
    o.add(1, 2)
    o.add_all(line(0, 3, 0, 6) + line(1, 7, 3, 7) + line(4, 6, 4, 3))
    o.add_all(line(5, 7, 8, 7) + line(9, 6, 9, 3))
    o.add(8, 2)
    o.add_all(line(4, 2, 7, 2))
    o.add_all(line(3, 2, 2, 2))
    o.end_figure()
    o.rest()
    return o


def effect_13():
    # Four 3 x 3 squares, each from its centre (top-left, bottom-right, top-right, bottom-left),
    # then the bands between them from the middle outwards, the outer border last.
    o = Order()
    for cr, cc in ((2, 2), (7, 7), (2, 7), (7, 2)):
        o.add(cr, cc)
        o.add_all(clockwise([(cr + dr, cc + dc) for dr in (-1, 0, 1) for dc in (-1, 0, 1)
                             if (dr, dc) != (0, 0)], (cr - 1, cc - 1)))
    o.end_figure()
    bands = [(r, c) for r in range(1, 9) for c in range(1, 9) if r in (4, 5) or c in (4, 5)]
    bands.sort(key=lambda p: (max(abs(2 * p[0] - 9), abs(2 * p[1] - 9)), p))
    o.add_all(bands)
    o.add_all(ring(0))
    return o


def effect_14():
    # Nested square rings: the fourth from the outside, the second, the central 2 x 2 square,
    # the third, the outermost; each clockwise from its top-left corner.
    o = Order()
    for k in (3, 1, 4, 2, 0):
        o.add_all(ring(k))
    o.end_figure()
    return o


def effect_15():
    # Discs of a Hanoi tower seen as upright bars: the tallest (columns 4 and 5) first, then the
    # ever shorter pairs outwards, each bar from the ground up; then the two upper corners.
    o = Order()
    for k in range(5):
        height = 10 - 2 * k
        for c in (4 - k, 5 + k):
            o.add_all(line(9, c, 10 - height, c))
    o.end_figure()
    o.rest(lambda r, c: (-r, abs(2 * c - 9)))
    return o


def effect_16():
    # A goblet: the rim, both sides of the bowl down to its bottom, the stem downwards, the foot
    # from the middle outwards; then the rest.
    o = Order()
    o.add_all(line(0, 1, 0, 8))
    for k in range(4):
        o.add_all([(1 + k, 1 + k), (1 + k, 8 - k)])
    for r in range(5, 9):
        o.add_all([(r, 4), (r, 5)])
    for k in range(3):
        o.add_all([(9, 4 - k), (9, 5 + k)])
    o.end_figure()
    o.rest()
    return o


def effect_17():
    # A lyre: the two arms from their horns down to the base, the yoke, the strings, the stem and
    # the foot; then the rest.
    o = Order()
    left = [(0, 0), (1, 1), (2, 1), (3, 1), (4, 0), (5, 0), (6, 1), (7, 2)]
    for r, c in left:
        o.add_all([(r, c), (r, 9 - c)])
    o.add_all(line(7, 3, 7, 6))
    o.add_all(line(1, 2, 1, 7))
    for r in range(2, 7):
        o.add_all([(r, 3), (r, 6)])
    o.add_all([(8, 4), (8, 5)])
    o.add_all(line(9, 3, 9, 6))
    o.end_figure()
    o.rest()
    return o


def effect_18():
    # A mushroom: the cap from the top down with its spots left open, the stem from the cap down,
    # then the spots; then the rest.
    cap = line(0, 3, 0, 6) + line(1, 1, 1, 8) + line(2, 0, 2, 9) + line(3, 0, 3, 9)
    spots = [(1, 3), (2, 6), (3, 2), (2, 8)]
    o = Order()
    o.add_all([p for p in cap if p not in spots])
    for r in range(4, 9):
        o.add_all(line(r, 3, r, 6))
    o.add_all(line(9, 2, 9, 7))
    o.add_all(spots)
    o.end_figure()
    o.rest()
    return o


def effect_19():
    # A tower with battlements: the walls built from the ground up around the gate and the
    # window, the parapet, then the three merlons from left to right; then the rest.
    openings = [(8, 4), (8, 5), (9, 4), (9, 5), (5, 4), (5, 5)]
    o = Order()
    for r in range(9, 2, -1):
        o.add_all([p for p in line(r, 2, r, 7) if p not in openings])
    o.add_all(line(2, 1, 2, 8))
    for c0 in (1, 4, 7):
        o.add_all([(1, c0), (1, c0 + 1), (0, c0), (0, c0 + 1)])
    o.end_figure()
    o.rest()
    return o


def effect_20():
    # A trident: the shaft from the bottom up, the crossbar from the middle outwards, then the
    # middle prong and the two outer prongs upwards; then the rest.
    o = Order()
    for r in range(9, 4, -1):
        o.add_all([(r, 4), (r, 5)])
    for k in range(4):
        o.add_all([(4, 4 - k), (4, 5 + k)])
    for r in range(3, -1, -1):
        o.add_all([(r, 4), (r, 5)])
    for r in range(3, -1, -1):
        o.add_all([(r, 1), (r, 8)])
    o.end_figure()
    o.rest()
    return o


def diagonal_effect(dist, alternate):
    places = [(r, c) for r in range(N) for c in range(N)]

    def key(p):
        r, c = p
        d = dist(r, c)
        return (d, -r if alternate and d % 2 == 1 else r)

    o = Order()
    o.add_all(sorted(places, key=key))
    return o


def effect_21():
    return diagonal_effect(lambda r, c: r + (9 - c), False)


def effect_22():
    return diagonal_effect(lambda r, c: r + (9 - c), True)


def effect_23():
    return diagonal_effect(lambda r, c: (9 - r) + c, False)


def effect_24():
    return diagonal_effect(lambda r, c: (9 - r) + c, True)


def effect_25():
    o = Order()
    cells = [(r, c) for r in range(N) for c in range(N)]
    for k in range(9):
        o.add_all(sorted([p for p in cells if sum(p) == k], key=lambda p: p[1]))
        o.add_all(sorted([p for p in cells if sum(p) == 18 - k], key=lambda p: -p[1]))
    o.add_all(sorted([p for p in cells if sum(p) == 9], key=lambda p: p[1]))
    return o


def effect_26():
    o = Order()
    cells = [(r, c) for r in range(N) for c in range(N)]
    for k in range(9):
        o.add_all(sorted([(r, c) for r, c in cells if r + (9 - c) == k]))
        o.add_all(sorted([(r, c) for r, c in cells if (9 - r) + c == k]))
    o.add_all([(r, r) for r in range(N)])
    return o


def effect_27():
    def u(r, c):
        return abs(2 * r - 9) + abs(2 * c - 9)

    quadrants = (
        lambda r, c: r <= 4 and c <= 4,
        lambda r, c: r <= 4 and c >= 5,
        lambda r, c: r >= 5 and c >= 5,
        lambda r, c: r >= 5 and c <= 4,
    )
    cells = [(r, c) for r in range(N) for c in range(N)]
    o = Order()
    for value in (18, 16, 14, 12, 10):
        for inside in quadrants:
            o.add_all(sorted(p for p in cells if u(*p) == value and inside(*p)))
    for value in (8, 6, 4, 2):
        tiles = [p for p in cells if u(*p) == value]
        top = min(r for r, _ in tiles)
        start = min((p for p in tiles if p[0] == top), key=lambda p: p[1])
        o.add_all(clockwise(tiles, start))
    return o


def effect_28():
    o = Order()
    for j in range(5):
        o.add_all([(r, j) for r in range(0, 10 - j)])
        o.add_all([(9 - j, c) for c in range(j + 1, 9 - j)])
        o.add_all([(r, 9 - j) for r in range(9 - j, -1, -1)])
    return o


def effect_29():
    # The central 2 x 2 square, the four diagonals out to the corners, then the remaining tiles
    # ring by ring outwards.
    o = Order()
    o.add_all(ring(4))
    for k in range(1, 5):
        o.add_all([(4 - k, 4 - k), (4 - k, 5 + k), (5 + k, 5 + k), (5 + k, 4 - k)])
    o.end_figure()
    for k in (3, 2, 1, 0):
        o.add_all(ring(k))
    return o


def effect_30():
    # The middles of the four sides, clockwise from the top, growing inwards to a cross that
    # meets in the centre; then the rest ring by ring inwards.
    o = Order()
    for k in range(5):
        o.add_all([(k, 4), (k, 5), (4, 9 - k), (5, 9 - k), (9 - k, 5), (9 - k, 4), (5, k), (4, k)])
    o.end_figure()
    for k in range(5):
        o.add_all(ring(k))
    return o


DESCRIPTIONS = {
    1: "hourglass: the top row, the glass row by row downwards, then the two side triangles",
    2: "the top row, then the top, right, bottom and left triangles",
    3: "the four quadrants clockwise from the top-left, each grown from its outer corner",
    4: "quadrants top-left, bottom-right, bottom-left, top-right, each grown from the centre",
    5: "the letter Ш: its uprights, its base, the spaces between them, the top row last",
    6: "two horizontal arrows pointing at each other along the middle rows, then the rest",
    7: "four small crosses, then a rhombus, then the rest",
    8: "the outlines of the four quadrants begun at the centre, then bars inside them",
    9: "a tree: the trunk, then the branches, then the rest",
    10: "a thick letter Σ, then the rest",
    11: "the signs ≥ and ≤, then the rest",
    12: "the digit 3, completed to a 6 and then to an 8, then the rest",
    13: "four 3 x 3 squares from their centres, the bands between them, the border last",
    14: "nested square rings: fourth, second, the centre, third, outermost",
    15: "towers of Hanoi: upright bars of decreasing height, then the corners",
    16: "a cup on a stem, then the rest",
    17: "a lyre-shaped ornament, then the rest",
    18: "a mushroom with spots, then the rest",
    19: "tower battlements, then the rest",
    20: "a trident, then the rest",
    21: "diagonals from the top-right corner, each from the top",
    22: "diagonals from the top-right corner, zigzag",
    23: "diagonals from the bottom-left corner, each from the top",
    24: "diagonals from the bottom-left corner, zigzag",
    25: "diagonals from the top-left and bottom-right corners in turn, the main one last",
    26: "diagonals from the top-right and bottom-left corners in turn, the main one last",
    27: "the four corners inwards, then the rhombus rings from outside in",
    28: "nested U shapes from the outside in",
    29: "the centre, the four diagonals, then rings outwards",
    30: "the middles of the four sides, clockwise from the top, then inwards",
}


def effects():
    module = sys.modules[__name__]
    return {e: getattr(module, "effect_%d" % e)() for e in range(1, EFFECT_COUNT + 1)}


def show(e, o):
    steps = o.steps()
    figure = set(o.tiles[:o.figure])
    print("effect %d: %s" % (e, DESCRIPTIONS[e]))
    for r in range(N):
        cells = " ".join("%3d" % steps[tile(r, c)] for c in range(N))
        shape = "".join("#" if tile(r, c) in figure else "." for c in range(N))
        print("  %s    %s" % (cells, shape if o.figure else ""))
    print()


def write(out_dir, all_effects):
    os.makedirs(out_dir, exist_ok=True)

    def put(name, rows):
        with open(os.path.join(out_dir, name), "w", encoding="utf-8", newline="\n") as f:
            f.write("".join(row + "\n" for row in rows))

    put("00.txt", [str(EFFECT_COUNT),
                   "Row 0 is the number of reveal effects; the lists 01..%02d are their orders."
                   % EFFECT_COUNT,
                   "Row i (0..99) of an order is the step at which tile i is drawn; row 100 names"
                   " the effect.",
                   "Written by tools/reveal-orders/generate.py."])
    for e, o in all_effects.items():
        put("%02d.txt" % e, [str(s) for s in o.steps()] + [DESCRIPTIONS[e]])


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = args[0] if args else os.path.join(root, "content", "bank", "reveal")
    all_effects = effects()
    for e, o in all_effects.items():
        assert sorted(o.steps()) == list(range(1, 101)), e
    assert all_effects[1].steps() == [s for row in GRID_1 for s in row]
    assert all_effects[5].steps() == [s for row in GRID_5 for s in row]
    if "--show" in argv:
        for e, o in all_effects.items():
            show(e, o)
    write(out_dir, all_effects)


if __name__ == "__main__":
    main(sys.argv)
