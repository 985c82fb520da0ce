// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/logind_sleep_watcher.h"

#include "desktop/bus_name_owner.h"

#include <QDBusMessage>

namespace morrowtone {

LogindSleepWatcher::LogindSleepWatcher(const QDBusConnection &systemBus, QObject *parent) : SleepWatcher(parent)
{
    QDBusConnection bus = systemBus;
    if (!bus.isConnected())
        return;
    logind_ = new BusNameOwner(bus, QStringLiteral("org.freedesktop.login1"), this);
    connect(logind_, &BusNameOwner::ownerChanged, this, [this] {
        const QStringList waiting = std::exchange(waiting_, {});
        for (const QString &sender : waiting)
            resumedFrom(sender);
    });
    // The sender is checked on arrival rather than named in the match, which
    // would make the connection ask the bus for the name's owner and wait.
    bus.connect(QString(), QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
                QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool, QDBusMessage)));
}

void LogindSleepWatcher::onPrepareForSleep(bool sleeping, const QDBusMessage &message)
{
    if (!sleeping)
        resumedFrom(message.service());
}

void LogindSleepWatcher::resumedFrom(const QString &sender)
{
    if (!logind_->isKnown()) {
        if (waiting_.size() < 8)
            waiting_ << sender;
        return;
    }
    if (!logind_->owner().isEmpty() && sender == logind_->owner())
        emit resumed();
}

} // namespace morrowtone
