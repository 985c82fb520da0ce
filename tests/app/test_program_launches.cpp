// SPDX-License-Identifier: GPL-3.0-or-later
// Launches that reach the real program on the tests' bus with dunst: the
// desktop entry's "Stop Alarm", over D-Bus (ActivateAction) and from the
// command line (--stop-alarm), stops the ringing alarm, whose notification
// goes; a start while the program is ending (held up by a notification
// daemon that does not answer) is not handed to it, but waits for it to end
// and then runs.
#include "tests/support/program_home.h"
#include "tests/support/test_bus.h"

#include "desktop/single_instance.h"
#include "engine/day_index.h"
#include "settings/settings_store.h"

#include <QFileInfo>
#include <QTest>

#include <csignal>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

const QString kAppId = QStringLiteral(MORROWTONE_APP_ID);

// The notification daemon, stopped (SIGSTOP) until this goes.
class StoppedDunst {
public:
    StoppedDunst()
    {
        // The pid file holds the daemon's id and its start time.
        QFile file(QStringLiteral(MORROWTONE_TEST_DUNST_DIR "/pid"));
        if (file.open(QIODevice::ReadOnly))
            pid_ = file.readAll().simplified().split(' ').value(0).toInt();
        if (pid_ > 0 && ::kill(pid_, SIGSTOP) != 0)
            pid_ = 0;
    }
    ~StoppedDunst()
    {
        if (pid_ > 0)
            ::kill(pid_, SIGCONT);
    }
    StoppedDunst(const StoppedDunst &) = delete;
    StoppedDunst &operator=(const StoppedDunst &) = delete;
    bool isValid() const { return pid_ > 0; }

private:
    pid_t pid_ = 0;
};

} // namespace

class TestProgramLaunches : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        busAddress_ = testBusAddress(QStringLiteral(MORROWTONE_TEST_NOTIFY_BUS_DIR));
        QVERIFY2(!busAddress_.isEmpty(), "no test bus");
        QVERIFY(home_.isValid());
    }

    void stopAlarm_data()
    {
        QTest::addColumn<bool>("overTheBus");
        QTest::newRow("D-Bus ActivateAction") << true;
        QTest::newRow("second start --stop-alarm") << false;
    }
    void stopAlarm()
    {
        QFETCH(bool, overTheBus);
        Dunst dunst(busAddress_);
        dunst.ctl({QStringLiteral("close-all")});
        QTRY_COMPARE(dunst.displayed(), 0);
        const QString settings = ringingSoon(QStringLiteral("stop.txt"));
        auto program = start({QStringLiteral("--settings"), settings});
        QTRY_COMPARE_WITH_TIMEOUT(dunst.displayed(), 1, 20000);

        if (overTheBus) {
            QProcess gdbus;
            gdbus.start(QStringLiteral("gdbus"),
                        {QStringLiteral("call"), QStringLiteral("--address"), busAddress_, QStringLiteral("--dest"),
                         kAppId, QStringLiteral("--object-path"),
                         QStringLiteral("/") + QString(kAppId).replace(QLatin1Char('.'), QLatin1Char('/')),
                         QStringLiteral("--method"), QStringLiteral("org.freedesktop.Application.ActivateAction"),
                         QStringLiteral("stop-alarm"), QStringLiteral("[]"), QStringLiteral("{}")});
            QVERIFY(gdbus.waitForFinished(30000));
            QVERIFY2(gdbus.exitCode() == 0, gdbus.readAllStandardError().constData());
        } else {
            auto second = start({QStringLiteral("--stop-alarm"), QStringLiteral("--settings"), settings});
            QVERIFY(second->waitForFinished(20000));
            QCOMPARE(second->exitCode(), 0);
        }
        // Stopped: the program closes the alarm's notification, and goes on.
        QTRY_COMPARE_WITH_TIMEOUT(dunst.displayed(), 0, 5000);
        QCOMPARE(program->state(), QProcess::Running);
        endProgram(*program);
        QCOMPARE(program->exitCode(), 0);
    }

    void startWhileEnding()
    {
        Dunst dunst(busAddress_);
        dunst.ctl({QStringLiteral("close-all")});
        QTRY_COMPARE(dunst.displayed(), 0);
        const QString settings = ringingSoon(QStringLiteral("ending.txt"));
        auto first = start({QStringLiteral("--settings"), settings});
        QTRY_COMPARE_WITH_TIMEOUT(dunst.displayed(), 1, 20000);

        // The program's way out waits up to a second for the daemon to
        // answer the closing of the alarm's notification; a start comes
        // meanwhile.
        QProcess monitor;
        monitor.start(QStringLiteral("dbus-monitor"),
                      {QStringLiteral("--address"), busAddress_,
                       QStringLiteral("type='method_call',member='CloseNotification'")});
        QVERIFY(monitor.waitForStarted());
        QByteArray monitored;
        const auto seen = [&](const char *text) {
            monitored += monitor.readAllStandardOutput();
            return monitored.contains(text);
        };
        QTRY_VERIFY(seen("NameAcquired"));
        std::unique_ptr<QProcess> second;
        {
            StoppedDunst stopped;
            QVERIFY(stopped.isValid());
            first->terminate();
            QTRY_VERIFY_WITH_TIMEOUT(seen("member=CloseNotification"), 5000);
            second = start({QStringLiteral("--settings"), settings});
            QVERIFY(first->waitForFinished(10000));
            QCOMPARE(first->exitCode(), 0);
        }
        monitor.kill();
        monitor.waitForFinished();
        // The later start runs, as the one copy: it listens in its turn.
        const QString socket = SingleInstance(home_.runtimeDir(), settings).socketPath();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 20000);
        QCOMPARE(second->state(), QProcess::Running);
        endProgram(*second);
        QCOMPARE(second->exitCode(), 0);
    }

private:
    // A settings file whose one alarm rings in a few seconds.
    QString ringingSoon(const QString &name) const
    {
        const QString path = home_.filePath(name);
        const QDateTime alarm = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + 5);
        ScheduleModel model;
        DaySchedule &day = model.week[dayIndexOf(alarm.date())];
        day.firstAlarmTime = alarm.time();
        day.firstAlarmOn = kChecked;
        model.options.autoSave = kUnchecked;
        if (!SettingsStore(path, QLocale(QLocale::English, QLocale::UnitedStates)).SaveSettings(model))
            return QString();
        return path;
    }

    std::unique_ptr<QProcess> start(const QStringList &arguments)
    {
        ProgramSession session;
        session.busAddress = busAddress_;
        return home_.start(QStringLiteral(MORROWTONE_PROGRAM), arguments, session);
    }

    QString busAddress_;
    ProgramHome home_;
};

QTEST_GUILESS_MAIN(TestProgramLaunches)
#include "test_program_launches.moc"
