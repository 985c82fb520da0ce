// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/alarm_notifier.h"

#include <QDBusConnection>
#include <QVariantMap>

#include <optional>
#include <vector>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace morrowtone {

class BusNameOwner;

// The alarms' notifications through the desktop's notification service
// (org.freedesktop.Notifications on the session bus given).
//
// The ringing alarm's notification: app "Morrowtone", the icon named
// `iconName`, the desktop entry `desktopEntry` (its name without ".desktop",
// when given: the desktop shows the application's name and settings for
// it), summary "Alarm", critical urgency (it stays until closed),
// category "x-morrowtone.alarm", and the actions "stop" ("Stop"), "snooze"
// ("Snooze 10 Minutes") and "default" (a click on the notification, which
// stops like "Stop": some servers draw no button for it, others draw only
// buttons). A later alarm replaces it (replaces_id). The missed alarms'
// notice: summary "Missed alarm" ("Missed alarms" for more than one),
// normal urgency, no sound, no actions; the notice at the end, "Morrowtone
// has quit", likewise.
//
// Nothing waits for the bus, but at the program's end: every call is sent
// asynchronously, and its answer (the notification's id) is taken when it
// comes. What the program asks for meanwhile is kept and sent once the
// answer is in, so a close or a second alarm never misses the id. Actions
// and closings are taken only for the alarm's own notification, and only
// from the connection that showed it (the unique name that answered, which
// owns the service name; when the name passes to another owner, the id is
// dropped). Signals that arrive before the answer (the bus does not keep
// them in order with it) wait for it. Without a bus, or with no service on
// it, the calls do nothing (or fail quietly).
//
// programEnding() waits for the alarm's Notify to be answered, if it is on
// its way, then closes the notification and sends the quit notice as calls
// whose answers it waits for, all within kEndingWaitMs.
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

private slots:
    void onActionInvoked(uint id, const QString &actionKey, const QDBusMessage &message);
    void onNotificationClosed(uint id, uint reason, const QDBusMessage &message);

private:
    // ActionInvoked (closed false) or NotificationClosed (closed true).
    struct ServiceSignal {
        uint id;
        QString actionKey;
        QString sender;
        bool closed;
    };
    static constexpr std::size_t kMaxEarlySignals = 8;

    void sendAlarm(const QString &body);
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
