"""Reads the horizontal scroll bar of the running program through AT-SPI.

    atspi_scroll.py PID

Finds the application of process PID on the accessibility bus and its horizontal scroll bar
that is showing (the picture viewer's), and prints one line: its place on the screen and its
value, maximum and smallest step ("X Y WIDTH HEIGHT VALUE MAXIMUM STEP", whole numbers). Exits 2
when the program or a showing horizontal scroll bar cannot be found.
"""
import sys

import pyatspi

from atspi_common import find_app, showing


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def main():
    pid = int(sys.argv[1])
    app = find_app(pid)
    if app is None:
        print(f"no application of process {pid} on the accessibility bus")
        return 2
    # Qt gives a scroll bar no orientation state: a horizontal one is wider than high.
    bars = [bar for bar in showing(app, pyatspi.ROLE_SCROLL_BAR)
            if extents(bar).width > extents(bar).height]
    if len(bars) != 1:
        print(f"{len(bars)} horizontal scroll bars showing, not one")
        return 2
    bar = bars[0]
    box = extents(bar)
    value = bar.queryValue()
    print(box.x, box.y, box.width, box.height, round(value.currentValue),
          round(value.maximumValue), round(value.minimumIncrement))
    return 0


if __name__ == "__main__":
    sys.exit(main())
