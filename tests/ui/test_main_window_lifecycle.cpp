// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shutdown: their order, today's tab, the CD probe, AutoSave,
// and every way the program ends.
#include "window_rig.h"

#include "desktop/signal_watcher.h"
#include "engine/time_text.h"
#include "ui/tick_timer.h"
#include "ui/time_box.h"
#include "ui/up_down.h"
#include "ui/volume_slider.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <csignal>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

// Returns an empty array when the file cannot be opened, so a missing settings file compares equal
// to an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The rig's log during one shutdown: stop and close the CD, then stop the wave. The tests compare
// the whole list, so both the order and the fact that each call happens only once are checked.
const QStringList kShutdownCalls = {"cd stop cdaudio", "cd close cdaudio", "wave stop"};

} // namespace

class TestForm1Lifecycle : public QObject {
    Q_OBJECT
private slots:
    // The captions ("Wed") and clock texts ("AM") are compared as English strings, so the locale
    // is fixed before any window is built.
    void initTestCase() { useEnglishLocale(); }

    // Mixer, today's tab, settings, captions, clock line, CD probe; with no
    // settings file the defaults are written first.
    void startUpOrder()
    {
        // The rig's clock is frozen at 6:05:04 on 16 December 2026, which fixes both the tab that
        // load() selects and the clock line it writes.
        WindowRig rig(QDateTime(QDate(2026, 12, 16), QTime(6, 5, 4))); // a Wednesday
        // Makes opening the mixer fail, so the fade option must come out unavailable.
        rig.mixer.opens = false;
        MainWindow &form = rig.build();
        auto *tabs = control<QTabWidget>(form, "dayTabs");
        QCheckBox *fadeVolume = control<QCheckBox>(form, "fadeVolumeBox");
        QStringList seen;
        // Records whether the settings file exists when the mixer opens. The expected 0 shows that
        // the defaults are written after the mixer step and before the probe.
        rig.mixer.atOpen
            = [&] { seen << QStringLiteral("settings file at mixer: %1").arg(rig.settings.settingsFileExists()); };
        // Snapshots the window as the CD probe starts: settings written, today's tab already
        // selected, and Monday's clock line already filled in.
        rig.atProbe = [&] {
            seen << QStringLiteral("settings file at probe: %1").arg(rig.settings.settingsFileExists());
            seen << QStringLiteral("tab at probe: %1").arg(tabs->tabText(tabs->currentIndex()));
            // Index 0 is Monday's label; the expected text shows an unpadded hour but two-digit
            // minutes and seconds.
            seen << QStringLiteral("clock at probe: ") + control<QLabel>(form, "clockLineLabel", 0)->text();
        };
        // Precondition: with no file present, load() has to write the defaults itself.
        QVERIFY(!rig.settings.settingsFileExists());
        form.load();

        // Exactly these three calls, in this order; a second open or probe would lengthen the
        // list.
        QCOMPARE(rig.log, QStringList({"mixer open", "mixer find", "probe"}));
        QCOMPARE(seen,
                 QStringList({"settings file at mixer: 0", "settings file at probe: 1", "tab at probe: Wed",
                              "clock at probe: Current Time: 6:05:04 AM"}));
        // Only Monday's clock line is written; the tick writes the others.
        QCOMPARE(control<QLabel>(form, "clockLineLabel", 1)->text(), QStringLiteral("Current Time: 12:00:00 AM"));
        // Tab captions run Monday to Sunday at indexes 0 to 6, and "Tues" and "Thurs" are not
        // three letters.
        const QStringList captions = {"Mon", "Tues", "Wed", "Thurs", "Fri", "Sat", "Sun"};
        for (int d = 0; d < 7; ++d)
            QCOMPARE(tabs->tabText(d), captions[d]);
        // No mixer: "Fade Volume" disabled, yet checked as the settings say.
        QVERIFY(!fadeVolume->isEnabled());
        // The model keeps the availability of fading apart from the box's checked state, which
        // still follows the settings.
        QVERIFY(!rig.model.fadeAvailable);
        QCOMPARE(fadeVolume->checkState(), Qt::Checked);
        QCOMPARE(rig.model.options.fadeVolume, kChecked);
    }

