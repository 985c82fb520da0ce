// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/xembed_tray.h"

#include "desktop/x11_connection.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h> // the X11 plugin's tray signal: not Qt's API

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace morrowtone {

namespace {

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T> using Reply = std::unique_ptr<T, FreeReply>;

// The reply, or nothing: an error (such as a window that is gone) is taken
// here, so that it never reaches Qt's handling of X errors.
template<typename T, typename Cookie>
Reply<T> replyOf(T *(*wait)(xcb_connection_t *, Cookie, xcb_generic_error_t **), xcb_connection_t *connection,
                 Cookie cookie)
{
    xcb_generic_error_t *error = nullptr;
    Reply<T> reply(wait(connection, cookie, &error));
    if (!error)
        return reply;
    std::free(error);
    return nullptr;
}

// The window Qt makes for its XEmbed icon; Qt's X11 plugin knows it by this
// name and asks the tray to embed it. (Once embedded it is no longer one of
// the application's top-level windows.)
QWindow *iconWindow()
{
    for (QWindow *window : QGuiApplication::allWindows()) {
        if (window->objectName() == u"QSystemTrayIconSysWindow" && window->handle())
            return window;
    }
    return nullptr;
}

// The tray window Qt's X11 plugin remembers, and docks its icon into.
xcb_window_t qtTrayWindow()
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!native || !screen)
        return XCB_WINDOW_NONE;
    return xcb_window_t(reinterpret_cast<quintptr>(native->nativeResourceForScreen("traywindow", screen)));
}

} // namespace

XEmbedTray::XEmbedTray(QObject *parent) : QObject(parent)
{
    if (QGuiApplication::platformName() != u"xcb")
        return;
    connection_ = qtX11Connection();
    if (!connection_)
        return;
    root_ = displayRootWindow(connection_);
    selection_ = internAtom(connection_, "_NET_SYSTEM_TRAY_S" + QByteArray::number(displayScreenNumber()));
    if (root_ == XCB_WINDOW_NONE || selection_ == XCB_ATOM_NONE) {
        connection_ = nullptr;
        return;
    }

    // Asking for the tray once makes the plugin follow it; its signal is
    // declared by the plugin only, hence the connection by name.
    qtTrayWindow();
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (native && native->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)") >= 0) {
        connect(native, SIGNAL(systemTrayWindowChanged(QScreen *)), this, SIGNAL(changed()));
    } else {
        qWarning("Qt's X11 platform plugin does not report the system tray (no systemTrayWindowChanged): "
                 "an X11 tray that comes or goes later is not noticed");
    }
}

bool XEmbedTray::isPresent() const
{
    if (!connection_)
        return false;
    const auto owner
        = replyOf(xcb_get_selection_owner_reply, connection_, xcb_get_selection_owner(connection_, selection_));
    // Qt docks its icon into the tray window it remembers: a tray it does
    // not know of cannot take the icon.
    return owner && owner->owner != XCB_WINDOW_NONE && owner->owner == qtTrayWindow();
}

bool XEmbedTray::holdsIcon() const
{
    const QWindow *icon = connection_ ? iconWindow() : nullptr;
    if (!icon || !isPresent())
        return false;
    // A tray embeds the icon by taking its window into one of its own; a
    // tray that ends gives it back to the root window, or takes it along.
    const auto tree
        = replyOf(xcb_query_tree_reply, connection_, xcb_query_tree(connection_, xcb_window_t(icon->winId())));
    return tree && tree->parent != XCB_WINDOW_NONE && tree->parent != root_;
}

} // namespace morrowtone
