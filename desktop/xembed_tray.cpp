// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/xembed_tray.h"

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

// The screen number the display's name gives (":0.1" is screen 1): the
// screen Qt's X11 plugin takes as its primary one.
int displayScreen()
{
    const QByteArray name = qgetenv("DISPLAY");
    char *host = nullptr;
    int display = 0;
    int screen = 0;
    if (!xcb_parse_display(name.constData(), &host, &display, &screen))
        screen = 0;
    std::free(host);
    return screen;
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
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    connection_ = x11->connection();
    const int screenNumber = displayScreen();
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem <= 0) {
        connection_ = nullptr;
        return;
    }
    root_ = screens.data->root;
    const QByteArray selectionName = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber);
    const auto atom = replyOf(xcb_intern_atom_reply, connection_,
                              xcb_intern_atom(connection_, false, selectionName.size(), selectionName.constData()));
    if (!atom) {
        connection_ = nullptr;
        return;
    }
    selection_ = atom->atom;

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
