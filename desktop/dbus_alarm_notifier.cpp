// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dbus_alarm_notifier.h"

#include "desktop/bus_name_owner.h"
#include "engine/alarm_texts.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace morrowtone {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// Urgency levels of the notification protocol, sent as a byte.
constexpr uchar kUrgencyNormal = 1;
constexpr uchar kUrgencyCritical = 2;

// Reasons of NotificationClosed.
constexpr uint kClosedExpired = 1;
constexpr uint kClosedByUser = 2;

// Servers that draw the "default" action as a button beside the others,
// by the name GetServerInformation gives.
bool drawsDefaultAsButton(const QString &serverName) { return serverName == u"lxqt-notificationd"; }

} // namespace

DbusAlarmNotifier::DbusAlarmNotifier(const QDBusConnection &bus, QString iconName, QString desktopEntry,
                                     QObject *parent)
    : AlarmNotifier(parent), bus_(bus), iconName_(std::move(iconName)), desktopEntry_(std::move(desktopEntry))
{
    if (!bus_.isConnected())
        return;
    showAgain_ = new QTimer(this);
    showAgain_->setSingleShot(true);
    connect(showAgain_, &QTimer::timeout, this, [this] {
        if (!ended_ && !alarmCallPending_ && alarmId_ == 0)
            sendAlarm(alarmBody_);
    });
    server_ = new BusNameOwner(bus_, kService, this);
    // The notifications die with the service that showed them; another
    // owner's ids mean other notifications. Each owner is asked its name
    // when it comes, long before an alarm, as a rule.
    connect(server_, &BusNameOwner::ownerChanged, this, [this] {
        if (alarmId_ != 0 && server_->isKnown() && server_->owner() != alarmServer_)
            alarmId_ = 0;
        if (!server_->owner().isEmpty() && !serverInformationKnown())
            askServerInformation();
    });
    // No sender in the match: the bus would then be asked whom the name
    // belongs to and the answer waited for. The sender is checked on arrival.
    bus_.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(onActionInvoked(uint, QString, QDBusMessage)));
    bus_.connect(QString(), kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                 SLOT(onNotificationClosed(uint, uint, QDBusMessage)));
}

QDBusMessage DbusAlarmNotifier::notifyCall(uint replacesId, const QString &summary, const QString &body,
                                           const QStringList &actions, const QVariantMap &hints,
                                           int expireTimeout) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    QVariantMap allHints = hints;
    if (!desktopEntry_.isEmpty())
        allHints.insert(QStringLiteral("desktop-entry"), desktopEntry_);
    call << QStringLiteral("Morrowtone") << replacesId << iconName_ << summary << body << actions << allHints
         << expireTimeout;
    return call;
}

void DbusAlarmNotifier::showAlarm(const QString &body)
{
    if (!bus_.isConnected() || ended_)
        return;
    closeWhenAnswered_ = false;
    showAgain_->stop();
    if (alarmCallPending_) {
        nextAlarmBody_ = body;
        return;
    }
    sendAlarm(body);
}

bool DbusAlarmNotifier::serverInformationKnown() const
{
    return server_->isKnown() ? !server_->owner().isEmpty() && server_->owner() == serverInfoOwner_
                              : !serverInfoOwner_.isEmpty();
}

void DbusAlarmNotifier::askServerInformation()
{
    if (serverInfoCall_)
        return;
    const QDBusMessage call
        = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetServerInformation"));
    serverInfoCall_ = new QDBusPendingCallWatcher(bus_.asyncCall(call, kServerInformationWaitMs), this);
    connect(serverInfoCall_, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        serverInfoCall_ = nullptr;
        const QDBusMessage reply = finished->reply();
        const bool answered = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
        // Without an answer the alarm goes with the actions that suit most
        // servers.
        serverInfoOwner_ = answered ? reply.service() : QString();
        defaultIsButton_ = answered && drawsDefaultAsButton(reply.arguments().constFirst().toString());
        if (notifyAwaitsServerInfo_) {
            notifyAwaitsServerInfo_ = false;
            if (!ended_)
                sendAlarmNotify();
        }
        // The name passed to another owner meanwhile.
        if (answered && !server_->owner().isEmpty() && !serverInformationKnown())
            askServerInformation();
    });
}

void DbusAlarmNotifier::sendAlarm(const QString &body)
{
    alarmBody_ = body;
    alarmCallPending_ = true;
    if (serverInformationKnown()) {
        sendAlarmNotify();
    } else {
        notifyAwaitsServerInfo_ = true;
        askServerInformation();
    }
}

void DbusAlarmNotifier::sendAlarmNotify()
{
    const QString stop = stopActionLabel();
    // "Snooze" is short enough for every server's buttons; the body says
    // how long it waits.
    const QString snooze = snoozeActionLabel();
    const QStringList actions = defaultIsButton_
        ? QStringList{QStringLiteral("default"), stop, QStringLiteral("snooze"), snooze}
        : QStringList{QStringLiteral("stop"), stop, QStringLiteral("snooze"), snooze, QStringLiteral("default"), stop};
    const QVariantMap hints = {
        {QStringLiteral("urgency"), QVariant::fromValue(kUrgencyCritical)},
        {QStringLiteral("category"), QStringLiteral("x-morrowtone.alarm")},
    };
    // Never expires: it goes when the alarm is stopped.
    const QDBusMessage call = notifyCall(alarmId_, alarmNotificationSummary(),
                                         alarmBody_ + u'\n' + snoozeNotificationLine(), actions, hints, 0);
    alarmSent_.start();
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    alarmCallWatcher_ = watcher;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<uint> reply = *finished;
        finished->deleteLater();
        alarmCallWatcher_ = nullptr;
        if (reply.isError())
            alarmAnswered(0, QString());
        else
            alarmAnswered(reply.value(), reply.reply().service());
    });
}

