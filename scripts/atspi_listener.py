#!/usr/bin/python3
# Listens on the accessibility bus as a screen reader does, registered for the
# events that make a program describe its children (object:children-changed),
# and writes how many ChildrenChanged messages went over the bus to the file
# given, when it is told to stop (SIGTERM). With --all it registers for every
# event and counts every event message instead (and of them ChildrenChanged),
# and writes the counts so far also when sent SIGUSR1. Used by a11y_retrieve.sh and a11y_events.sh; needs
# python3-pyatspi and python3-dbus.
import signal
import sys

import dbus
import pyatspi
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

every = "--all" in sys.argv[1:]
out = [a for a in sys.argv[1:] if a != "--all"][0]
messages = 0
children = 0 # of them ChildrenChanged


def on_message(*_, **kw):
    global messages, children
    if every and not kw["interface"].startswith("org.a11y.atspi.Event."):
        return
    messages += 1
    children += kw["member"] == "ChildrenChanged"


def write(*_):
    with open(out, "w") as f:
        f.write(f"{messages} {children}\n" if every else f"{messages}\n")
    return GLib.SOURCE_CONTINUE


def stop(*_):
    write()
    pyatspi.Registry.stop()
    return GLib.SOURCE_REMOVE


# The registration is what a screen reader does; it makes the program send.
if every:
    pyatspi.Registry.registerEventListener(lambda _event: None, "object", "window", "focus", "document")
else:
    pyatspi.Registry.registerEventListener(lambda _event: None, "object:children-changed")
# The messages themselves, counted on the bus (the library drops some).
address = dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
bus = dbus.bus.BusConnection(str(address), mainloop=DBusGMainLoop())
if every:
    bus.add_signal_receiver(on_message, interface_keyword="interface", member_keyword="member")
else:
    bus.add_signal_receiver(on_message, signal_name="ChildrenChanged", dbus_interface="org.a11y.atspi.Event.Object",
                            interface_keyword="interface", member_keyword="member")
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, stop)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, write)
# Ready: the program started after this line sees a listener on the bus.
print("listening", flush=True)
pyatspi.Registry.start()
