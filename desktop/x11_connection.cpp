// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/x11_connection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace morrowtone {

xcb_connection_t *qtX11Connection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t *connection, const QByteArray &name)
{
    // only_if_exists is 0, so the server creates the atom when the name has none yet.
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.constData());
    xcb_generic_error_t *error = nullptr;
    // Both the reply and the error are allocated by xcb and released with std::free; a failed
    // request leaves the reply null and yields XCB_ATOM_NONE.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, &error), &std::free);
    std::free(error);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

int displayScreenNumber()
{
    const QByteArray name = qgetenv("DISPLAY");
    char *host = nullptr;
    int display = 0;
    int screen = 0;
    // A DISPLAY that does not parse falls back to screen 0; host is allocated by the parse and
    // freed below.
    if (!xcb_parse_display(name.constData(), &host, &display, &screen))
        screen = 0;
    std::free(host);
    return screen;
}

xcb_window_t displayRootWindow(xcb_connection_t *connection)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps past as many screens as the number says, e.g. once for ":0.1"; a number beyond the
    // server's screens leaves rem at 0.
    for (int i = displayScreenNumber(); i > 0 && screens.rem > 0; --i)
        xcb_screen_next(&screens);
    return screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace morrowtone
