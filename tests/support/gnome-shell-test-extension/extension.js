// SPDX-License-Identifier: GPL-3.0-or-later
// For the tests on a private GNOME Shell only: the windows as the shell has
// them (process, title, minimised, focused); a minimise the program is not
// told of; and the focus given to a process's window, as a user's click
// would (a window the program maps gets none here: no one has touched the
// headless shell). On the session bus as org.example.MorrowtoneTestWindows.
/* exported init */
const { Gio } = imports.gi;

const INTERFACE = `<node>
  <interface name="org.example.MorrowtoneTestWindows">
    <method name="List"><arg type="s" direction="out" name="json"/></method>
    <method name="Minimize"><arg type="u" direction="in" name="pid"/></method>
    <method name="Focus"><arg type="u" direction="in" name="pid"/></method>
  </interface>
</node>`;

function windows() {
    return global.get_window_actors().map(actor => actor.meta_window);
}

class Extension {
    enable() {
        this._object = Gio.DBusExportedObject.wrapJSObject(INTERFACE, this);
        this._object.export(Gio.DBus.session, '/org/example/MorrowtoneTestWindows');
        this._name = Gio.bus_own_name_on_connection(Gio.DBus.session, 'org.example.MorrowtoneTestWindows',
            Gio.BusNameOwnerFlags.NONE, null, null);
    }

    disable() {
        Gio.bus_unown_name(this._name);
        this._object.unexport();
    }

    List() {
        const focus = global.display.focus_window;
        return JSON.stringify(windows().map(window => ({
            pid: window.get_pid(),
            title: window.get_title(),
            minimized: window.minimized,
            focused: window === focus,
        })));
    }

    Minimize(pid) {
        windows().filter(window => window.get_pid() === pid).forEach(window => window.minimize());
    }

    Focus(pid) {
        windows().filter(window => window.get_pid() === pid)
            .forEach(window => window.activate(global.get_current_time()));
    }
}

function init() {
    return new Extension();
}
