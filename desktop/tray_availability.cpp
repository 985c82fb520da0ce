// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/tray_availability.h"

#include "desktop/status_notifier_watcher.h"
#include "desktop/xembed_tray.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QWindow>

namespace morrowtone {

TrayIconKind trayIconKind(const QSystemTrayIcon &icon)
{
    // Qt's X11 icon (which, off X11, is no icon at all) follows the XEmbed
    // tray with an object of its own, a child of the icon, and shows a
    // window of its own in the tray; its StatusNotifier item has neither.
    for (const QObject *child : icon.children()) {
        if (qstrcmp(child->metaObject()->className(), "QSystemTrayWatcher") == 0)
            return TrayIconKind::XEmbed;
    }
    for (const QWindow *window : QGuiApplication::allWindows()) {
        if (window->objectName() == u"QSystemTrayIconSysWindow")
            return TrayIconKind::XEmbed;
    }
    return TrayIconKind::StatusNotifier;
}

SystemTrayAvailability::SystemTrayAvailability(const QDBusConnection &bus, QObject *parent)
    : TrayAvailability(parent),
      statusNotifier_(new StatusNotifierWatcher(bus, QCoreApplication::applicationPid(), this)),
      xembed_(new XEmbedTray(this))
{
    connect(statusNotifier_, &StatusNotifierWatcher::changed, this, &TrayAvailability::changed);
    connect(xembed_, &XEmbedTray::changed, this, &TrayAvailability::changed);
}

bool SystemTrayAvailability::isAvailable() const
{
    switch (kind_) {
    case TrayIconKind::StatusNotifier:
        return statusNotifier_->hostRegistered();
    case TrayIconKind::XEmbed:
        return xembed_->isPresent();
    case TrayIconKind::Unknown:
        break;
    }
    return statusNotifier_->hostRegistered() || xembed_->isPresent();
}

bool SystemTrayAvailability::acceptsIcon() const
{
    switch (kind_) {
    case TrayIconKind::StatusNotifier:
        return statusNotifier_->hostRegistered() && statusNotifier_->listsOwnItem();
    case TrayIconKind::XEmbed:
        return xembed_->holdsIcon();
    case TrayIconKind::Unknown:
        break;
    }
    return (statusNotifier_->hostRegistered() && statusNotifier_->listsOwnItem()) || xembed_->holdsIcon();
}

void SystemTrayAvailability::iconMade(const QSystemTrayIcon &icon)
{
    if (kind_ == TrayIconKind::Unknown)
        setIconKind(trayIconKind(icon));
}

void SystemTrayAvailability::setIconKind(TrayIconKind kind)
{
    if (kind == kind_)
        return;
    kind_ = kind;
    // What counts as a tray may have changed; told once the window is done
    // making its icon.
    QMetaObject::invokeMethod(this, &TrayAvailability::changed, Qt::QueuedConnection);
}

} // namespace morrowtone
