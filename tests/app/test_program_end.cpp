// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, run from a folder of its own with a private HOME, on
// the tests' private bus with dunst: its alarm rings and shows its
// notification, and SIGTERM ends it with the notification closed and no
// notice that it has quit. Run from its own folder it writes no autostart
// entry.
#include "tests/support/program_home.h"
#include "tests/support/test_bus.h"

#include "engine/day_index.h"
#include "settings/settings_store.h"

#include <QFileInfo>
#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

class TestProgramEnd : public QObject {
    Q_OBJECT
private slots:
    void sigtermWhileRinging()
    {
        const QString busAddress = testBusAddress(QStringLiteral(MORROWTONE_TEST_NOTIFY_BUS_DIR));
        QVERIFY2(!busAddress.isEmpty(), "no test bus");
        Dunst dunst(busAddress);
        dunst.ctl({QStringLiteral("close-all")});
        QTRY_COMPARE(dunst.displayed(), 0);
        const qsizetype before = dunst.history().size();

        // One alarm, a few seconds from now; no sound server (the alarm
        // rings all the same, and shows its notification).
        ProgramHome folder;
        QVERIFY(folder.isValid());
        const QString copy
            = folder.placeProgram(QStringLiteral(MORROWTONE_PROGRAM), QStringLiteral(MORROWTONE_TEST_BLANK_WAV));
        QVERIFY(!copy.isEmpty());
        const QDateTime alarm = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + 6);
        ScheduleModel model;
        DaySchedule &day = model.week[dayIndexOf(alarm.date())];
        day.firstAlarmTime = alarm.time();
        day.firstAlarmOn = kChecked;
        day.playWave = kChecked;
        model.options.autoSave = kUnchecked;
        QVERIFY(SettingsStore(folder.filePath(QStringLiteral("settings.txt")),
                              QLocale(QLocale::English, QLocale::UnitedStates))
                    .SaveSettings(model));

        ProgramSession session;
        session.busAddress = busAddress;
        const auto started = folder.start(copy, {}, session);
        QProcess &program = *started;
        QVERIFY(program.waitForStarted());

        QTRY_COMPARE_WITH_TIMEOUT(dunst.displayed(), 1, 20000);
        QCOMPARE(program.state(), QProcess::Running);

        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // Closed by the program (nothing else closes it here: it never
        // expires), and no notice.
        QTRY_COMPARE(dunst.displayed(), 0);
        const QList<QVariantMap> history = dunst.history();
        QCOMPARE(history.size(), before + 1);
        QCOMPARE(dunst.latest().value("summary").toString(), QStringLiteral("Alarm"));

        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral(".config/autostart"))));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral(".config/morrowtone"))));
    }
};

QTEST_GUILESS_MAIN(TestProgramEnd)
#include "test_program_end.moc"