    // Settings are saved before the window is built, so load() must carry Thursday's (index 3)
    // values and the options into the controls.
    void settingsLoadIntoControls()
    {
        WindowRig rig;
        ScheduleModel saved;
        saved.week[3].firstAlarmTime = QTime(5, 45, 0);
        saved.week[3].firstAlarmOn = kChecked;
        saved.week[3].waveFile = QStringLiteral("/sounds/rooster.wav");
        saved.week[3].cdTrack = QStringLiteral("5");
        // Of these option values, the 40 must come back as the volume slider's position.
        saved.options = {kUnchecked, kChecked, 40};
        QVERIFY(rig.settings.SaveSettings(saved));
        MainWindow &form = rig.build();
        form.load();
        QCOMPARE(control<TimeBox>(form, "firstAlarmTimeBox", 3)->time(), QTime(5, 45, 0));
        QCOMPARE(control<QCheckBox>(form, "firstAlarmOnBox", 3)->checkState(), Qt::Checked);
        QCOMPARE(control<QLineEdit>(form, "waveFileEdit", 3)->text(), QStringLiteral("/sounds/rooster.wav"));
        QCOMPARE(control<VolumeSlider>(form, "alarmVolumeSlider")->value(), 40);
        QCOMPARE(control<QCheckBox>(form, "autoSaveBox")->checkState(), Qt::Checked);
        // With the rig's mixer left as built, fading is available.
        QVERIFY(control<QCheckBox>(form, "fadeVolumeBox")->isEnabled());
        // The probe sets every track box to 1, whatever was saved.
        QCOMPARE(control<QLineEdit>(form, "trackEdit", 3)->text(), QStringLiteral("1"));
        // The loaded model must equal what was saved except for Thursday's track, which the probe
        // rewrote to "1".
        ScheduleModel expected = saved;
        expected.week[3].cdTrack = QStringLiteral("1");
        QCOMPARE(rig.model, expected);
    }

