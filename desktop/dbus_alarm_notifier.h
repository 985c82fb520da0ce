// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/alarm_notifier.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QVariantMap>

#include <optional>
#include <vector>

class QDBusMessage;
class QDBusPendingCallWatcher;
class QTimer;

namespace morrowtone {

class BusNameOwner;

// The alarms' notifications through the desktop's notification service
// (org.freedesktop.Notifications on the session bus given).
//
// The ringing alarm's notification: app "Morrowtone", the icon named
// `iconName`, the desktop entry `desktopEntry` (its name without ".desktop",
// when given: the desktop shows the application's name and settings for
// it), summary "Alarm", the body given and a line that says how long
// "Snooze" waits, critical urgency (it stays until closed), category
// "x-morrowtone.alarm", and the actions "stop" ("Stop"), "snooze" ("Snooze")
// and "default" (a click on the notification, which stops like "Stop": most
// servers draw no button for it). A server that draws "default" as a button
// of its own (lxqt-notificationd, told by the name GetServerInformation
// gives, asked once for each owner of the service) gets "default" ("Stop")
// and "snooze" only, so one "Stop" shows. A later alarm replaces it
// (replaces_id). Closed by the user, it is reported (closedByUser());
// expired, it is shown again, no sooner than kReshowSpacingMs after it was
// last sent. The missed alarms' notice: summary "Missed alarm" ("Missed
// alarms" for more than one), normal urgency, no sound, no actions; the
// notice at the end, "Morrowtone has quit", likewise.
//
// Nothing waits for the bus, but at the program's end: every call is sent
// asynchronously, and its answer (the notification's id) is taken when it
// comes. What the program asks for meanwhile is kept and sent once the
// answer is in, so a close or a second alarm never misses the id; the
// alarm's Notify itself waits, when the service's name is not known yet, for
// GetServerInformation (at most kServerInformationWaitMs). Actions and
// closings are taken only for the alarm's own notification, and only from
// the connection that showed it (the unique name that answered, which owns
// the service name; when the name passes to another owner, the id is
// dropped). Signals that arrive before the answer (the bus does not keep
// them in order with it) wait for it. Without a bus, or with no service on
// it, the calls do nothing (or fail quietly).
//
// programEnding() waits for the alarm's Notify to be answered, if it is on
// its way, then closes the notification and sends the quit notice as calls
// whose answers it waits for, all within kEndingWaitMs. Nothing is shown
// after it.
class DbusAlarmNotifier final : public AlarmNotifier {
    Q_OBJECT
public:
    DbusAlarmNotifier(const QDBusConnection &bus, QString iconName, QString desktopEntry = QString(),
                      QObject *parent = nullptr);

    void showAlarm(const QString &body) override;
    void closeAlarm() override;
    void showMissed(const QString &body) override;
    void programEnding(bool tellQuit) override;

    static constexpr int kEndingWaitMs = 1000;
    static constexpr int kReshowSpacingMs = 1000;
    static constexpr int kServerInformationWaitMs = 2000;

private slots:
    void onActionInvoked(uint id, const QString &actionKey, const QDBusMessage &message);
    void onNotificationClosed(uint id, uint reason, const QDBusMessage &message);

private:
    // ActionInvoked (closed false) or NotificationClosed (closed true, with
    // its reason).
    struct ServiceSignal {
        uint id;
        QString actionKey;
        QString sender;
        bool closed;
        uint reason;
    };
    static constexpr std::size_t kMaxEarlySignals = 8;

    void sendAlarm(const QString &body);
    void sendAlarmNotify();
    // Whether the name of the service that owns the name now is known.
    bool serverInformationKnown() const;
    void askServerInformation();
    void showAgainLater();
    // id 0: the call failed.
    void alarmAnswered(uint id, const QString &server);
    void serviceSaid(const ServiceSignal &signal);
    void closeNotification(uint id);
    QDBusMessage notifyCall(uint replacesId, const QString &summary, const QString &body, const QStringList &actions,
                            const QVariantMap &hints, int expireTimeout) const;

    QDBusConnection bus_;
    QString iconName_;
    QString desktopEntry_;
    BusNameOwner *server_ = nullptr;
    // The alarm notification's id, and the unique name of the service that
    // gave it; 0: none shown.
    uint alarmId_ = 0;
    QString alarmServer_;
    // The body of the alarm shown last, and when it was sent.
    QString alarmBody_;
    QElapsedTimer alarmSent_;
    QTimer *showAgain_ = nullptr;
    // The owner that answered GetServerInformation, and whether it draws
    // "default" as a button; the call on its way, and whether the alarm's
    // Notify waits for it.
    QString serverInfoOwner_;
    bool defaultIsButton_ = false;
    QDBusPendingCallWatcher *serverInfoCall_ = nullptr;
    bool notifyAwaitsServerInfo_ = false;
    bool ended_ = false;
    // A Notify of the alarm is on its way; until its answer, what comes is
    // kept: the body of a later alarm, or a close.
    bool alarmCallPending_ = false;
    // Tells programEnding() that the answer came.
    QDBusPendingCallWatcher *alarmCallWatcher_ = nullptr;
    std::optional<QString> nextAlarmBody_;
    bool closeWhenAnswered_ = false;
    std::vector<ServiceSignal> earlySignals_;
};

} // namespace morrowtone
