// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus_name_owner.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace morrowtone {

BusNameOwner::BusNameOwner(const QDBusConnection &bus, const QString &name, QObject *parent)
    : QObject(parent), name_(name)
{
    if (!bus.isConnected())
        return;
    // Watch first, then ask: the bus delivers in order, so a change after
    // the answer arrives after it.
    auto *watcher = new QDBusServiceWatcher(name, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) { setOwner(newOwner); });

    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                      QStringLiteral("/org/freedesktop/DBus"),
                                                      QStringLiteral("org.freedesktop.DBus"),
                                                      QStringLiteral("GetNameOwner"));
    ask << name;
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(ask), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<QString> reply = *finished;
        // An error means no owner (yet): the watcher tells when one comes.
        if (!reply.isError())
            setOwner(reply.value());
        finished->deleteLater();
    });
}

bool BusNameOwner::isFromOwner(const QDBusMessage &message) const
{
    return !owner_.isEmpty() && message.service() == owner_;
}

void BusNameOwner::setOwner(const QString &owner)
{
    if (owner == owner_)
        return;
    owner_ = owner;
    emit ownerChanged();
}

} // namespace morrowtone