    // One row per weekday starting Monday 14 December 2026, so the row's offset d is also the
    // expected tab index (Monday 0 … Sunday 6).
    void todaysTab_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caption");
        const QStringList captions = {"Mon", "Tues", "Wed", "Thurs", "Fri", "Sat", "Sun"};
        for (int d = 0; d < 7; ++d) {
            const QDate date = QDate(2026, 12, 14).addDays(d); // Monday 14 December 2026 onwards
            QTest::newRow(qPrintable(captions[d])) << date << d << captions[d];
        }
        // 29 February 2032 falls on a Sunday, so the expected tab is index 6.
        QTest::newRow("Sunday, leap day") << QDate(2032, 2, 29) << 6 << "Sun";
    }
    void todaysTab()
    {
        QFETCH(QDate, date);
        QFETCH(int, tab);
        QFETCH(QString, caption);
        // Noon keeps the date well away from midnight.
        WindowRig rig(QDateTime(date, QTime(12, 0, 0)));
        MainWindow &form = rig.build();
        auto *tabs = control<QTabWidget>(form, "dayTabs");
        form.load();
        QCOMPARE(tabs->currentIndex(), tab);
        QCOMPARE(tabs->tabText(tab), caption);
    }

    // Covers no disc, the smallest disc, and a larger count that becomes the arrows' maximum.
    void cdProbe_data()
    {
        QTest::addColumn<int>("tracks");
        QTest::newRow("no disc") << 0;
        QTest::newRow("one track") << 1;
        QTest::newRow("twelve tracks") << 12;
    }
    void cdProbe()
    {
        QFETCH(int, tracks);
        WindowRig rig;
        rig.trackCount = tracks;
        MainWindow &form = rig.build();
        form.load();
        // The CD counts as available exactly when at least one track was found.
        QCOMPARE(rig.model.cdAvailable, tracks > 0);
        for (int d = 0; d < 7; ++d) {
            for (const char *name : {"playCdBox", "trackEdit", "trackArrows", "trackToPlayLabel"})
                QCOMPARE(control<QWidget>(form, name, d)->isEnabled(), tracks > 0);
            // The track box reads "1" even with no disc.
            QCOMPARE(control<QLineEdit>(form, "trackEdit", d)->text(), QStringLiteral("1"));
            // The arrows' maximum is the track count, so it is 0 when there is no disc.
            QCOMPARE(control<UpDown>(form, "trackArrows", d)->maximum(), tracks);
            // The wave option does not depend on the CD.
            QVERIFY(control<QCheckBox>(form, "playWaveBox", d)->isEnabled());
        }
    }

    // Tray icon first, then CD, then wave; the settings are written only
    // when AutoSave is checked; and all of it only once, whichever way the
    // program is left.
    void shutdown_data()
    {
        // 3 ways × 3 AutoSave values gives 9 rows. Only the value 1 is expected to write the file
        // (see the check after shutdown); 0 and 2 must leave it untouched.
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("autoSave");
        for (const char *way : {"close box", "Exit", "quit"}) {
            for (int autoSave : {0, 1, 2})
                QTest::addRow("%s, AutoSave %d", way, autoSave) << QString::fromLatin1(way) << autoSave;
        }
    }
    void shutdown()
    {
        QFETCH(QString, way);
        QFETCH(int, autoSave);
        WindowRig rig;
        ScheduleModel saved;
        saved.options.autoSave = CheckValue(autoSave);
        QVERIFY(rig.settings.SaveSettings(saved));
        // The file as written before start-up, used to prove that nothing was saved when AutoSave
        // is not 1.
        const QByteArray before = fileBytes(rig.settings.path());
        MainWindow &form = rig.build();
        QSystemTrayIcon *tray = control<QSystemTrayIcon>(form, "trayIcon");
        form.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // An edit made after loading, so a save at shutdown must contain this path.
        control<QLineEdit>(form, "waveFileEdit", 2)->setText(QStringLiteral("/sounds/edited.wav"));
        tray->show(); // as if minimised
        // Clears the start-up calls so that only shutdown calls are compared.
        rig.log.clear();
        // Set to the tray's visibility when "stop cdaudio" is sent. The expected false proves the
        // tray icon is hidden before the CD is stopped.
        bool iconShownAtCdStop = true;
        rig.cd.atCommand = [&](const QString &command) {
            if (command == u"stop cdaudio")
                iconShownAtCdStop = tray->isVisible();
        };

        // "quit" emits aboutToQuit directly, so its handlers run before invokeMethod returns.
        if (way == u"close box")
            QVERIFY(form.close());
        else if (way == u"Exit")
            control<QAction>(form, "exitAction")->trigger();
        else
            QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
        QVERIFY(form.isUnloaded());
        if (way != u"quit") // at the end of the event loop the window simply goes
            QVERIFY(!form.isVisible());
        QVERIFY(!tray->isVisible());
        QCOMPARE(rig.log, kShutdownCalls);
        QVERIFY(!iconShownAtCdStop);
        // Nothing is armed: the notifications are ended with no notice.
        QCOMPARE(rig.notifier.log, QStringList{QStringLiteral("end")});

        // When AutoSave is 1, the file must match byte for byte what a fresh store writes for the
        // current model, in a second temporary folder.
        const QByteArray after = fileBytes(rig.settings.path());
        if (autoSave == 1) {
            QTemporaryDir other;
            SettingsStore reference(other.filePath("settings.txt"), QLocale());
            QVERIFY(reference.SaveSettings(rig.model));
            QCOMPARE(after, fileBytes(reference.path()));
            QVERIFY(after.contains("/sounds/edited.wav"));
        } else {
            // Not saved: identical to the file as it was before start-up.
            QCOMPARE(after, before);
        }

        // Any later way out finds the shutdown done.
        form.close();
        // A second close and aboutToQuit must not send the CD and wave calls again or end the
        // notifications a second time.
        QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
        QCOMPARE(rig.log, kShutdownCalls);
        QCOMPARE(rig.notifier.log, QStringList{QStringLiteral("end")});
        // The tick timer is stopped, so no clock update or alarm check follows shutdown.
        QVERIFY(!control<TickTimer>(form, "tickTimer")->isActive());
    }

    // Closing the window ends the event loop, though the tray icon is there.
    void closeBoxEndsProgram()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        form.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        control<QSystemTrayIcon>(form, "trayIcon")->show();
        // Queued with a zero delay, so the close runs inside exec() below rather than before the
        // loop starts.
        QTimer::singleShot(0, &form, [&form] { form.close(); });
        QTimer guard; // the loop did not end by itself
        guard.setSingleShot(true);
        // If the loop hangs, exec() returns 7 after ten seconds and the comparison fails instead
        // of blocking the run.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(10000);
        // 0 is the normal exit code when quitting.
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(form.isUnloaded());
    }

    void sessionEndSavesAndKeepsRinging()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        form.load(); // default settings: AutoSave checked
        control<QLineEdit>(form, "waveFileEdit", 2)->setText(QStringLiteral("/alarms/bells.wav"));
        rig.log.clear();

        // With AutoSave checked, the session-end notice saves at once; the edited wave path must
        // be in the file.
        form.sessionEnding();
        QVERIFY(fileBytes(rig.settings.path()).contains("/alarms/bells.wav"));
        // A logout can still be cancelled: nothing is stopped yet.
        QVERIFY(!form.isUnloaded());
        // No CD or wave command was sent.
        QVERIFY(rig.log.isEmpty());
    }

    void terminationSignalShutsDown_data()
    {
        // Each of the three signals must lead to the same full shutdown.
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void terminationSignalShutsDown()
    {
        QFETCH(int, signalNumber);
        WindowRig rig;
        ScheduleModel saved;
        saved.options.autoSave = kChecked;
        QVERIFY(rig.settings.SaveSettings(saved));
        MainWindow &form = rig.build();
        form.load();
        // Friday's run-file path, used to prove that AutoSave ran during the signal shutdown.
        control<QLineEdit>(form, "runFileEdit", 4)->setText(QStringLiteral("/usr/bin/true"));
        rig.log.clear();

        SignalWatcher watcher;
        form.watchTermination(watcher);
        // Calling sigaction with no new action only reads the current disposition.
        struct sigaction current {};
        QVERIFY(sigaction(signalNumber, nullptr, &current) == 0);
        QVERIFY2(current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN,
                 "the signal watcher installs no handler: raising the signal would end the test");
        QVERIFY(::raise(signalNumber) == 0);
        // The shutdown is not required to be done when raise() returns; QTRY_VERIFY processes
        // events until it is or the wait times out.
        QTRY_VERIFY(form.isUnloaded());
        QCOMPARE(rig.log, kShutdownCalls);
        QVERIFY(fileBytes(rig.settings.path()).contains("/usr/bin/true"));
    }
};

QTEST_MAIN(TestForm1Lifecycle)
#include "test_main_window_lifecycle.moc"
