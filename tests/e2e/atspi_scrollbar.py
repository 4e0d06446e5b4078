"""Reads a scroll bar of the running program through AT-SPI.

    atspi_scrollbar.py PID [focused|horizontal]

Finds the application of process PID on the accessibility bus and its scroll bar that has the
keyboard focus (focused, the default) or its one horizontal scroll bar that is showing
(horizontal: the picture viewer's), and prints one line: the orientation ("horizontal" or
"vertical"), the value, the maximum, the small step, and the place on the screen, e.g.
"horizontal 510 5100 510 X Y WIDTH HEIGHT". Prints "none" and exits 1 when no such scroll bar is
found; exits 2 when the program cannot be found.
"""
import sys

import pyatspi

from atspi_common import find_app, showing


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def orientation(node):
    # The bridge does not tell the orientation; the bar's shape does.
    box = extents(node)
    return "horizontal" if box.width > box.height else "vertical"


def main():
    pid = int(sys.argv[1])
    which = sys.argv[2] if len(sys.argv) > 2 else "focused"
    app = find_app(pid)
    if app is None:
        print(f"no application of process {pid} on the accessibility bus")
        return 2
    bars = showing(app, pyatspi.ROLE_SCROLL_BAR)
    if which == "horizontal":
        bars = [bar for bar in bars if orientation(bar) == "horizontal"]
        if len(bars) != 1:
            bars = []
    else:
        bars = [bar for bar in bars if bar.getState().contains(pyatspi.STATE_FOCUSED)]
    if not bars:
        print("none")
        return 1
    bar = bars[0]
    box = extents(bar)
    value = bar.queryValue()
    print(orientation(bar), round(value.currentValue), round(value.maximumValue),
          round(value.minimumIncrement), box.x, box.y, box.width, box.height)
    return 0


if __name__ == "__main__":
    sys.exit(main())
