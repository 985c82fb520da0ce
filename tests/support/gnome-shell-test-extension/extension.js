// SPDX-License-Identifier: GPL-3.0-or-later
// For the tests on a private GNOME Shell only: the windows as the shell has
// them (process, title, minimised, focused); a minimise the program is not
// told of; and the focus given to a process's window, as a user's click
// would (a window the program maps gets none here: no one has touched the
// headless shell). On the session bus as org.example.MorrowtoneTestWindows.
// The shell starts in its overview, which holds the keyboard until it is
// left; a user's session starts on the desktop, so the overview is left as
// soon as the shell is up, and Ready says when that is done.
/* exported init */
const { Gio } = imports.gi;
const Main = imports.ui.main;

const INTERFACE = `<node>
  <interface name="org.example.MorrowtoneTestWindows">
    <method name="List"><arg type="s" direction="out" name="json"/></method>
    <method name="Minimize"><arg type="u" direction="in" name="pid"/></method>
    <method name="Focus"><arg type="u" direction="in" name="pid"/></method>
    <method name="Ready"><arg type="b" direction="out" name="ready"/></method>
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
        if (Main.layoutManager._startingUp)
            this._startup = Main.layoutManager.connect('startup-complete', () => Main.overview.hide());
        else
            Main.overview.hide();
    }

    disable() {
        if (this._startup)
            Main.layoutManager.disconnect(this._startup);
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
            overview: Main.overview.visible,
        })));
    }

    Ready() {
        return !Main.layoutManager._startingUp && !Main.overview.visible && !Main.overview.animationInProgress;
    }

    Minimize(pid) {
        windows().filter(window => window.get_pid() === pid).forEach(window => window.minimize());
    }

    Focus(pid) {
        windows().filter(window => window.get_pid() === pid)
            .forEach(window => Main.activateWindow(window));
    }
}

function init() {
    return new Extension();
}
