// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/sleep_watcher.h"

#include <QDBusConnection>
#include <QStringList>

class QDBusMessage;

namespace morrowtone {

class BusNameOwner;

// Resumption as systemd-logind tells it on the system bus: its signal
// PrepareForSleep(false). Only signals from the owner of
// org.freedesktop.login1 count (one that comes before the bus has named the
// owner waits for it). Without a system bus or without logind it never tells
// anything; nothing waits for the bus.
class LogindSleepWatcher final : public SleepWatcher {
    Q_OBJECT
public:
    explicit LogindSleepWatcher(const QDBusConnection &systemBus, QObject *parent = nullptr);

private slots:
    void onPrepareForSleep(bool sleeping, const QDBusMessage &message);

private:
    void resumedFrom(const QString &sender);

    BusNameOwner *logind_ = nullptr;
    QStringList waiting_; // senders of resumptions before the owner was known
};

} // namespace morrowtone
