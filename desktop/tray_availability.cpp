// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/tray_availability.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QTimer>
#include <qpa/qplatformnativeinterface.h> // the X11 plugin's tray signal

namespace morrowtone {

SystemTrayAvailability::SystemTrayAvailability(QObject *parent) : TrayAvailability(parent)
{
    // Asking once makes the X11 plugin start watching the tray. Its signal
    // is declared by the plugin only, hence the string-based connection.
    isAvailable();
    QObject *native = QGuiApplication::platformNativeInterface();
    if (native && native->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)") >= 0)
        connect(native, SIGNAL(systemTrayWindowChanged(QScreen*)), this, SIGNAL(changed()));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        auto *watcher = new QDBusServiceWatcher(QStringLiteral("org.kde.StatusNotifierWatcher"), bus,
                                                QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &TrayAvailability::changed);
    }
}

bool SystemTrayAvailability::isAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

} // namespace morrowtone
