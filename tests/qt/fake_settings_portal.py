#!/usr/bin/python3
"""A stand-in for the freedesktop settings portal on a private session bus.

    fake_settings_portal.py CONTRAST COMMAND [ARGUMENTS...]

Owns org.freedesktop.portal.Desktop and answers org.freedesktop.portal.Settings'
Read, ReadOne and ReadAll for two keys: org.freedesktop.appearance `contrast`
(starting at CONTRAST, 0 or 1) and org.gnome.desktop.a11y.interface
`high-contrast` (starting false).  A test changes a key with the extra method
org.sudoku.test.PortalControl.Set(namespace, key, value), which emits
SettingChanged as the real portal does.  Runs COMMAND once the name is owned
and exits with its status.
"""
import sys

from gi.repository import Gio, GLib

NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SETTINGS = "org.freedesktop.portal.Settings"

INTERFACES = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadAll">
      <arg type="as" name="namespaces" direction="in"/>
      <arg type="a{sa{sv}}" name="value" direction="out"/>
    </method>
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <method name="ReadOne">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
  <interface name="org.sudoku.test.PortalControl">
    <method name="Set">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="in"/>
    </method>
  </interface>
</node>
"""


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    settings = {
        "org.freedesktop.appearance": {"contrast": GLib.Variant("u", int(sys.argv[1]))},
        "org.gnome.desktop.a11y.interface": {"high-contrast": GLib.Variant("b", False)},
    }
    loop = GLib.MainLoop()
    status = [1]
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def call(connection, sender, path, interface, method, parameters, invocation):
        if method == "Set":
            namespace, key, value = parameters.unpack()
            settings.setdefault(namespace, {})[key] = parameters.get_child_value(2).get_variant()
            connection.emit_signal(None, PATH, SETTINGS, "SettingChanged",
                                   GLib.Variant("(ssv)", (namespace, key,
                                                          settings[namespace][key])))
            invocation.return_value(None)
        elif method == "ReadAll":
            invocation.return_value(GLib.Variant("(a{sa{sv}})", (settings,)))
        else:
            namespace, key = parameters.unpack()
            value = settings.get(namespace, {}).get(key)
            if value is None:
                invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                             "Requested setting not found")
            elif method == "ReadOne":
                invocation.return_value(GLib.Variant("(v)", (value,)))
            else:  # Read wraps the value once more
                invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", value),)))

    def get_property(connection, sender, path, interface, name):
        return GLib.Variant("u", 2)

    for interface in Gio.DBusNodeInfo.new_for_xml(INTERFACES).interfaces:
        bus.register_object(PATH, interface, call, get_property, None)

    def run_command(connection, name):
        try:
            child = Gio.Subprocess.new(sys.argv[2:], Gio.SubprocessFlags.NONE)
        except GLib.Error as error:
            print("fake portal: " + error.message, file=sys.stderr)
            loop.quit()
            return

        def finished(process, result):
            process.wait_finish(result)
            status[0] = process.get_exit_status() if process.get_if_exited() else 1
            loop.quit()

        child.wait_async(None, finished)

    def lost(connection, name):
        print("fake portal: could not own " + NAME, file=sys.stderr)
        loop.quit()

    Gio.bus_own_name_on_connection(bus, NAME, Gio.BusNameOwnerFlags.NONE, run_command, lost)
    loop.run()
    sys.exit(status[0])


if __name__ == "__main__":
    main()
