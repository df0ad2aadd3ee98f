#!/usr/bin/env python3
"""The StatusNotifierItems a watcher on the session bus holds, as a host sees
them. Commands:
  items            one line per registered item: its bus name and path
  menu             the first item's menu path (/NO_DBUSMENU where it exports none)
  labels           the first item's menu entries, one label a line ("-" a separator)
  tooltip          the first item's tooltip: its title, then its text
  click LABEL      sends the host's "clicked" event for the menu entry LABEL
Exit status 1 when there is no item (or no such entry)."""
import sys

import dbus

WATCHER = "org.kde.StatusNotifierWatcher"
bus = dbus.SessionBus()


def items():
    watcher = bus.get_object(WATCHER, "/StatusNotifierWatcher")
    return [str(i) for i in watcher.Get(WATCHER, "RegisteredStatusNotifierItems",
                                        dbus_interface="org.freedesktop.DBus.Properties")]


def first_item():
    registered = items()
    if not registered:
        sys.exit(1)
    # Registered as "NAME/PATH" or as a bus name alone (then at the usual path).
    service, _, path = registered[0].partition("/")
    return service, "/" + path if path else "/StatusNotifierItem"


def menu_of(service, path):
    item = bus.get_object(service, path)
    return str(item.Get("org.kde.StatusNotifierItem", "Menu", dbus_interface="org.freedesktop.DBus.Properties"))


def entries(service, menu):
    _, layout = bus.get_object(service, menu).GetLayout(0, -1, [], dbus_interface="com.canonical.dbusmenu")
    _, _, children = layout
    for child in children:
        ident, props, _ = child
        if props.get("visible", True) is False:
            continue
        yield int(ident), "-" if props.get("type") == "separator" else str(props.get("label", ""))


def main():
    command = sys.argv[1]
    if command == "items":
        for item in items():
            print(item)
        return
    service, path = first_item()
    menu = menu_of(service, path)
    if command == "menu":
        print(menu)
    elif command == "tooltip":
        item = bus.get_object(service, path)
        _, _, title, text = item.Get("org.kde.StatusNotifierItem", "ToolTip",
                                     dbus_interface="org.freedesktop.DBus.Properties")
        print(str(title))
        print(str(text))
    elif command == "labels":
        for _, label in entries(service, menu):
            print(label)
    elif command == "click":
        for ident, label in entries(service, menu):
            if label == sys.argv[2]:
                bus.get_object(service, menu).Event(ident, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0),
                                                    dbus_interface="com.canonical.dbusmenu")
                return
        sys.exit(1)


main()
