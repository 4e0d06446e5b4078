"""Chooses an option button of the running program through AT-SPI, as a screen reader does.

    atspi_option.py PID POSITION

Finds the application of process PID on the accessibility bus, takes its option buttons (radio
buttons) that are showing, in their order on the screen from the top, and runs the action
"Toggle" of the POSITION-th (from 1). Prints what it did; exits 0 once the button reads checked,
1 when the action could not be done, 2 when the program or its buttons cannot be found.
"""
import sys
import time

import pyatspi

from atspi_common import find_app, showing


def top_of(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y


def main():
    pid, position = int(sys.argv[1]), int(sys.argv[2])
    app = find_app(pid)
    if app is None:
        print(f"no application of process {pid} on the accessibility bus")
        return 2
    buttons = sorted(showing(app, pyatspi.ROLE_RADIO_BUTTON), key=top_of)
    if len(buttons) < position:
        print(f"{len(buttons)} option buttons showing, none at position {position}")
        return 2
    button = buttons[position - 1]
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    toggle = [i for i, name in enumerate(names) if name.lower() == "toggle"]
    if not toggle:
        print(f"option {position} offers no toggle action: {names}")
        return 1
    if not action.doAction(toggle[0]):
        print(f"the toggle action of option {position} failed")
        return 1
    for _ in range(50):
        if button.getState().contains(pyatspi.STATE_CHECKED):
            print(f"option {position} toggled and checked")
            return 0
        time.sleep(0.1)
    print(f"option {position} toggled but not checked")
    return 1


if __name__ == "__main__":
    sys.exit(main())
