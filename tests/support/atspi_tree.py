#!/usr/bin/python3
# Prints the accessible tree of one process as assistive technologies see it over AT-SPI:
# one node a line, "depth<TAB>role<TAB>name<TAB>states", the states comma-separated.
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

STATES = {
    "visible": Atspi.StateType.VISIBLE,
    "sensitive": Atspi.StateType.SENSITIVE,
    "focusable": Atspi.StateType.FOCUSABLE,
    "focused": Atspi.StateType.FOCUSED,
    "selected": Atspi.StateType.SELECTED,
    "checked": Atspi.StateType.CHECKED,
    "pressed": Atspi.StateType.PRESSED,
}


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def walk(node, depth):
    states = node.get_state_set()
    names = [n for n, s in STATES.items() if states.contains(s)]
    print(f"{depth}\t{clean(node.get_role_name())}\t{clean(node.get_name())}\t{','.join(names)}")
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1)


def main():
    pid = int(sys.argv[1])
    desktop = Atspi.get_desktop(0)
    found = False
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except gi.repository.GLib.Error:
            continue
        found = True
        walk(app, 0)
    if not found:
        print(f"no accessible application with process id {pid}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
