// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <xcb/xcb.h>

namespace morrowtone {

// Qt's own connection to the X server (QNativeInterface::QX11Application);
// null off X11.
xcb_connection_t *qtX11Connection();

// The atom of a name; XCB_ATOM_NONE when the server gives none.
xcb_atom_t internAtom(xcb_connection_t *connection, const QByteArray &name);

// The screen the display's name gives (":0.1" is screen 1), which Qt's X11
// plugin takes as its primary one, and that screen's root window
// (XCB_WINDOW_NONE when the server has no such screen).
int displayScreenNumber();
xcb_window_t displayRootWindow(xcb_connection_t *connection);

} // namespace morrowtone
