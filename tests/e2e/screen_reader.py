#!/usr/bin/python3
"""What a screen reader hears of the clock's open dialog, through AT-SPI.

  screen_reader.py tree TITLE
      the dialog's tree against its table below: roles, names, parents
      (a radio button's group box), states and values; the dialog modal;
      no control with a "controls" relation; at most one focused object
  screen_reader.py focus TITLE NAME KEY...
      presses the keys and waits for the focus event on the control NAME
  screen_reader.py value TITLE NAME VALUE KEY...
      presses the keys and waits for the value-changed event of NAME, whose
      value is then VALUE
  screen_reader.py text TITLE NAME TEXT
      the text the control NAME holds
  screen_reader.py named TITLE NAME
      waits until a control of the dialog is named NAME
  screen_reader.py readout
      the clock window: a frame "Zentil" whose one child, a label, holds the
      time with seconds in its text and name, read anew each time (two
      readings seconds apart differ), while the clock sends no event at all
  screen_reader.py listen
      listens to every object, window and focus event until it is ended,
      as a screen reader does, so that the clock sends them all

Exits 1 with what differs. Runs with Debian's python3, where pyatspi is.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# role, name, parent ("" for the dialog), required states ("!" for absent; "text": holds a
# text), value (current, min, max)
TABLES = {
    "STYLE": [
        ("check box", "Digital Clock: Date", "", {"checked"}, None),
        ("push button", "Digital Clock: Font...", "", set(), None),
        ("push button", "Digital Clock: Detail...", "", set(), None),
        ("check box", "Digital Clock: Time", "", {"checked"}, None),
        ("check box", "Digital Clock: Sec", "", set(), None),
        ("radio button", "24H", "Digital Clock: Hour", {"checked"}, None),
        ("radio button", "12H", "Digital Clock: Hour", {"!checked"}, None),
        ("check box", "Analog Clock: Time", "", {"checked"}, None),
        ("check box", "Analog Clock: Sec", "", set(), None),
        ("push button", "Analog Clock: Detail...", "", set(), None),
        ("radio button", "Vertical", "Window: Escape", {"!checked"}, None),
        ("radio button", "OFF", "Window: Escape", {"checked"}, None),
        ("radio button", "Task Bar", "Icon (Next start)", {"checked"}, None),
        ("radio button", "Hide", "Icon (Next start)", {"!checked"}, None),
        ("push button", "OK", "", set(), None),
    ],
    "ANALOG CLOCK": [
        ("radio button", "Bar", "Hand: Style", set(), None),
        ("radio button", "Wedge", "Hand: Style", set(), None),
        ("spin button", "Boss Length", "", set(), (20, 1, 100)),
        ("spin button", "Hour: Length", "", {"text"}, (50, 1, 100)),  # the field
        ("spin button", "Hour: Length", "", {"!text"}, (50, 1, 100)),  # its up-down
        ("label", "Hour: Width", "", set(), None),
        ("spin button", "Hour: Width", "", set(), (16, 1, 100)),
        ("spin button", "Min: Length", "", set(), (75, 1, 100)),
        ("spin button", "Sec: Width", "", set(), (0, 0, 100)),
        ("radio button", "Dial: Point", "Dial", set(), None),
        ("radio button", "Dial: Number", "Dial", set(), None),
        ("spin button", "Dial: Size", "", set(), (85, 0, 100)),
        ("spin button", "Point: Size", "", {"text"}, (8, 0, 100)),
    ],
    "DATE": [
        ("radio button", "1: Year", "Order: 1", set(), None),
        ("radio button", "1: Week", "Order: 1", set(), None),
        ("radio button", "2: Month", "Order: 2", set(), None),
        ("radio button", "2: (nothing)", "Order: 2", set(), None),
        ("radio button", "3: (nothing)", "Order: 3", set(), None),
        ("radio button", "Western", "Format: Year", set(), None),
        ("radio button", "Month: 1", "Format: Month", set(), None),
        ("radio button", "Month: Jan", "Format: Month", set(), None),
        ("radio button", "Day: 01", "Format: Day", set(), None),
        ("radio button", "Sun", "Format: Week", set(), None),
        ("text", "Constant:", "", set(), None),
        ("text", "Order: Separater between 1 and 2", "", set(), None),
        ("text", "Order: Separater between 2 and 3", "", set(), None),
    ],
    "FONT": [
        ("text", "Face Name", "", set(), None),
        ("list", "Face Name", "", set(), None),
        ("spin button", "Size", "", {"text"}, (30, 1, 100)),
        ("spin button", "Size", "", {"!text"}, (30, 1, 100)),
        ("check box", "Bold", "", {"checked"}, None),
    ],
    "COLOR": [
        ("radio button", "Hour Hand", "Object", {"checked"}, None),
        ("radio button", "Back", "Object", {"!checked"}, None),
        ("scroll bar", "Red", "", set(), (0, 0, 255)),
        ("text", "Red value", "", {"read only"}, (0, 0, 255)),
        ("scroll bar", "Blue", "", set(), (255, 0, 255)),
        ("text", "Blue value", "", set(), (255, 0, 255)),
    ],
    "TIMER": [
        ("radio button", "0", "Timer Number", {"checked"}, None),
        ("radio button", "4", "Timer Number", {"!checked"}, None),
        ("label", "Timer 0: stopped", "", set(), None),
        ("label", "Timer 4: stopped", "", set(), None),
        ("text", "Min", "", set(), None),
    ],
    "ALARM": [
        ("radio button", "0", "Alarm Number", {"checked"}, None),
        ("radio button", "9", "Alarm Number", {"!checked"}, None),
        ("label", "Alarm 0: off", "", set(), None),
        ("label", "Alarm 9: off", "", set(), None),
        ("radio button", "ON", "Switch", {"!checked"}, None),
        ("radio button", "OFF", "Switch", {"checked"}, None),
        ("radio button", "AM", "AM/PM", set(), None),
    ],
    "SIGNAL": [
        ("radio button", "00 Min Signal: ON", "00 Min Signal", set(), None),
        ("radio button", "30 Min Signal: OFF", "30 Min Signal", set(), None),
        ("text", "00 Min Signal: Wave File", "", set(), None),
        ("push button", "30 Min Signal: Browse...", "", set(), None),
        ("push button", "00 Min Signal: Test", "", set(), None),
    ],
}

# How many radio buttons each group box holds: the whole choice, no more.
GROUPS = {
    "STYLE": {"Digital Clock: Hour": 2, "Window: Escape": 3, "Icon (Next start)": 3},
    "ANALOG CLOCK": {"Hand: Style": 4, "Dial": 2},
    "DATE": {"Order: 1": 4, "Order: 2": 5, "Order: 3": 5, "Format: Year": 2, "Format: Month": 3, "Format: Day": 2,
             "Format: Week": 2},
    "COLOR": {"Object": 5},
    "TIMER": {"Timer Number": 5},
    "ALARM": {"Alarm Number": 10, "Switch": 2, "AM/PM": 2},
    "SIGNAL": {"00 Min Signal": 2, "30 Min Signal": 2},
    "FONT": {},
}

CONTROLLING = {pyatspi.RELATION_CONTROLLER_FOR, pyatspi.RELATION_CONTROLLED_BY}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def dialog_named(title, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.name != "Zentil":
                continue
            for window in app:
                if window is not None and window.name == title and role_of(window) == "dialog":
                    return window
        time.sleep(0.2)
    fail(f"no dialog {title!r} in the accessibility tree")


def role_of(node):
    """The role's name as the tables write it ("push button"), from its number
    through pyatspi's table: AT-SPI's own names of a role change between
    releases (2.56 says "button"), its number does not."""
    return str(pyatspi.Role(int(node.getRole()))).removeprefix("ROLE_").replace("_", " ").lower()


def walk(node, parent=None):
    yield node, parent
    for child in node:
        if child is not None:
            yield from walk(child, node)


def states_of(node):
    """Its states, and "text" where it holds a text (a field, not its up-down)."""
    states = {pyatspi.stateToString(s) for s in node.getState().getStates()}
    try:
        node.queryText()
        states.add("text")
    except NotImplementedError:
        pass
    return states


def value_of(node):
    try:
        value = node.queryValue()
    except NotImplementedError:
        return None
    return (round(value.currentValue), round(value.minimumValue), round(value.maximumValue))


def parent_name(dialog, parent):
    return "" if parent == dialog else parent.name


def find(dialog, role, name):
    """The objects of the role and name: one, or two for a field and its up-down (one spin button)."""
    found = [(n, p) for n, p in walk(dialog) if role_of(n) == role and n.name == name]
    if not 1 <= len(found) <= (2 if role == "spin button" else 1):
        fail(f"{len(found)} objects {role} {name!r} in {dialog.name}")
    return found


def differences(dialog, row, node, above):
    role, name, parent, states, value = row
    if parent_name(dialog, above) != parent:
        return f"a child of {parent_name(dialog, above)!r}, not {parent!r}"
    have = states_of(node)
    for state in states:
        if state.startswith("!") and state[1:] in have or not state.startswith("!") and state not in have:
            return f"states {sorted(have)}, wanted {state}"
    if value is not None and value_of(node) != value:
        return f"value, minimum, maximum {value_of(node)}, not {value}"
    if role == "spin button" and node.childCount != 0:
        return f"{node.childCount} children; its arrows are no controls of their own"
    return None


def check_tree(title):
    dialog = dialog_named(title)
    if "modal" not in states_of(dialog):
        fail(f"{title} is not modal: {sorted(states_of(dialog))}")
    for row in TABLES[title]:
        found = [differences(dialog, row, node, above) for node, above in find(dialog, row[0], row[1])]
        if None not in found:
            fail(f"{title}: {row[0]} {row[1]!r}: {'; '.join(found)}")
    # The dialog's controls are its children and its group boxes' children.
    controls = [n for n, p in walk(dialog) if p == dialog or (p is not None and role_of(p) == "panel")]
    for node in controls:
        kinds = {r.getRelationType() for r in node.getRelationSet()}
        if kinds & CONTROLLING:
            fail(f"{title}: {role_of(node)} {node.name!r} has a 'controls' relation")
    radios = [(n, p) for n, p in walk(dialog) if role_of(n) == "radio button"]
    for node, above in radios:
        if role_of(above) != "panel":
            fail(f"{title}: radio button {node.name!r} is outside any group box")
    held = {}
    for node, above in radios:
        held[above.name] = held.get(above.name, 0) + 1
    if held != GROUPS[title]:
        fail(f"{title}: radio buttons per group box {held}, not {GROUPS[title]}")
    if any(role_of(n) == "check box" and n.name in held for n, _ in walk(dialog)):
        fail(f"{title}: a check box is named like a group box")
    focused = [f"{role_of(n)} {n.name!r}" for n, _ in walk(dialog) if "focused" in states_of(n)]
    if len(focused) > 1:
        fail(f"{title}: more than one object is focused: {focused}")
    print(f"ok: {title}: {len(TABLES[title])} controls as told, {len(radios)} radio buttons in {len(held)} groups")


def control_named(dialog, name):
    for node, _ in walk(dialog):
        if node.name == name and role_of(node) not in ("label", "panel"):
            return node
    return None


def wait_for_event(kinds, keys, wanted, seconds=5):
    """Registers for the events, presses the keys and waits until wanted(event)
    holds; the event's source, or None."""
    seen = []

    def on_event(event):
        if wanted(event):
            seen.append(event)
            pyatspi.Registry.stop()

    def press():
        subprocess.run(["xdotool", "key", *keys], check=False)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_event, *kinds)
    # The clock hears of a new listener through the registry, a moment later.
    GLib.timeout_add(1000, press)
    GLib.timeout_add(1000 + seconds * 1000, give_up)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, *kinds)
    return seen[0].source if seen else None


