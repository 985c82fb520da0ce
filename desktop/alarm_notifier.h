// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace morrowtone {

// The desktop notifications of alarms: the one of the alarm that rings, with
// its "Stop" and "Snooze" actions (a click on it stops the alarm too), which
// stays while the alarm rings, the notices of alarms that were missed, and
// the notice that the program has quit. Every call but programEnding()
// returns at once; a desktop without notifications simply shows none.
class AlarmNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Shows the ringing alarm's notification with this body (the alarm's day
    // and time), in place of the one shown before, if any. Should the
    // desktop let it expire, it is shown again until closeAlarm().
    virtual void showAlarm(const QString &body) = 0;
    // Closes the ringing alarm's notification, if one is shown.
    virtual void closeAlarm() = 0;
    // A notice, without sound or actions, of alarms that did not ring.
    virtual void showMissed(const QString &body) = 0;
    // The program is ending: closes the ringing alarm's notification, whose
    // actions nothing would answer any more, and with tellQuit shows a
    // notice (normal urgency, no sound, no actions) that the program has
    // quit and its alarms will not ring. Since the connection to the
    // desktop goes with the program, this waits until the notification
    // service has both, but never longer than about a second.
    virtual void programEnding(bool tellQuit) = 0;

signals:
    // The user chose an action of the ringing alarm's notification.
    void stopRequested();
    void snoozeRequested();
    // The user closed the ringing alarm's notification without choosing an
    // action. It is no longer shown.
    void closedByUser();
};

} // namespace morrowtone
