// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/tray_availability.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h> // the X11 plugin's tray window and signal

// QtDBus calls its spy hooks with every method call to an object of the
// program, on the main thread, before the call is delivered. Qt's
// StatusNotifier item drops the position of ContextMenu(x, y); the hook
// keeps it for the menu.
QT_BEGIN_NAMESPACE
Q_DBUS_EXPORT void qDBusAddSpyHook(void (*hook)(const QDBusMessage &));
QT_END_NAMESPACE

namespace morrowtone {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

struct MenuRequest {
    QPoint at;
    QDeadlineTimer fresh;
};
std::optional<MenuRequest> lastMenuRequest;

void noteMenuRequest(const QDBusMessage &call)
{
    if (call.member() != u"ContextMenu" || call.interface() != u"org.kde.StatusNotifierItem")
        return;
    const QVariantList arguments = call.arguments();
    if (arguments.size() != 2)
        return;
    lastMenuRequest = MenuRequest{QPoint(arguments[0].toInt(), arguments[1].toInt()), QDeadlineTimer(2000)};
}

} // namespace

SystemTrayAvailability::SystemTrayAvailability(QObject *parent) : TrayAvailability(parent)
{
    // Asking once makes the X11 plugin start watching the tray. Its signal
    // is declared by the plugin only, hence the string-based connection.
    hasXEmbedTray();
    QObject *native = QGuiApplication::platformNativeInterface();
    if (native && native->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)") >= 0)
        connect(native, SIGNAL(systemTrayWindowChanged(QScreen *)), this, SIGNAL(changed()));

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    static const bool hooked = [] {
        qDBusAddSpyHook(noteMenuRequest);
        return true;
    }();
    Q_UNUSED(hooked);
    auto *watcher = new QDBusServiceWatcher(kWatcherService, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { readWatcher(false); });
    for (const char *signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered",
                               "StatusNotifierItemRegistered", "StatusNotifierItemUnregistered"}) {
        bus.connect(QString(), kWatcherPath, kWatcherService, QString::fromLatin1(signal), this,
                    SLOT(watcherSignalled()));
    }
    readWatcher(true);
}

bool SystemTrayAvailability::hasXEmbedTray() const
{
    if (QGuiApplication::platformName() != u"xcb")
        return false;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    QScreen *screen = QGuiApplication::primaryScreen();
    return native && screen && native->nativeResourceForScreen("traywindow", screen) != nullptr;
}

bool SystemTrayAvailability::isAvailable() const { return hostRegistered_ || hasXEmbedTray(); }

bool SystemTrayAvailability::acceptsIcon() const { return ownItemRegistered_ || (!hostRegistered_ && hasXEmbedTray()); }

bool SystemTrayAvailability::isOwnItem(const QString &item) const
{
    // An item is listed as "SERVICE" or "SERVICE/PATH"; Qt's own names its
    // service for the process (org.kde.StatusNotifierItem-<pid>-<n>), and
    // a host may list it by the unique name of its connection instead.
    const qint64 pid = QCoreApplication::applicationPid();
    const QString service = item.section(QLatin1Char('/'), 0, 0);
    if (service.startsWith(QStringLiteral("org.kde.StatusNotifierItem-%1-").arg(pid)))
        return true;
    if (!service.startsWith(QLatin1Char(':')))
        return false;
    if (const auto known = uniqueNameIsOwn_.constFind(service); known != uniqueNameIsOwn_.cend())
        return *known;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
    call << service;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false; // not remembered: the bus may answer next time
    const bool own = reply.arguments().constFirst().toLongLong() == pid;
    uniqueNameIsOwn_.insert(service, own);
    return own;
}

std::optional<QPoint> SystemTrayAvailability::takeMenuRequest()
{
    std::optional<MenuRequest> request;
    request.swap(lastMenuRequest);
    if (!request || request->fresh.hasExpired())
        return std::nullopt;
    return request->at;
}

void SystemTrayAvailability::readWatcher(bool wait)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage call = QDBusMessage::createMethodCall(
        kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    call << kWatcherService;
    if (wait) {
        const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
        watcherRead(reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                        ? qdbus_cast<QVariantMap>(reply.arguments().constFirst())
                        : QVariantMap());
        return;
    }
    auto *pending = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *answered) {
        answered->deleteLater();
        const QDBusPendingReply<QVariantMap> reply = *answered;
        watcherRead(reply.isValid() ? reply.value() : QVariantMap());
    });
}

void SystemTrayAvailability::watcherRead(const QVariantMap &properties)
{
    const bool host = properties.value(QStringLiteral("IsStatusNotifierHostRegistered")).toBool();
    const QStringList items = properties.value(QStringLiteral("RegisteredStatusNotifierItems")).toStringList();
    bool own = false;
    for (const QString &item : items)
        own = own || isOwnItem(item);
    if (host == hostRegistered_ && own == ownItemRegistered_)
        return;
    hostRegistered_ = host;
    ownItemRegistered_ = own;
    emit changed();
}

} // namespace morrowtone
