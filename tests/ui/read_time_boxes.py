#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the window's alarm-time boxes through AT-SPI, as a screen reader
does: it finds the program by its process id, opens each day tab by the
tab's own Press action, and on the page that then shows, for every spin
button with one of the given names, notes what a screen reader hears (role,
name, text, whether it offers a numeric value, its actions), then steps it
by its Increase action twice and its Decrease action once, noting the text
after each.

Usage: read_time_boxes.py PID NAME...
Writes one JSON list to standard output: an entry a box, in tab order.
"""

import json
import sys
import time

import pyatspi


def find_application(pid):
    # The application registers with the registry as its bridge starts.
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    raise SystemExit(f"no application with process id {pid} on the accessibility bus")


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def do_action(node, name):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if name not in names:
        return False
    return actions.doAction(names.index(name))


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def has_value(node):
    try:
        node.queryValue()
    except NotImplementedError:
        return False
    return True


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i) for i in range(actions.nActions)]


def hear(box, tab):
    heard = {
        "tab": tab,
        "role": box.getRoleName(),
        "name": box.name,
        "text": text_of(box),
        "value": has_value(box),
        "actions": action_names(box),
    }
    steps = []
    for action in ("Increase", "Increase", "Decrease"):
        done = do_action(box, action)
        steps.append({"action": action, "done": bool(done), "text": text_of(box)})
    heard["steps"] = steps
    return heard


def main():
    pid = int(sys.argv[1])
    names = set(sys.argv[2:])
    app = find_application(pid)
    tabs = [n for n in descendants(app) if n.getRole() == pyatspi.ROLE_PAGE_TAB and showing(n)]
    if not tabs:
        raise SystemExit("no day tabs")
    heard = []
    for tab in tabs:
        if not do_action(tab, "Press"):
            raise SystemExit(f"tab {tab.name} cannot be pressed")
        boxes = [n for n in descendants(app)
                 if n.getRole() == pyatspi.ROLE_SPIN_BUTTON and n.name in names and showing(n)]
        heard += [hear(box, tab.name) for box in boxes]
    json.dump(heard, sys.stdout, indent=1)
    print()


if __name__ == "__main__":
    main()
