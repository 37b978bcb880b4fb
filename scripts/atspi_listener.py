#!/usr/bin/python3
# Listens on the accessibility bus as a screen reader does, registered for the
# events that make a program describe its children (object:children-changed),
# and writes how many ChildrenChanged messages went over the bus to the file
# given, when it is told to stop (SIGTERM). Used by a11y_retrieve.sh; needs
# python3-pyatspi and python3-dbus.
import signal
import sys

import dbus
import pyatspi
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

messages = 0


def on_message(*_):
    global messages
    messages += 1


def stop(*_):
    with open(sys.argv[1], "w") as f:
        f.write(f"{messages}\n")
    pyatspi.Registry.stop()
    return GLib.SOURCE_REMOVE


# The registration is what a screen reader does; it makes the program send.
pyatspi.Registry.registerEventListener(lambda _event: None, "object:children-changed")
# The messages themselves, counted on the bus (the library drops some).
address = dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
bus = dbus.bus.BusConnection(str(address), mainloop=DBusGMainLoop())
bus.add_signal_receiver(on_message, signal_name="ChildrenChanged", dbus_interface="org.a11y.atspi.Event.Object")
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, stop)
# Ready: the program started after this line sees a listener on the bus.
print("listening", flush=True)
pyatspi.Registry.start()
