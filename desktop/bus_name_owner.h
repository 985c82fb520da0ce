// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace morrowtone {

// Follows which connection owns a well-known name on a bus, without ever
// waiting for the bus: the owner is asked for once, asynchronously, and
// every change of owner is watched. Signals that a service emits are to be
// taken only from its current owner, since anyone on the bus may emit a
// signal of any name.
class BusNameOwner : public QObject {
    Q_OBJECT
public:
    BusNameOwner(const QDBusConnection &bus, const QString &name, QObject *parent = nullptr);

    // The owner's unique name (":1.42"); empty while there is none, or none
    // is known yet.
    QString owner() const { return owner_; }
    // Whether the bus has told the owner (or its absence) yet.
    bool isKnown() const { return known_; }

signals:
    // The owner changed, or became known.
    void ownerChanged();

private:
    void setOwner(const QString &owner);

    QString name_;
    QString owner_;
    bool known_ = false;
    bool changeSeen_ = false;
};

} // namespace morrowtone
