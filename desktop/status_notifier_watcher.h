// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace morrowtone {

// The bus name of the item a StatusNotifier watcher lists, in each form
// watchers use: the item's service name ("org.kde.StatusNotifierItem-4242-1"),
// the service with the item's path (":1.22/StatusNotifierItem") or, as the
// AppIndicator extension of GNOME Shell writes it, with an "@" between them
// (":1.22@/StatusNotifierItem"). Nothing when the entry is none of these.
std::optional<QString> statusNotifierItemBusName(const QString &entry);

// The StatusNotifier watcher (org.kde.StatusNotifierWatcher) on a bus as the
// program needs it: is a host registered, and does the watcher list an item
// of this process. It reads the watcher's properties when it starts
// (waiting at most kStartReadMs) and again, without waiting, whenever the
// watcher's name changes owner or the watcher signals a host or an item.
//
// Which process an item belongs to: Qt names its item's service for the
// process ("org.kde.StatusNotifierItem-<pid>-<n>"); any other name, such as
// the unique name of the item's connection that many hosts list instead,
// is asked of the bus (GetConnectionUnixProcessID), asynchronously and once
// for as long as the watcher lists it. An entry in no known form is logged
// once and counts as possibly this process's: the program cannot tell it is
// not, and a window taken out of a tray that holds its icon would be worse
// than one left there.
class StatusNotifierWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int kStartReadMs = 2000;

    // `pid`: the process whose items count as its own.
    StatusNotifierWatcher(const QDBusConnection &bus, qint64 pid, QObject *parent = nullptr);

    bool hostRegistered() const { return hostRegistered_; }
    // The watcher lists an item of this process (or one it cannot read).
    bool listsOwnItem() const { return listsOwnItem_; }

signals:
    // A host came or went, or the watcher's list gained or lost the item.
    void changed();

private slots:
    void read();

private:
    enum class Owner { Asking, Own, Other };

    void readNow();
    void apply(const QVariantMap &properties);
    // Whether the name is this process's as far as known: Asking until the
    // bus answers.
    Owner ownerOf(const QString &busName);
    void update();

    QDBusConnection bus_;
    qint64 pid_;
    bool hostRegistered_ = false;
    // What changed() last told.
    bool hostSignalled_ = false;
    bool listsOwnItem_ = false;
    bool unreadableListed_ = false;
    bool unreadableLogged_ = false;
    // The bus names the watcher lists now, and whose each one is.
    QHash<QString, Owner> listed_;
    // Replies to reads that came after a later read was answered are old.
    quint64 readsSent_ = 0;
    quint64 readApplied_ = 0;
};

} // namespace morrowtone
