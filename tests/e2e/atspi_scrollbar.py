"""Reads the scroll bar that has the keyboard focus in the running program through AT-SPI.

    atspi_scrollbar.py PID

Finds the application of process PID on the accessibility bus and the scroll bar among its
controls that is focused, and prints one line: its orientation ("horizontal" or "vertical"), its
value, its maximum and its small step, e.g. "horizontal 510 5100 510". Prints "none" and exits 1
when no scroll bar has the focus; exits 2 when the program cannot be found.
"""
import sys

import pyatspi

from atspi_common import find_app


def focused_scroll_bar(node):
    try:
        role = node.getRole()
        state = node.getState()
    except Exception:
        return None
    if not state.contains(pyatspi.STATE_SHOWING):
        return None
    if role == pyatspi.ROLE_SCROLL_BAR and state.contains(pyatspi.STATE_FOCUSED):
        return node
    for child in node:
        if child is not None:
            found = focused_scroll_bar(child)
            if found is not None:
                return found
    return None


def main():
    pid = int(sys.argv[1])
    app = find_app(pid)
    if app is None:
        print(f"no application of process {pid} on the accessibility bus")
        return 2
    bar = focused_scroll_bar(app)
    if bar is None:
        print("none")
        return 1
    # The bridge does not tell the orientation; the bar's shape does.
    extents = bar.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    orientation = "horizontal" if extents.width > extents.height else "vertical"
    value = bar.queryValue()
    print(orientation, round(value.currentValue), round(value.maximumValue),
          round(value.minimumIncrement))
    return 0


if __name__ == "__main__":
    sys.exit(main())
