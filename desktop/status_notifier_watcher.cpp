// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/status_notifier_watcher.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QRegularExpression>

#include <algorithm>

namespace morrowtone {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

// A bus name as the D-Bus specification has it: a unique name (":1.22") or a
// well-known one ("org.kde.StatusNotifierItem-4242-1").
bool isBusName(const QString &name)
{
    // A unique name is a colon followed by at least two dot-separated elements, which may start
    // with a digit, so ":1.22" passes and ":1" does not.
    static const QRegularExpression unique(QStringLiteral("^:[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)+$"));
    // Elements of a well-known name may not start with a digit, and there must be at least two of
    // them; the 255-character limit below covers both forms.
    static const QRegularExpression wellKnown(
        QStringLiteral("^[A-Za-z_-][A-Za-z0-9_-]*(\\.[A-Za-z_-][A-Za-z0-9_-]*)+$"));
    return name.size() <= 255 && (unique.match(name).hasMatch() || wellKnown.match(name).hasMatch());
}

bool isObjectPath(const QString &path)
{
    // Matches "/" alone, or segments of letters, digits and underscores with no empty segment and
    // no trailing slash.
    static const QRegularExpression objectPath(QStringLiteral("^/([A-Za-z0-9_]+(/[A-Za-z0-9_]+)*)?$"));
    return objectPath.match(path).hasMatch();
}

} // namespace

// Splits at the first slash. For example, ":1.22@/StatusNotifierItem" gives ":1.22@" and the valid
// path "/StatusNotifierItem", and chopping the "@" leaves ":1.22". The "@" is stripped only when a
// path follows it.
std::optional<QString> statusNotifierItemBusName(const QString &entry)
{
    const qsizetype slash = entry.indexOf(QLatin1Char('/'));
    QString name = slash < 0 ? entry : entry.left(slash);
    if (slash >= 0) {
        if (!isObjectPath(entry.mid(slash)))
            return std::nullopt;
        if (name.endsWith(QLatin1Char('@')))
            name.chop(1);
    }
    if (!isBusName(name))
        return std::nullopt;
    return name;
}

StatusNotifierWatcher::StatusNotifierWatcher(const QDBusConnection &bus, qint64 pid, QObject *parent)
    : QObject(parent), bus_(bus), pid_(pid)
{
    if (!bus_.isConnected())
        return;
    // Any change of owner of the watcher's name, whether it appears, goes or is replaced, starts
    // an asynchronous read.
    auto *owner = new QDBusServiceWatcher(kWatcherService, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this, &StatusNotifierWatcher::read);
    // From any sender: a signal only makes the watcher be read again.
    for (const char *signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered",
                               "StatusNotifierItemRegistered", "StatusNotifierItemUnregistered"}) {
        // An empty service matches every sender. The string-based SLOT needs read() to stay
        // declared as a slot.
        bus_.connect(QString(), kWatcherPath, kWatcherService, QString::fromLatin1(signal), this, SLOT(read()));
    }
    // At the start, so that a start in the tray knows whether there is one.
    readNow();
}

namespace {

// The D-Bus Properties.GetAll call, naming the watcher's own interface, so one call fetches both
// properties.
QDBusMessage getAllCall()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    call << kWatcherService;
    return call;
}

} // namespace

void StatusNotifierWatcher::readNow()
{
    // Takes a serial like the asynchronous reads, so that an older asynchronous reply arriving
    // later is dropped. An error or empty reply is applied as an empty map, which means no host
    // and no items.
    const quint64 serial = ++readsSent_;
    const QDBusMessage reply = bus_.call(getAllCall(), QDBus::Block, kStartReadMs);
    readApplied_ = serial;
    apply(reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
              ? qdbus_cast<QVariantMap>(reply.arguments().constFirst())
              : QVariantMap());
    // A watcher that is there but slow to answer (a busy login) is asked
    // again without waiting: it may not signal anything for a long time.
    if (reply.type() == QDBusMessage::ErrorMessage && reply.errorName() != u"org.freedesktop.DBus.Error.ServiceUnknown"
        && reply.errorName() != u"org.freedesktop.DBus.Error.NameHasNoOwner") {
        qWarning("The StatusNotifier watcher did not answer at the start (%s); asked again",
                 qPrintable(reply.errorName()));
        read();
    }
}