void DbusAlarmNotifier::alarmAnswered(uint id, const QString &server)
{
    alarmCallPending_ = false;
    if (id != 0) {
        alarmId_ = id;
        alarmServer_ = server;
    }
    // What the service said of the notification before its answer reached
    // us (the user may click at once) counts now.
    const std::vector<ServiceSignal> early = std::exchange(earlySignals_, {});
    for (const ServiceSignal &signal : early)
        serviceSaid(signal);
    if (alarmCallPending_)
        return; // a firing in between sent the next one
    if (nextAlarmBody_) {
        const QString body = *nextAlarmBody_;
        nextAlarmBody_.reset();
        sendAlarm(body);
    } else if (closeWhenAnswered_) {
        closeWhenAnswered_ = false;
        closeAlarm();
    }
}

void DbusAlarmNotifier::closeAlarm()
{
    nextAlarmBody_.reset();
    if (showAgain_)
        showAgain_->stop();
    if (alarmCallPending_) {
        closeWhenAnswered_ = true;
        return;
    }
    if (alarmId_ == 0)
        return;
    closeNotification(alarmId_);
    alarmId_ = 0;
}

void DbusAlarmNotifier::closeNotification(uint id)
{
    QDBusMessage call
        = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    // The answer tells nothing needed: the notification is gone either way.
    bus_.asyncCall(call);
}

void DbusAlarmNotifier::showMissed(const QString &body)
{
    if (!bus_.isConnected())
        return;
    const QVariantMap hints = {
        {QStringLiteral("urgency"), QVariant::fromValue(kUrgencyNormal)},
        {QStringLiteral("suppress-sound"), true},
    };
    // One line for each alarm missed.
    const int count = static_cast<int>(body.count(u'\n')) + 1;
    bus_.asyncCall(notifyCall(0, missedAlarmNotificationSummary(count), body, {}, hints, -1));
}

void DbusAlarmNotifier::programEnding(bool tellQuit)
{
    if (!bus_.isConnected())
        return;
    const QDeadlineTimer deadline(kEndingWaitMs);
    // Nothing more is to be shown or closed once the answer is in: the
    // close follows here.
    ended_ = true;
    showAgain_->stop();
    nextAlarmBody_.reset();
    closeWhenAnswered_ = false;
    if (alarmCallPending_ && alarmCallWatcher_) {
        // Its id is needed to close it. Only the bus's answers are awaited
        // here; the user's input waits.
        QEventLoop loop;
        connect(alarmCallWatcher_, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(static_cast<int>(deadline.remainingTime()), &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Each call waits for its answer while time is left; after that it is
    // only sent (the connection writes it out at once when the socket takes
    // it).
    const auto deliver = [this, &deadline](const QDBusMessage &call) {
        if (deadline.hasExpired())
            bus_.send(call);
        else
            bus_.call(call, QDBus::Block, static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    };
    if (alarmId_ != 0) {
        QDBusMessage close
            = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
        close << alarmId_;
        alarmId_ = 0;
        deliver(close);
    }
    if (tellQuit) {
        const QVariantMap hints = {
            {QStringLiteral("urgency"), QVariant::fromValue(kUrgencyNormal)},
            {QStringLiteral("suppress-sound"), true},
        };
        // The context spelled out: lupdate does not resolve this class's own.
        deliver(notifyCall(0, QCoreApplication::translate("morrowtone::DbusAlarmNotifier", "Morrowtone has quit"),
                           QCoreApplication::translate("morrowtone::DbusAlarmNotifier",
                                                       "Alarms will not ring until Morrowtone is started again."),
                           {}, hints, -1));
    }
}

void DbusAlarmNotifier::onActionInvoked(uint id, const QString &actionKey, const QDBusMessage &message)
{
    serviceSaid({id, actionKey, message.service(), false, 0});
}

void DbusAlarmNotifier::onNotificationClosed(uint id, uint reason, const QDBusMessage &message)
{
    serviceSaid({id, QString(), message.service(), true, reason});
}

void DbusAlarmNotifier::serviceSaid(const ServiceSignal &signal)
{
    if (alarmCallPending_) {
        // Judged once the notification's id is known; a few at most.
        if (earlySignals_.size() < kMaxEarlySignals)
            earlySignals_.push_back(signal);
        return;
    }
    // Only about the alarm's notification, from the service that showed it
    // (which is the name's owner: a new owner drops the id).
    if (signal.id == 0 || signal.id != alarmId_ || signal.sender != alarmServer_)
        return;
    if (signal.closed) {
        alarmId_ = 0;
        if (signal.reason == kClosedExpired)
            showAgainLater();
        else if (signal.reason == kClosedByUser)
            emit closedByUser();
        // Closed by the program, or for a reason not told: nothing more.
    } else if (signal.actionKey == u"stop" || signal.actionKey == u"default")
        emit stopRequested();
    else if (signal.actionKey == u"snooze")
        emit snoozeRequested();
}

void DbusAlarmNotifier::showAgainLater()
{
    // A server that lets it expire at once is not asked again and again.
    const qint64 shownFor = alarmSent_.isValid() ? alarmSent_.elapsed() : kReshowSpacingMs;
    showAgain_->start(static_cast<int>(std::max<qint64>(0, kReshowSpacingMs - shownFor)));
}

} // namespace morrowtone
