"""What the AT-SPI helpers of the end-to-end tests share."""
import time

import pyatspi


def find_app(pid):
    """The application of process PID on the accessibility bus, waiting up to 10 s; or None."""
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that went away meanwhile
                pass
        time.sleep(0.1)
    return None


def showing(node, role, found=None):
    """The nodes of the given role below node (itself included) that are showing."""
    found = [] if found is None else found
    try:
        if node.getRole() == role and node.getState().contains(pyatspi.STATE_SHOWING):
            found.append(node)
    except Exception:  # a node that went away meanwhile
        return found
    for child in node:
        if child is not None:
            showing(child, role, found)
    return found
