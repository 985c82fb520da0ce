// SPDX-License-Identifier: GPL-3.0-or-later
// The nights the clocks change, on the system's own clock: each night runs
// in a process of its own under libfaketime (the wall clock set to a few
// seconds before the change, and sped up where the night is long) with TZ
// naming the zone, so the local time comes from the C library's zone rules
// as in the program. As in the program with its window in the tray, the tick
// runs only when the wall-clock timer (a timerfd) reaches the next alarm's
// second. Alarms whose local time the change skips ring once, right after
// it; alarms in a repeated interval ring once; neither is reported missed.
#include "desktop/timerfd_wall_clock_timer.h"
#include "engine/alarm_engine.h"
#include "engine/clock.h"
#include "ui/tick_timer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace morrowtone;

namespace {

// "d/s hh:mm:ss": day d's slot s (0 first, 1 second) at that time.
QString slotName(int dayIndex, int slot, const QTime &time)
{
    return QStringLiteral("%1/%2 %3").arg(dayIndex).arg(slot).arg(time.toString(QStringLiteral("HH:mm:ss")));
}

// Says on standard output what rings and what is reported missed.
class PrintingActions final : public AlarmActions {
public:
    explicit PrintingActions(const Clock &clock) : clock_(clock) {}
    void stopCd() override {}
    void stopWave() override {}
    void playWaveLoop(const QString &) override {}
    void playCdTrack(std::int16_t) override {}
    void openFile(const QString &) override {}
    void startFade() override {}
    void focusHiddenButton() override {}
    void restoreWindow() override {}
    void setForeground() override {}
    void showWindow() override {}
    void removeTrayIcon() override {}
    void startBlink() override {}
    void stopBlink() override {}
    void hidePrompt() override {}
    void showClockText(int, const QString &) override {}
    void showAlarmNotification(int dayIndex, int slot, const QTime &slotTime) override
    {
        say(QStringLiteral("ring %1 %2").arg(slotName(dayIndex, slot, slotTime)).arg(clock_.now().toSecsSinceEpoch()));
    }
    void closeAlarmNotification() override {}
    void reportMissedAlarms(const QList<MissedAlarm> &missed) override
    {
        for (const MissedAlarm &m : missed)
            say(QStringLiteral("missed ") + slotName(m.dayIndex, m.slot, m.slotTime));
    }
    static void say(const QString &line)
    {
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    }

private:
    const Clock &clock_;
};

// The night's process: "--night END RATE ARM...", END the second since the
// epoch at which it ends, RATE the wall clock's speed, each ARM "d/s
// hh:mm:ss".
int runNight(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const std::int64_t end = args.value(2).toLongLong();
    const int rate = std::max(1, args.value(3).toInt());
    ScheduleModel model;
    for (const QString &arm : args.mid(4)) {
        const QStringList f = arm.split(u' ');
        const QStringList ds = f.value(0).split(u'/');
        DaySchedule &day = model.week[ds.value(0).toInt()];
        const bool first = ds.value(1) == u"0";
        (first ? day.firstAlarmTime : day.secondAlarmTime) = QTime::fromString(f.value(1), QStringLiteral("HH:mm:ss"));
        (first ? day.firstAlarmOn : day.secondAlarmOn) = kChecked;
    }
    SystemClock clock;
    PrintingActions actions(clock);
    AlarmEngine engine(model, clock, actions);
    TimerfdWallClockTimer wallClock;
    TickTimer tickTimer(clock, wallClock, [&engine]() -> std::optional<std::int64_t> {
        const auto next = engine.nextAlarm();
        return next ? std::optional<std::int64_t>(next->epochSecond) : std::nullopt;
    });
    QObject::connect(&tickTimer, &TickTimer::timeout, [&] {
        engine.tick();
        tickTimer.arm();
    });
    tickTimer.arm();
    // The monotonic clock runs in real time (libfaketime leaves it alone),
    // so the end is awaited in real time: a wall-clock second is 1 / rate
    // of one. One timer, aimed again should it come early.
    QTimer ending;
    ending.setSingleShot(true);
    const auto aimEnd = [&] {
        const std::int64_t left = end - clock.now().toSecsSinceEpoch();
        if (left <= 0) {
            PrintingActions::say(QStringLiteral("end"));
            app.quit();
            return;
        }
        ending.start(int(left * 1000 / rate) + 10);
    };
    QObject::connect(&ending, &QTimer::timeout, aimEnd);
    aimEnd();
    return app.exec();
}

struct Night {
    const char *name;
    const char *zone;
    QDateTime start; // UTC
    int rate;        // wall-clock seconds to a second of real time
    QStringList arms;
    // "d/s hh:mm:ss hh:mm": each alarm that rings and when (UTC, on the
    // start's date or the day after).
    QStringList rings;
};

QDateTime utc(int y, int m, int d, int hh, int mm, int ss = 0)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm, ss), Qt::UTC);
}

