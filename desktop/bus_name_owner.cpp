// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/bus_name_owner.h"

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
    // Watch first, then ask. A change seen is never older than the answer:
    // the answer (which may reach us after later changes, since Qt does not
    // keep replies in order with signals) counts only when none was seen.
    auto *watcher = new QDBusServiceWatcher(name, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                changeSeen_ = true;
                setOwner(newOwner);
            });

    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    ask << name;
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(ask), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<QString> reply = *finished;
        // An error means no owner (yet): the watcher tells when one comes.
        if (!changeSeen_)
            setOwner(reply.isError() ? QString() : reply.value());
        finished->deleteLater();
    });
}

void BusNameOwner::setOwner(const QString &owner)
{
    if (known_ && owner == owner_)
        return;
    known_ = true;
    owner_ = owner;
    emit ownerChanged();
}

} // namespace morrowtone
