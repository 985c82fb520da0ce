// SPDX-License-Identifier: GPL-3.0-or-later
// Launches that reach the window (a later start, the desktop's Activate,
// the desktop entry's actions): the window comes forward, or a ringing
// alarm stops or is snoozed; once the window has begun to shut down,
// launches change nothing, and it stopped taking them before anything else.
#include "monday_alarm.h"

#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

class TestMainWindowLaunches : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useEnglishLocale(); }

    void launch_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("ringing");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("stillRinging");
        QTest::addColumn<int>("snoozes");
        const int show = int(LaunchAction::ShowWindow), stop = int(LaunchAction::StopAlarm),
                  snooze = int(LaunchAction::Snooze);
        QTest::newRow("a start, in the tray") << show << false << true << false << 0;
        QTest::newRow("a start, ringing") << show << true << true << true << 0;
        QTest::newRow("Stop Alarm, ringing") << stop << true << true << false << 0;
        QTest::newRow("Snooze, ringing") << snooze << true << true << false << 1;
        QTest::newRow("Stop Alarm, in the tray") << stop << false << true << false << 0;
        QTest::newRow("Snooze, in the tray") << snooze << false << true << false << 0;
    }
    void launch()
    {
        QFETCH(int, action);
        QFETCH(bool, ringing);
        QFETCH(bool, shown);
        QFETCH(bool, stillRinging);
        QFETCH(int, snoozes);
        WindowRig rig(monday(QTime(6, 59, 50)));
        MainWindow &form = buildMondayAlarm(rig);
        form.startHidden();
        QVERIFY(form.isInTray());
        if (ringing) {
            rig.clock.set(monday(QTime(7, 0, 0)));
            form.tick();
            QVERIFY(form.engine().hasUndismissedAlarm());
        }
        rig.log.clear();

        emit rig.launches.requested(LaunchAction(action), LaunchToken{"launcher_TIME5", "token"});
        QCOMPARE(form.isVisible(), shown);
        QCOMPARE(form.isInTray(), !shown);
        QCOMPARE(form.engine().hasUndismissedAlarm(), stillRinging);
        QCOMPARE(rig.log.contains(QStringLiteral("wave stop")), ringing && !stillRinging);
        QCOMPARE(int(form.engine().pendingSnoozes().size()), snoozes);
    }

    // Shutting down, the window first stops taking launches, so that a
    // later start waits for the program to end and runs; one already on its
    // way brings nothing back.
    void shutdownStopsListeningFirst()
    {
        WindowRig rig(monday(QTime(6, 59, 50)));
        MainWindow &form = buildMondayAlarm(rig);
        form.startHidden();
        QStringList atStop;
        rig.launches.atStop = [&] { atStop = rig.log + rig.notifier.log; };
        rig.log.clear();
        rig.notifier.log.clear();
        form.unload();
        QCOMPARE(rig.launches.stops, 1);
        QCOMPARE(atStop, QStringList());
        QVERIFY(rig.notifier.log.contains(QStringLiteral("end")));

        emit rig.launches.requested(LaunchAction::ShowWindow, LaunchToken());
        QVERIFY(!form.isVisible());
        form.unload();
        QCOMPARE(rig.launches.stops, 1);
    }
};

QTEST_MAIN(TestMainWindowLaunches)
#include "test_main_window_launches.moc"