def check_focus(title, name, keys):
    dialog_named(title)
    wanted = lambda e: e.detail1 == 1 and e.source is not None and e.source.name == name
    if not wait_for_event(["object:state-changed:focused"], keys, wanted):
        fail(f"{title}: {' '.join(keys)} brought no focus event from {name!r}")
    print(f"ok: {title}: {' '.join(keys)} brings the focus event of {name!r}")


def check_value(title, name, value, keys):
    dialog_named(title)
    wanted = lambda e: e.source is not None and e.source.name == name
    node = wait_for_event(["object:property-change:accessible-value"], keys, wanted)
    if node is None:
        fail(f"{title}: {' '.join(keys)} brought no value-changed event from {name!r}")
    if value_of(node)[0] != int(value):
        fail(f"{title}: {name!r} tells the value {value_of(node)[0]}, not {value}")
    print(f"ok: {title}: {' '.join(keys)} brings the value-changed event of {name!r}, now {value}")


def check_text(title, name, wanted):
    node = control_named(dialog_named(title), name)
    text = node.queryText()
    have = text.getText(0, text.characterCount)
    if have != wanted:
        fail(f"{title}: {name!r} holds {have!r}, not {wanted!r}")
    print(f"ok: {title}: {name!r} holds {wanted!r}")


