// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>

namespace morrowtone {

// Whether the desktop has a system tray for the window to hide in, whether
// the tray took the program's icon, and notice when either changes.
class TrayAvailability : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // A tray host is there: an XEmbed tray owns the tray selection, or a
    // StatusNotifier host is registered with the StatusNotifier watcher.
    virtual bool isAvailable() const = 0;
    // The tray host holds the program's icon: on a StatusNotifier tray, the
    // watcher lists the program's item; an XEmbed tray docks every icon.
    virtual bool acceptsIcon() const { return isAvailable(); }
    // Where the tray host last asked for the icon's menu (a StatusNotifier
    // host's ContextMenu(x, y)), taken once; nothing when it gave no place.
    virtual std::optional<QPoint> takeMenuRequest() { return std::nullopt; }

signals:
    // A tray appeared or went away, or took or dropped the icon.
    void changed();
};

// The desktop's tray as the program sees it, asked without making Qt's tray
// icon choose its kind of tray: Qt picks the D-Bus (StatusNotifier) icon
// over the XEmbed one once, when the first icon is made, so the window makes
// its icon only once this reports a tray.
//
// On X11 Qt's platform plugin watches the tray's selection owner
// (_NET_SYSTEM_TRAY_Sn): it reports a new tray when the tray announces
// itself (MANAGER) and a lost one when the tray's window is destroyed. The
// StatusNotifier watcher is followed on the session bus: its name, its host
// and item signals. Both come as events, so nothing here wakes up
// periodically.
class SystemTrayAvailability final : public TrayAvailability {
    Q_OBJECT
public:
    explicit SystemTrayAvailability(QObject *parent = nullptr);
    bool isAvailable() const override;
    bool acceptsIcon() const override;
    std::optional<QPoint> takeMenuRequest() override;

private slots:
    void watcherSignalled() { readWatcher(false); }

private:
    bool hasXEmbedTray() const;
    // Reads the watcher's properties: at once (blocking, briefly) at the
    // start, so a start in the tray knows where it stands, later without
    // waiting.
    void readWatcher(bool wait);
    void watcherRead(const QVariantMap &properties);

    bool isOwnItem(const QString &item) const;

    bool hostRegistered_ = false;
    bool ownItemRegistered_ = false;
    // Whether a connection's unique name is this process's, as the bus said
    // once: a unique name is never given to another connection.
    mutable QHash<QString, bool> uniqueNameIsOwn_;
};

} // namespace morrowtone
