// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>

class QSystemTrayIcon;

namespace morrowtone {

class StatusNotifierWatcher;
class XEmbedTray;

// Whether the desktop has a system tray for the window to hide in, whether
// the tray took the program's icon, and notice when either changes.
class TrayAvailability : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // A tray host is there that can hold the program's icon.
    virtual bool isAvailable() const = 0;
    // The tray host holds the program's icon.
    virtual bool acceptsIcon() const { return isAvailable(); }
    // The window made its tray icon and showed it.
    virtual void iconMade(const QSystemTrayIcon &icon) { Q_UNUSED(icon); }

signals:
    // A tray appeared or went away, or took or dropped the icon.
    void changed();
};

// The two kinds of tray icon Qt makes: a StatusNotifier item on the session
// bus, which StatusNotifier hosts show, or an X11 window that an XEmbed tray
// embeds. Qt settles on one for the whole process when it makes the first
// icon (the StatusNotifier item when a StatusNotifier host is registered at
// that moment), and an icon of one kind is never shown by a tray of the
// other.
enum class TrayIconKind { Unknown, StatusNotifier, XEmbed };

// The kind of the icon Qt made, once it has been shown.
TrayIconKind trayIconKind(const QSystemTrayIcon &icon);

// The desktop's trays as the program sees them, asked without making Qt's
// tray icon choose its kind: the window makes its icon only once this
// reports a tray. Until then a tray of either kind counts; once the icon is
// made, only a tray of its kind.
//   StatusNotifier: a host is registered with the watcher, and holds the
//     icon when the watcher lists the program's item (StatusNotifierWatcher).
//   XEmbed: a tray owns the tray selection, and holds the icon when the
//     icon's window is embedded in it (XEmbedTray).
// Both are followed as events; nothing here wakes up periodically.
class SystemTrayAvailability final : public TrayAvailability {
    Q_OBJECT
public:
    explicit SystemTrayAvailability(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                                    QObject *parent = nullptr);
    bool isAvailable() const override;
    bool acceptsIcon() const override;
    void iconMade(const QSystemTrayIcon &icon) override;

    // The kind of the program's icon, once Qt has made it (or as a test
    // says).
    TrayIconKind iconKind() const { return kind_; }
    void setIconKind(TrayIconKind kind);

private:
    StatusNotifierWatcher *statusNotifier_;
    XEmbedTray *xembed_;
    TrayIconKind kind_ = TrayIconKind::Unknown;
};

} // namespace morrowtone