void StatusNotifierWatcher::read()
{
    // For example, if reads 3 and 4 are sent and 4 is answered first, readApplied_ becomes 4, and
    // the reply to 3 is ignored because 3 <= 4.
    const quint64 serial = ++readsSent_;
    auto *pending = new QDBusPendingCallWatcher(bus_.asyncCall(getAllCall()), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, serial](QDBusPendingCallWatcher *answered) {
        answered->deleteLater();
        if (serial <= readApplied_)
            return;
        readApplied_ = serial;
        const QDBusPendingReply<QVariantMap> reply = *answered;
        // A failed reply clears the host flag and the list, just as an empty answer does.
        apply(reply.isValid() ? reply.value() : QVariantMap());
    });
}

void StatusNotifierWatcher::apply(const QVariantMap &properties)
{
    hostRegistered_ = properties.value(QStringLiteral("IsStatusNotifierHostRegistered")).toBool();
    const QStringList entries = properties.value(QStringLiteral("RegisteredStatusNotifierItems")).toStringList();
    // The previous list moves into known, so names still listed keep their owner without asking
    // the bus again. Names no longer listed are dropped along with known.
    QHash<QString, Owner> known;
    known.swap(listed_);
    // Recomputed on every apply, while unreadableLogged_ keeps the warning to once per object.
    unreadableListed_ = false;
    for (const QString &entry : entries) {
        const std::optional<QString> name = statusNotifierItemBusName(entry);
        if (!name) {
            unreadableListed_ = true;
            if (!unreadableLogged_) {
                unreadableLogged_ = true;
                qWarning("The StatusNotifier watcher lists an item in a form this program cannot read: \"%s\"",
                         qPrintable(entry));
            }
            continue;
        }
        // An entry listed twice keeps the first owner found.
        if (listed_.contains(*name))
            continue;
        const auto seen = known.constFind(*name);
        listed_.insert(*name, seen != known.cend() ? *seen : ownerOf(*name));
    }
    update();
}

StatusNotifierWatcher::Owner StatusNotifierWatcher::ownerOf(const QString &busName)
{
    // A Qt item's name carries its process id. For example, "org.kde.StatusNotifierItem-4242-1" is
    // Own when pid_ is 4242, with no bus round trip.
    static const QRegularExpression qtItem(QStringLiteral("^org\\.kde\\.StatusNotifierItem-(\\d+)-\\d+$"));
    if (const QRegularExpressionMatch match = qtItem.match(busName); match.hasMatch())
        return match.captured(1).toLongLong() == pid_ ? Owner::Own : Owner::Other;

    // Any other name is asked of the bus daemon. The entry stays Asking until the answer comes,
    // and update() does not count Asking as this process's.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
    call << busName;
    auto *pending = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, busName](QDBusPendingCallWatcher *answered) {
        answered->deleteLater();
        const auto listed = listed_.find(busName);
        if (listed == listed_.end() || *listed != Owner::Asking)
            return; // no longer listed, or listed again and answered already
        const QDBusPendingReply<uint> reply = *answered;
        // A name the bus cannot place (its connection gone) is no one's now,
        // and not asked again while it is listed.
        *listed = reply.isValid() && qint64(reply.value()) == pid_ ? Owner::Own : Owner::Other;
        update();
    });
    return Owner::Asking;
}

void StatusNotifierWatcher::update()
{
    // An unreadable entry counts as this process's item, so a window is not taken out of a tray
    // that may still hold its icon.
    const bool own = unreadableListed_ || std::find(listed_.cbegin(), listed_.cend(), Owner::Own) != listed_.cend();
    // changed() is emitted only when the own-item flag or the host flag differs from what was last
    // emitted, so repeated reads with the same result stay silent.
    if (own == listsOwnItem_ && hostRegistered_ == hostSignalled_)
        return;
    listsOwnItem_ = own;
    hostSignalled_ = hostRegistered_;
    emit changed();
}

} // namespace morrowtone
