// SPDX-License-Identifier: GPL-3.0-or-later
// X11: the startup notification protocol's "remove" message and the EWMH
// _NET_ACTIVE_WINDOW request, sent over Qt's own X connection (the public
// QNativeInterface::QX11Application). Wayland: Qt's wayland plugin (6.4)
// activates a window through xdg_activation_v1 when asked to activate it
// with XDG_ACTIVATION_TOKEN in the environment, and takes the variable out
// of the environment as it does; it has no other public way to be handed a
// token, so the token is put there for exactly that one request.

#include "desktop/window_activation.h"

#include "desktop/x11_connection.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <cstring>
#include <functional>

namespace morrowtone {

namespace {

// How long a window that was asked to show may take to be mapped.
constexpr int kMapWaitMs = 5000;

bool onX11() { return QGuiApplication::platformName() == u"xcb"; }
bool onWayland() { return QGuiApplication::platformName().startsWith(u"wayland"); }

// A value of a startup message, quoted when it holds a space, a quote or a
// backslash.
QByteArray startupValue(const QByteArray &value)
{
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\'))
        return value;
    QByteArray quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// A startup notification message, in 20-byte pieces to the root window:
// the first of type _NET_STARTUP_INFO_BEGIN, the rest _NET_STARTUP_INFO;
// the message ends with its NUL.
void sendStartupMessage(xcb_connection_t *connection, const QByteArray &message)
{
    const xcb_window_t root = displayRootWindow(connection);
    const xcb_atom_t begin = internAtom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = internAtom(connection, "_NET_STARTUP_INFO");
    if (root == XCB_WINDOW_NONE || begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE)
        return;
    const QByteArray text = message + '\0';
    for (qsizetype sent = 0; sent < text.size(); sent += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = root;
        event.type = sent == 0 ? begin : more;
        std::memcpy(event.data.data8, text.constData() + sent, static_cast<std::size_t>(qMin(text.size() - sent, 20)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&event));
    }
    xcb_flush(connection);
}

void endStartupSequence(const QByteArray &startupId)
{
    if (xcb_connection_t *connection = qtX11Connection(); connection && isWellFormedLaunchToken(startupId))
        sendStartupMessage(connection, "remove: ID=" + startupValue(startupId));
}

// Asks the window manager to activate the window, as an application's
// request at the given time.
void activateOnX11(QWindow *window, quint32 time)
{
    xcb_connection_t *connection = qtX11Connection();
    const xcb_window_t root = connection ? displayRootWindow(connection) : xcb_window_t(XCB_WINDOW_NONE);
    const xcb_atom_t activeWindow
        = connection ? internAtom(connection, "_NET_ACTIVE_WINDOW") : xcb_atom_t(XCB_ATOM_NONE);
    if (root == XCB_WINDOW_NONE || activeWindow == XCB_ATOM_NONE)
        return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->winId());
    event.type = activeWindow;
    event.data.data32[0] = 1; // source: an application
    event.data.data32[1] = time;
    event.data.data32[2] = XCB_WINDOW_NONE;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}

void activateOnWayland(QWindow *window, const QByteArray &token)
{
    qputenv("XDG_ACTIVATION_TOKEN", token);
    window->requestActivate();
    // Taken by the request when the compositor offers xdg_activation_v1;
    // never left for the programs this one starts.
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

// Runs step once the window is mapped and painted (at the next turn of the
// event loop when it is already), or never when that takes more than
// kMapWaitMs or the window goes.
class WhenExposed final : public QObject {
public:
    WhenExposed(QWindow *window, std::function<void(QWindow *)> step)
        : QObject(window), window_(window), step_(std::move(step))
    {
        window->installEventFilter(this);
        QTimer::singleShot(kMapWaitMs, this, [this] { deleteLater(); });
        if (window->isExposed())
            run();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed())
            run();
        return false;
    }

private:
    void run()
    {
        window_->removeEventFilter(this);
        // After the expose is handled, so the window is on screen.
        QTimer::singleShot(0, window_, [window = window_, step = step_] {
            if (window)
                step(window);
        });
        deleteLater();
    }

    QPointer<QWindow> window_;
    std::function<void(QWindow *)> step_;
};

} // namespace

quint32 launchTime(const QByteArray &startupId)
{
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0)
        return 0;
    bool ok = false;
    const quint32 time = startupId.mid(at + 5).toUInt(&ok);
    return ok ? time : 0;
}

void bringWindowForward(QWindow *window, const LaunchToken &token)
{
    if (!window)
        return;
    if (onX11()) {
        endStartupSequence(token.startupId);
        if (const quint32 time = launchTime(token.startupId))
            new WhenExposed(window, [time](QWindow *shown) { activateOnX11(shown, time); });
    } else if (onWayland() && isWellFormedLaunchToken(token.activationToken)) {
        new WhenExposed(window, [t = token.activationToken](QWindow *shown) { activateOnWayland(shown, t); });
    }
}

void endLaunchFeedback(const LaunchToken &token)
{
    if (onX11())
        endStartupSequence(token.startupId);
}

} // namespace morrowtone
