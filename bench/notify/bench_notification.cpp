// SPDX-License-Identifier: GPL-3.0-or-later
// How long after its alarm's second an alarm's notification is shown: the
// window on the real clock, its own tick, the D-Bus notifier, and dunst on a
// private bus (run it through run-bench-notification.sh, which starts them).
// Ten alarms, each on a whole second; a second thread asks dunst every
// quarter millisecond how many notifications it shows.
//   bench_notification BUS-ADDRESS
#include "../../tests/ui/find_control.h"
#include "../../tests/ui/inert_services.h"
#include "desktop/dbus_alarm_notifier.h"
#include "desktop/timerfd_wall_clock_timer.h"
#include "settings/settings_store.h"
#include "sound/cd_audio.h"
#include "sound/mixer.h"
#include "sound/wave_player.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace morrowtone;

namespace {

// Wall-clock milliseconds, on the same scale as the alarm's toMSecsSinceEpoch, so the two can be
// subtracted.
qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// dunst's count of shown notifications, asked on a connection of the
// calling thread's own.
int displayed(QDBusConnection &bus)
{
    // Asks the Properties interface for dunst's displayedLength; any reply but a normal one gives
    // -1, and the value comes wrapped in a QDBusVariant inside the first argument.
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.dunstproject.cmd0") << QStringLiteral("displayedLength");
    const QDBusMessage reply = bus.call(get);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return -1;
    return reply.arguments().value(0).value<QDBusVariant>().variant().toInt();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_notification BUS-ADDRESS\n");
        return 2;
    }
    const QString address = QString::fromLocal8Bit(argv[1]);
    // The notifier sends on this connection; the watcher thread opens its own under another
    // connection name.
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("program"));
    if (!bus.isConnected())
        return 1;

    QTemporaryDir folder;
    SystemClock clock;
    SilentWavePlayer wave;
    NoCdAudioDevice cd;
    NoMixer mixer;
    SettingsStore settings(folder.filePath(QStringLiteral("settings.txt")));
    test::RecordingFileOpener files;
    test::RecordingLinkOpener links;
    test::FakeFilePicker picker;
    DbusAlarmNotifier notifier(bus, QStringLiteral("morrowtone"));
    test::FakeWakeTimer wake;
    test::FakeSleepWatcher sleep;
    TimerfdWallClockTimer wallClock;
    test::FakeTrayAvailability tray;
    test::FakeAutostart autostart;
    test::RecordingSaveFailures saveFailures;
    test::FakeLaunchRequests launches;
    ScheduleModel model;
    // Apart from the system clock, the settings store, the D-Bus notifier and the timerfd
    // wall-clock timer, the window gets silent or test objects, so the timed path runs through
    // those real ones.
    MainWindow window(model,
                      {clock, wave, cd, mixer, settings, [] { return 0; }, files, links, picker, tray, autostart,
                       saveFailures, notifier, wake, sleep, wallClock, launches});
    window.load();
    window.show();

    // Written by the watcher thread and read by the poll timer; zero means no notification seen
    // yet.
    std::atomic<qint64> shownAt{0};
    std::atomic<bool> quit{false};
    std::thread watcher([&] {
        QDBusConnection own = QDBusConnection::connectToBus(address, QStringLiteral("watcher"));
        int last = 0;
        while (!quit) {
            const int now = displayed(own);
            // Only a rise in the count sets the time, so a drop after Stop does not; a failed
            // query leaves last at -1, and the next successful count then counts as a rise.
            if (now > last)
                shownAt = nowMs();
            last = now;
            std::this_thread::sleep_for(std::chrono::microseconds(250));
        }
    });

    std::vector<qint64> delays;
    int run = 0;
    // One run: arms a single alarm, then polls every 5 ms until the watcher has seen it. Adding
    // two to the current whole second puts the alarm between one and two seconds ahead, e.g. at
    // 12.700 s it is set for 14.000 s.
    std::function<void()> next = [&] {
        // The alarm two whole seconds on, on today's first slot.
        const QDateTime alarm = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + 2);
        for (int d = 0; d < kDaysPerWeek; ++d)
            model.week[d].firstAlarmOn = model.week[d].secondAlarmOn = kUnchecked;
        // dayOfWeek runs from 1 for Monday to 7 for Sunday, hence the minus one.
        DaySchedule &today = model.week[alarm.date().dayOfWeek() - 1];
        today.firstAlarmTime = alarm.time();
        today.firstAlarmOn = kChecked;
        window.refreshFromModel();
        shownAt = 0;
        auto *poll = new QTimer(&app);
        // The alarm is captured by value because this handler runs after next has returned.
        QObject::connect(poll, &QTimer::timeout, &app, [&, poll, alarm] {
            if (shownAt == 0)
                return;
            poll->deleteLater();
            // The watcher's time minus the alarm's whole second.
            delays.push_back(shownAt - alarm.toMSecsSinceEpoch());
            std::printf("alarm %d: shown %lld ms after its second\n", run + 1, static_cast<long long>(delays.back()));
            emit notifier.stopRequested(); // as a click on Stop would
            if (++run == 10) {
                app.quit();
                return;
            }
            // Half a second's pause before the next alarm.
            QTimer::singleShot(500, &app, next);
        });
        poll->start(5);
    };
    QTimer::singleShot(0, &app, next);
    app.exec();
    // The watcher is stopped and joined before the locals of main it uses by reference go out of
    // scope.
    quit = true;
    watcher.join();

    std::sort(delays.begin(), delays.end());
    // Of ten sorted delays the median is the mean of the fifth and sixth: 30 and 34 give 32.0.
    if (delays.size() == 10)
        std::printf("median %.1f ms, fastest %lld ms, slowest %lld ms\n", (delays[4] + delays[5]) / 2.0,
                    static_cast<long long>(delays.front()), static_cast<long long>(delays.back()));
    return delays.size() == 10 ? 0 : 1;
}
