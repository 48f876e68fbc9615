#!/usr/bin/python3
"""Reads the accessible tree of one running program through the AT-SPI bus, as a screen reader does.

Usage: atspi_tree.py PID
Prints one line per object that is showing: window name, role, name, states (comma separated),
tab separated. Exit status 0, or 1 when no application with that process id is on the bus.
"""
import sys
import time

import pyatspi


def walk(node, window, depth, out):
    if node is None or depth > 25:
        return
    states = node.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    names = sorted(pyatspi.stateToString(s) for s in states.getStates())
    name = node.name or ""
    # On Linux a list is named by the label it is labelled by (Qt gives its value as its name).
    if node.getRole() == pyatspi.ROLE_COMBO_BOX:
        name = " ".join(target.name for relation in node.getRelationSet()
                        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                        for target in (relation.getTarget(i) for i in range(relation.getNTargets())))
    out.append("\t".join([window, node.getRoleName(), name, ",".join(names)]))
    # A list's items and a spin box's parts are the toolkit's own.
    if node.getRole() in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON):
        return
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), window, depth + 1, out)


def find_application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away meanwhile
            pass
    return None


def main():
    pid = int(sys.argv[1])
    # The application registers itself once it has seen the accessibility bus come up.
    deadline = time.monotonic() + 20
    app = find_application(pid)
    while app is None and time.monotonic() < deadline:
        time.sleep(0.2)
        app = find_application(pid)
    if app is None:
        print("no application with process id %d on the accessibility bus" % pid, file=sys.stderr)
        return 1
    out = []
    for window in app:
        walk(window, window.name or "", 0, out)
    print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