def wait_named(title, name):
    deadline = time.time() + 5
    while time.time() < deadline:
        if any(n.name == name for n, _ in walk(dialog_named(title))):
            print(f"ok: {title}: {name!r} is told")
            return
        time.sleep(0.2)
    fail(f"{title}: nothing is named {name!r}")


def clock_window():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Zentil":
            for window in app:
                if window is not None and window.name == "Zentil" and role_of(window) == "frame":
                    return window
    fail("no frame 'Zentil' in the accessibility tree")


def check_readout():
    window = clock_window()
    if window.childCount != 1 or role_of(window[0]) != "label":
        fail(f"the clock window holds {[role_of(c) for c in window]}, not one label")
    readout = window[0]
    seen = []

    def on_event(event):
        if event.host_application is not None and event.host_application.name == "Zentil":
            seen.append(event.type)

    def text():
        content = readout.queryText()
        return content.getText(0, content.characterCount)

    first = text()
    pyatspi.Registry.registerEventListener(on_event, "object", "window", "focus")
    GLib.timeout_add(2500, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, "object", "window", "focus")
    second = text()
    if not re.search(r"\d\d:\d\d:\d\d$", second) or first == second:
        fail(f"the readout said {first!r}, then {second!r}: not the time as it goes on")
    # One sentence in the name and the text alike, whichever a screen reader reads.
    if readout.name != second or "\n" in second:
        fail(f"the readout is named {readout.name!r} but holds {second!r}")
    if seen:
        fail(f"the clock sent {len(seen)} events while only the time went on: {sorted(set(seen))}")
    print(f"ok: the clock window reads {first!r}, then {second!r}, and sent no event between")


def listen():
    pyatspi.Registry.registerEventListener(lambda event: None, "object", "window", "focus")
    pyatspi.Registry.start()


def main(argv):
    if argv == ["listen"]:
        listen()
        return
    if argv == ["readout"]:
        check_readout()
        return
    command, title, *rest = argv
    if command == "tree":
        check_tree(title)
    elif command == "focus":
        check_focus(title, rest[0], rest[1:])
    elif command == "value":
        check_value(title, rest[0], rest[1], rest[2:])
    elif command == "text":
        check_text(title, rest[0], rest[1])
    elif command == "named":
        wait_named(title, rest[0])
    else:
        fail(f"unknown command {command}")


if __name__ == "__main__":
    main(sys.argv[1:])
