"""Reads and works the controls of the running program through AT-SPI, as a screen reader does.

    atspi_control.py PID COMMAND LOCATOR [ARGUMENT]

Commands:
    text LOCATOR            prints the control's text
    settext LOCATOR TEXT    sets the control's whole text (SetTextContents), prints the text after
    act LOCATOR ACTION      runs the named action (Press, Toggle, ...), prints the action names
    box                     prints the texts of the open message box, one a line (none: exit 1)
    boxes                   prints the number of message boxes open
    boxpress BUTTON         runs Press on the button of the open message box with that caption

Locators:
    button:CAPTION   a push button of the main window by its caption
    desc:TEXT        a control of the main window whose description (tooltip) begins with TEXT
    text:N           the N-th text box of the main window (0: the question, 1..6: the option texts,
                     7: the information box)
    option:N         the N-th option button showing, from the top (from 1)
    combo:N          the entry of the N-th combo box, from the left (from 1)
    menu:NAME        a menu item by its name

Exits 0 when the command was carried out (the program may still have refused it: the printed text
tells), 1 when the action or box does not exist, 2 when the program or control cannot be found.
"""
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

from atspi_common import find_app


def nodes(node, found=None):
    """Every node below node, in the tree's order."""
    found = [] if found is None else found
    for child in node:
        if child is None:
            continue
        found.append(child)
        try:
            nodes(child, found)
        except Exception:
            pass
    return found


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def main_frame(app):
    for child in app:
        if child is not None and child.getRole() == pyatspi.ROLE_FRAME and showing(child) \
                and child.name != "Веларис":
            return child
    return None


def message_boxes(app):
    return [child for child in app if child is not None and showing(child)
            and (child.name == "Веларис"
                 or child.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG))]


def message_box(app):
    """The newest message box open."""
    boxes = message_boxes(app)
    return boxes[-1] if boxes else None


def top_of(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y


def left_of(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


def locate(app, locator):
    kind, _, key = locator.partition(":")
    frame = main_frame(app)
    if frame is None:
        return None
    below = nodes(frame)
    if kind == "button":
        hits = [n for n in below if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == key]
    elif kind == "desc":
        hits = [n for n in below if n.description.startswith(key)]
    elif kind == "text":
        boxes = [n for n in below if n.getRole() == pyatspi.ROLE_TEXT
                 and n.parent.getRole() == pyatspi.ROLE_FILLER
                 and n.parent.parent.getRole() == pyatspi.ROLE_FRAME]
        hits = boxes[int(key):int(key) + 1]
    elif kind == "option":
        options = sorted((n for n in below if n.getRole() == pyatspi.ROLE_RADIO_BUTTON
                          and showing(n)), key=top_of)
        hits = options[int(key) - 1:int(key)]
    elif kind == "combo":
        combos = sorted((n for n in below if n.getRole() == pyatspi.ROLE_COMBO_BOX), key=left_of)
        combo = combos[int(key) - 1:int(key)]
        hits = [n for n in combo[0] if n is not None and n.getRole() == pyatspi.ROLE_TEXT] \
            if combo else []
    elif kind == "menu":
        hits = [n for n in below if n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == key]
    else:
        hits = []
    return hits[0] if hits else None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def run_action(node, name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    print("actions: " + " ".join(names))
    if name not in names:
        return 1
    # An action that opens a modal box answers only once the box is closed: the call is not
    # waited for longer than a moment.
    Atspi.set_timeout(1500, 15000)
    try:
        action.doAction(names.index(name))
    except GLib.GError:
        print("no answer yet (a modal box is open)")
    return 0


def main():
    pid, command = int(sys.argv[1]), sys.argv[2]
    app = find_app(pid)
    if app is None:
        print(f"no application of process {pid} on the accessibility bus")
        return 2
    if command == "boxes":
        time.sleep(0.5)
        print(len(message_boxes(app)))
        return 0
    if command in ("box", "boxpress"):
        box = None
        for _ in range(50):
            box = message_box(app)
            if box is not None:
                break
            time.sleep(0.1)
        if box is None:
            print("no message box")
            return 1
        below = nodes(box)
        if command == "box":
            for n in below:
                if n.getRole() == pyatspi.ROLE_LABEL and n.name:
                    print(n.name)
            return 0
        buttons = [n for n in below if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                   and n.name.replace("&", "") == sys.argv[3]]
        if not buttons:
            print(f"no button {sys.argv[3]} in the message box")
            return 1
        return run_action(buttons[0], "Press")
    node = locate(app, sys.argv[3])
    if node is None:
        print(f"no control {sys.argv[3]}")
        return 2
    if command == "text":
        print(text_of(node))
        return 0
    if command == "settext":
        node.queryEditableText().setTextContents(sys.argv[4])
        time.sleep(0.2)
        print(text_of(node))
        return 0
    if command == "act":
        return run_action(node, sys.argv[4])
    print(f"unknown command {command}")
    return 2


if __name__ == "__main__":
    sys.exit(main())
