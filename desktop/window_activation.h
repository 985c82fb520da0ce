// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/launch_requests.h"

class QWindow;

namespace morrowtone {

// Brings a window forward for a launch, after it was asked to show. On X11
// it ends the launcher's startup sequence ("remove: ID=..." to the root
// window) and, once the window is mapped, asks the window manager to
// activate it at the time of the launch (the startup id's "_TIME<n>"), so
// that focus-stealing prevention sees the user's own click. On Wayland it
// activates the window with the launcher's xdg_activation_v1 token, once
// the window is mapped (a token serves once). Without either, the window's
// own request to be activated stands, which the desktop may grant or turn
// into a request for attention. Does nothing on other platforms.
void bringWindowForward(QWindow *window, const LaunchToken &token);

// Ends the launcher's feedback for a launch that brings no window forward
// (an action done in the background): on X11 the startup sequence ends; a
// Wayland token is let go unused.
void endLaunchFeedback(const LaunchToken &token);

// The X server time in a startup id ("..._TIME<n>"), or 0 when it names
// none.
quint32 launchTime(const QByteArray &startupId);

} // namespace morrowtone
