// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm's notification on a real notification daemon: dunst on the
// tests' Xvfb display and a private session bus. The window rings through
// the private sound server, whose null sink is recorded. Also the notices
// of missed alarms and of the program's end.
#include "tests/support/test_bus.h"
#include "window_rig.h"

#include "../sound/pulse_recorder.h"
#include "../sound/signal_analysis.h"
#include "../sound/sink_volume.h"
#include "desktop/dbus_alarm_notifier.h"
#include "desktop/signal_watcher.h"
#include "sound/pulse_connection.h"
#include "sound/pulse_wave_player.h"
#include "sound_server_option.h"
#include "ui/time_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <optional>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

constexpr float kSilent = 0.002f;
// Day d of the week falls on kMonday + d.
const QDate kMonday(2026, 12, 14);

QDateTime monday(const QTime &t) { return QDateTime(kMonday, t); }

// Half a second of the sink, after the sound had time to start or stop.
// A whole period of the built-in sound (a chime once a second), after the
// sound had time to start or stop.
audio::Samples heardNow(PulseRecorder &recorder)
{
    return audio::slice(recorder.record(1.5), 0.3, 1.5, PulseRecorder::kRate);
}

} // namespace

class TestDunstNotifications : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useEnglishLocale();
        QVERIFY(resetSinkVolume(test::pulseServer()));
        address_ = testBusAddress(QStringLiteral(MORROWTONE_TEST_NOTIFY_BUS_DIR));
        QVERIFY2(!address_.isEmpty(), "no test bus");
        bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, QStringLiteral("dunst-test")));
        QVERIFY(bus_->isConnected());
        dunst_ = std::make_unique<Dunst>(address_);
        QCOMPARE(dunst_->displayed(), 0);
    }

    void cleanup()
    {
        dunst_->ctl({QStringLiteral("rule"), QStringLiteral("expire-soon"), QStringLiteral("disable")});
        dunst_->ctl({QStringLiteral("close-all")});
    }

    // The alarm rings and shows its notification; its "Stop" button (chosen
    // from dunst's menu) and a click on it (the default action) each silence
    // the alarm, and the notification goes.
    void stopFromTheNotification_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Stop") << "stop";
        QTest::newRow("click on the notification") << "default";
    }
    void stopFromTheNotification()
    {
        QFETCH(QString, action);
        Rig rig(*bus_);
        MainWindow &form = rig.buildMondayAlarm();
        PulseRecorder recorder(test::pulseServer());
        QVERIFY(recorder.isRecording());

        rig.window.clock.set(monday(QTime(7, 0, 0)));
        form.tick();
        QTRY_COMPARE(dunst_->displayed(), 1);
        QVERIFY2(audio::peak(heardNow(recorder)) > 0.1f, "the alarm is not heard");

        const qsizetype closed = dunst_->history().size();
        if (action == u"default")
            QCOMPARE(dunst_->ctl({QStringLiteral("action"), QStringLiteral("0")}), QByteArray());
        else
            QVERIFY(chooseFromMenu(QStringLiteral(",%1]").arg(action)));
        QTRY_VERIFY(!form.engine().isRinging());
        QVERIFY2(audio::peak(heardNow(recorder)) < kSilent, "the alarm goes on after Stop");
        QTRY_COMPARE(dunst_->displayed(), 0);

        const QList<QVariantMap> history = dunst_->history();
        QCOMPARE(history.size(), closed + 1);
        const QVariantMap shown = dunst_->latest();
        QCOMPARE(shown.value("appname").toString(), QStringLiteral("Morrowtone"));
        QCOMPARE(shown.value("summary").toString(), QStringLiteral("Alarm"));
        QCOMPARE(shown.value("body").toString(),
                 QStringLiteral("Monday, 7:00:00 AM\nSnooze: rings again in 10 minutes"));
        QCOMPARE(shown.value("category").toString(), QStringLiteral("x-morrowtone.alarm"));
        QCOMPARE(shown.value("default_action_name").toString(), QStringLiteral("default"));
        // The tests' dunst shows the urgency and the icon's name first.
        QCOMPARE(shown.value("message").toString(),
                 QStringLiteral("critical morrowtone\nAlarm\nMonday, 7:00:00 AM\nSnooze: rings again in 10 minutes"));
        QCOMPARE(shown.value("timeout").toLongLong(), 0); // stays until closed
    }

    // The notification closed by the user (dunst's close, which reports
    // reason 2) is an answer: a weekday alarm stops as with "Stop". Friday's
    // alarms, which only the space bar stops, ring on and show it again. One
    // that the server lets expire (reason 1; a rule gives critical
    // notifications a second) comes back while the alarm rings.
    void notificationClosedOrExpired_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("expire"); // else closed by the user
        QTest::addColumn<bool>("stops");
        QTest::newRow("Monday, closed") << 0 << false << true;
        QTest::newRow("Friday, closed") << 4 << false << false;
        QTest::newRow("Monday, expired") << 0 << true << false;
    }
    void notificationClosedOrExpired()
    {
        QFETCH(int, day);
        QFETCH(bool, expire);
        QFETCH(bool, stops);
        if (expire)
            QCOMPARE(dunst_->ctl({QStringLiteral("rule"), QStringLiteral("expire-soon"), QStringLiteral("enable")}),
                     QByteArray());
        Rig rig(*bus_);
        MainWindow &form = rig.buildAlarm(day);
        PulseRecorder recorder(test::pulseServer());
        QVERIFY(recorder.isRecording());
        const qsizetype before = dunst_->history().size();
        rig.window.clock.set(QDateTime(kMonday.addDays(day), QTime(7, 0, 0)));
        form.tick();
        QTRY_COMPARE(dunst_->displayed(), 1);
        QVERIFY2(audio::peak(heardNow(recorder)) > 0.1f, "the alarm is not heard");

        if (!expire)
            QCOMPARE(dunst_->ctl({QStringLiteral("close")}), QByteArray());
        // The one shown went to the history: closed, or expired after its second.
        QTRY_VERIFY_WITH_TIMEOUT(dunst_->history().size() > before, 5000);
        const QVariantMap first = dunst_->latest();
        const QString body = first.value("body").toString();
        QVERIFY2(body.startsWith(QLocale().dayName(day + 1) + u','), qPrintable(body));
        if (stops) {
            QTRY_VERIFY(!form.engine().isRinging());
            QVERIFY2(audio::peak(heardNow(recorder)) < kSilent, "the alarm goes on after the close");
            QCOMPARE(dunst_->displayed(), 0);
            QCOMPARE(dunst_->history().size(), before + 1);
            return;
        }
        // Shown again, and the alarm rings on.
        QTRY_COMPARE(dunst_->displayed(), 1);
        QVERIFY2(audio::peak(heardNow(recorder)) > 0.1f, "the alarm stopped");
        QCOMPARE(form.engine().isRinging(), day == 0);
        if (expire) {
            // And again, for as long as it rings.
            QTRY_VERIFY_WITH_TIMEOUT(dunst_->history().size() > before + 1, 5000);
            QTRY_COMPARE(dunst_->displayed(), 1);
            control<QPushButton>(form, "hiddenStopButton")->click(); // the space bar
        } else {
            QVERIFY(chooseFromMenu(QStringLiteral(",stop]")));
        }
        QTRY_COMPARE(dunst_->displayed(), 0);
        QVERIFY2(audio::peak(heardNow(recorder)) < kSilent, "the alarm goes on after Stop");
        // What was shown again was a new notification, with the same words.
        const QVariantMap last = dunst_->latest();
        QVERIFY(last.value("id").toLongLong() > first.value("id").toLongLong());
        QCOMPARE(last.value("body").toString(), body);
    }

    // Every way out closes the ringing alarm's notification before the
    // program's connection goes; "Exit" and the close box, with an alarm
    // due within the week, leave a notice that it will not ring.
    void endingTheProgram_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("ringing");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<bool>("notice");
        QTest::newRow("Exit while ringing") << "Exit" << true << true << true;
        QTest::newRow("close box while ringing") << "close box" << true << true << true;
        QTest::newRow("SIGTERM while ringing") << "SIGTERM" << true << true << false;
        QTest::newRow("end of the event loop while ringing") << "quit" << true << true << false;
        QTest::newRow("Exit, an alarm armed") << "Exit" << false << true << true;
        QTest::newRow("close box, nothing armed") << "close box" << false << false << false;
        QTest::newRow("Exit, nothing armed") << "Exit" << false << false << false;
        QTest::newRow("SIGTERM, an alarm armed") << "SIGTERM" << false << true << false;
    }
    void endingTheProgram()
    {
        QFETCH(QString, way);
        QFETCH(bool, ringing);
        QFETCH(bool, armed);
        QFETCH(bool, notice);
        const QString connectionName = QStringLiteral("ending");
        std::optional<Rig> rig(std::in_place, QDBusConnection::connectToBus(address_, connectionName));
        MainWindow &form = rig->buildMondayAlarm();
        control<QCheckBox>(form, "firstAlarmOnBox", 0)->setChecked(armed);
        SignalWatcher watcher;
        QVERIFY(watcher.isActive());
        form.watchTermination(watcher);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const auto quitNotices = [this] {
            qsizetype count = 0;
            for (const QVariantMap &entry : dunst_->history())
                count += entry.value("summary").toString() == u"Morrowtone has quit" ? 1 : 0;
            return count;
        };
        const qsizetype before = dunst_->history().size();
        const qsizetype noticesBefore = quitNotices();
        if (ringing) {
            rig->window.clock.set(monday(QTime(7, 0, 0)));
            form.tick();
            QVERIFY(form.engine().isRinging());
            QTRY_COMPARE(dunst_->displayed(), 1);
        }

        if (way == u"Exit")
            form.exitProgram();
        else if (way == u"close box")
            QVERIFY(form.close());
        else if (way == u"SIGTERM")
            QCOMPARE(::raise(SIGTERM), 0);
        else
            QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
        QTRY_VERIFY(form.isUnloaded());
        // The connection goes at once, as it does when the process ends.
        rig.reset();
        QDBusConnection::disconnectFromBus(connectionName);

        QTRY_COMPARE(dunst_->displayed(), notice ? 1 : 0);
        dunst_->ctl({QStringLiteral("close-all")});
        QTRY_COMPARE(dunst_->displayed(), 0);
        const QList<QVariantMap> history = dunst_->history();
        QCOMPARE(history.size(), before + (ringing ? 1 : 0) + (notice ? 1 : 0));
        QCOMPARE(quitNotices(), noticesBefore + (notice ? 1 : 0));
        if (notice) {
            const QVariantMap shown = dunst_->latest();
            QCOMPARE(shown.value("message").toString(),
                     QStringLiteral("normal morrowtone\nMorrowtone has quit\n"
                                    "Alarms will not ring until Morrowtone is started again."));
        }
    }

    // A second firing replaces the notification; a key in the window stops
    // the alarm and closes it.
    void secondFiringReplacesAndKeyCloses()
    {
        Rig rig(*bus_);
        MainWindow &form = rig.buildMondayAlarm();
        control<QCheckBox>(form, "secondAlarmOnBox", 0)->setChecked(true);
        control<TimeBox>(form, "secondAlarmTimeBox", 0)->setTime(QTime(7, 0, 5));
        const qsizetype closed = dunst_->history().size();

        rig.window.clock.set(monday(QTime(7, 0, 0)));
        form.tick();
        QTRY_COMPARE(dunst_->displayed(), 1);
        rig.window.clock.set(monday(QTime(7, 0, 5)));
        form.tick();
        // Replaced in place: still one, and nothing went to the history.
        QTest::qWait(300);
        QCOMPARE(dunst_->displayed(), 1);
        QCOMPARE(dunst_->history().size(), closed);

        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.windowHandle(), Qt::Key_Shift);
        QVERIFY(!form.engine().isRinging());
        QTRY_COMPARE(dunst_->displayed(), 0);
        const QList<QVariantMap> history = dunst_->history();
        QCOMPARE(history.size(), closed + 1);
        QCOMPARE(dunst_->latest().value("body").toString(),
                 QStringLiteral("Monday, 7:00:05 AM\nSnooze: rings again in 10 minutes"));
    }

    // Alarms slept through: one notice of normal urgency naming them.
    void missedAlarmsNotice()
    {
        Rig rig(*bus_);
        MainWindow &form = rig.buildMondayAlarm();
        rig.window.clock.set(monday(QTime(6, 58, 0)));
        form.tick();
        rig.window.clock.set(monday(QTime(7, 30, 0)));
        form.tick();
        QTRY_COMPARE(dunst_->displayed(), 1);
        QVERIFY(!form.engine().isRinging());
        dunst_->ctl({QStringLiteral("close")});
        QTRY_COMPARE(dunst_->displayed(), 0);
        const QVariantMap shown = dunst_->latest();
        QCOMPARE(shown.value("message").toString(),
                 QStringLiteral("normal morrowtone\nMissed alarm\nMonday, 7:00:00 AM"));
    }

