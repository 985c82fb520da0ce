// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace morrowtone {

// Whether the desktop has a system tray for the window to hide in, and
// notice when one appears or goes away.
class TrayAvailability : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isAvailable() const = 0;

signals:
    // A tray appeared or went away; isAvailable() tells which.
    void changed();
};

// The desktop's tray as Qt sees it. On X11 Qt's platform plugin watches the
// tray's selection owner (_NET_SYSTEM_TRAY_Sn): it reports a new tray when
// the tray announces itself (MANAGER) and a lost one when the tray's window
// is destroyed. Those reports come as events, so nothing here wakes up
// periodically. A StatusNotifier host (the D-Bus tray) is followed by
// watching its well-known name on the session bus, when there is one.
class SystemTrayAvailability final : public TrayAvailability {
    Q_OBJECT
public:
    explicit SystemTrayAvailability(QObject *parent = nullptr);
    bool isAvailable() const override;
};

} // namespace morrowtone