// Each night's second slot is an alarm some minutes after the change: the
// tick that rings it has dropped the seconds since the first (more than
// the catch-up), and finds nothing missed in them.
const std::vector<Night> &nights()
{
    static const std::vector<Night> table{
        {"Europe/Berlin, summer time begins (02:00 becomes 03:00)",
         "Europe/Berlin",
         utc(2027, 3, 28, 0, 59, 45),
         30,
         {"6/0 02:30:00", "6/1 03:06:00"},
         {"6/0 02:30:00 01:00", "6/1 03:06:00 01:06"}},
        {"Europe/Berlin, summer time ends (03:00 becomes 02:00)",
         "Europe/Berlin",
         utc(2027, 10, 31, 0, 29, 30),
         300,
         {"6/0 02:30:00", "6/1 03:05:00"},
         {"6/0 02:30:00 00:30", "6/1 03:05:00 02:05"}},
        {"America/New_York, summer time begins",
         "America/New_York",
         utc(2027, 3, 14, 6, 59, 45),
         30,
         {"6/0 02:15:00", "6/1 03:06:00"},
         {"6/0 02:15:00 07:00", "6/1 03:06:00 07:06"}},
        {"Australia/Lord_Howe, half an hour skipped (02:00 becomes 02:30)",
         "Australia/Lord_Howe",
         utc(2027, 10, 2, 15, 29, 45),
         30,
         {"6/0 02:10:00", "6/1 02:36:00"},
         {"6/0 02:10:00 15:30", "6/1 02:36:00 15:36"}},
        {"Australia/Lord_Howe, half an hour repeated (02:00 becomes 01:30)",
         "Australia/Lord_Howe",
         utc(2027, 4, 3, 14, 44, 30),
         150,
         {"6/0 01:45:00", "6/1 02:05:00"},
         {"6/0 01:45:00 14:45", "6/1 02:05:00 15:35"}},
    };
    return table;
}

// How late a ring may be heard, in seconds of real time: the process only
// has to wake, and a busy machine holds it up now and then.
constexpr int kLatenessRealSeconds = 2;

std::int64_t ringSecond(const Night &night, const QString &ring)
{
    const QTime at = QTime::fromString(ring.section(u' ', 2, 2), QStringLiteral("HH:mm"));
    QDateTime when(night.start.date(), at, Qt::UTC);
    if (when < night.start)
        when = when.addDays(1);
    return when.toSecsSinceEpoch();
}

} // namespace

class SummerTimeNightsTest : public QObject {
    Q_OBJECT
private slots:
    // Every night runs at once, each in its own process.
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(QStringLiteral(MORROWTONE_TEST_LIBFAKETIME)),
                 "libfaketime is needed (scripts/install-deps.sh --tests)");
        for (const Night &night : nights()) {
            const std::int64_t end = ringSecond(night, night.rings.last()) + kLatenessRealSeconds * night.rate + 1;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TZ"), QString::fromLatin1(night.zone));
            env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(MORROWTONE_TEST_LIBFAKETIME));
            env.insert(QStringLiteral("FAKETIME_FMT"), QStringLiteral("%s"));
            env.insert(QStringLiteral("FAKETIME"),
                       QStringLiteral("@%1 x%2").arg(night.start.toSecsSinceEpoch()).arg(night.rate));
            env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
            // A sanitized build: libfaketime comes before the sanitizer's
            // runtime, which is fine for what it replaces.
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(env);
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(QCoreApplication::applicationFilePath(),
                           QStringList{QStringLiteral("--night"), QString::number(end), QString::number(night.rate)}
                               + night.arms);
            QVERIFY2(process->waitForStarted(), night.name);
            processes_.push_back(std::move(process));
        }
    }

    void cleanupTestCase()
    {
        for (const auto &process : processes_) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    void night_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(nights().size()); ++i)
            QTest::newRow(nights()[std::size_t(i)].name) << i;
    }
    void night()
    {
        QFETCH(int, index);
        const Night &night = nights()[std::size_t(index)];
        QProcess &process = *processes_[std::size_t(index)];
        QVERIFY(process.waitForFinished(90000));
        QCOMPARE(process.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(lines.size() - 1), QStringLiteral("end"));

        // Each expected ring once, in order, at its second or a little
        // after it; nothing else rings and nothing is reported missed.
        QStringList heard, expected;
        for (const QString &line : lines.mid(0, lines.size() - 1)) {
            const QStringList f = line.split(u' ');
            if (f.value(0) != u"ring") {
                heard << line;
                continue;
            }
            const QString slot = f.value(1) + u' ' + f.value(2);
            const std::int64_t at = f.value(3).toLongLong();
            const auto due = std::find_if(night.rings.begin(), night.rings.end(),
                                          [&](const QString &ring) { return ring.startsWith(slot); });
            const std::int64_t dueSecond = due == night.rings.end() ? 0 : ringSecond(night, *due);
            heard << (at >= dueSecond && at <= dueSecond + kLatenessRealSeconds * night.rate
                          ? slot
                          : QStringLiteral("%1 at %2 (due at %3)").arg(slot).arg(at).arg(dueSecond));
        }
        for (const QString &ring : night.rings)
            expected << ring.section(u' ', 0, 1);
        QCOMPARE(heard.join(u'\n'), expected.join(u'\n'));
    }

private:
    std::vector<std::unique_ptr<QProcess>> processes_;
};

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--night") == 0)
        return runNight(argc, argv);
    QCoreApplication app(argc, argv);
    SummerTimeNightsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_summer_time_nights.moc"