private:
    // Has dunst's menu (`dunstctl context`) choose its first line that holds
    // `text` (see the tests' dunstrc).
    bool chooseFromMenu(const QString &text) const
    {
        QFile choice(QStringLiteral(MORROWTONE_TEST_DUNST_DIR "/home/menu-choice"));
        if (!choice.open(QIODevice::WriteOnly | QIODevice::Truncate) || choice.write(text.toUtf8() + '\n') <= 0)
            return false;
        choice.close();
        dunst_->ctl({QStringLiteral("context")});
        return true;
    }

    // The window with the real wave player and notifier.
    struct Rig {
        explicit Rig(const QDBusConnection &bus) : notifier(bus, QStringLiteral("morrowtone"))
        {
            window.realWave = &wave;
            window.realNotifier = &notifier;
        }

        // Monday's first alarm at 7:00:00 rings the built-in sound; the
        // clock stands just before it.
        MainWindow &buildMondayAlarm() { return buildAlarm(0); }
        // Likewise on day `day` (0: Monday).
        MainWindow &buildAlarm(int day)
        {
            window.clock.set(QDateTime(kMonday.addDays(day), QTime(6, 59, 59)));
            MainWindow &form = window.build();
            form.load();
            for (int d = 0; d < kDaysPerWeek; ++d) {
                control<QCheckBox>(form, "firstAlarmOnBox", d)->setChecked(d == day);
                control<QCheckBox>(form, "secondAlarmOnBox", d)->setChecked(false);
            }
            control<TimeBox>(form, "firstAlarmTimeBox", day)->setTime(QTime(7, 0));
            control<QCheckBox>(form, "playWaveBox", day)->setChecked(true);
            control<QLineEdit>(form, "waveFileEdit", day)->clear();
            return form;
        }

        PulseConnection connection{QString::fromUtf8(test::pulseServer())};
        PulseWavePlayer wave{connection, QCoreApplication::applicationDirPath()};
        DbusAlarmNotifier notifier;
        WindowRig window;
    };

    QString address_;
    std::unique_ptr<QDBusConnection> bus_;
    std::unique_ptr<Dunst> dunst_;
};

MORROWTONE_SOUND_SERVER_TEST_GUI_MAIN(TestDunstNotifications)
#include "test_dunst_notifications.moc"
