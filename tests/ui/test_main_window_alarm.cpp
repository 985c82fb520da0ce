// SPDX-License-Identifier: GPL-3.0-or-later
// A firing alarm on the window: restore, blink, and the keys and hidden
// button that silence it.
#include "window_rig.h"

#include "ui/time_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

const QStringList kDismissCalls = {"wave stop", "cd stop cdaudio", "cd close cdaudio"};

// Arms the first alarm of the day of `date` at 7:00:00 with a wave sound,
// then ticks at that second.
void ringAt(WindowRig &rig, const QDate &date)
{
    MainWindow &form = *rig.form;
    const int d = date.dayOfWeek() - 1;
    control<QCheckBox>(form, "firstAlarmOnBox", d)->setChecked(true);
    control<QCheckBox>(form, "playWaveBox", d)->setChecked(true);
    control<QLineEdit>(form, "waveFileEdit", d)->setText(QStringLiteral("/sounds/bell.wav"));
    rig.clock.set(QDateTime(date, QTime(7, 0, 0)));
    rig.log.clear();
    form.tick();
    QVERIFY(rig.log.contains(QStringLiteral("wave loop /sounds/bell.wav")));
    rig.log.clear();
}

bool showActive(MainWindow &form)
{
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

const QDate kMonday(2026, 12, 14);
const QDate kFriday(2026, 12, 18);

} // namespace

class TestForm1Alarm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useEnglishLocale(); }

    void firingRestoresMinimisedWindowAndBlinks()
    {
        WindowRig rig(QDateTime(kMonday, QTime(6, 59, 59)));
        MainWindow &form = rig.build();
        form.load();
        QVERIFY(showActive(form));
        form.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!form.isVisible());
        QSystemTrayIcon *tray = control<QSystemTrayIcon>(form, "trayIcon");
        QVERIFY(tray->isVisible());
        QCOMPARE(tray->toolTip(), QStringLiteral("Morrowtone\nNext alarm: Mon 7:00:00 AM"));

        ringAt(rig, kMonday);
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());
        QVERIFY(!form.isInTray());
        QVERIFY(tray->isVisible()); // up while there is a tray
        QVERIFY(form.engine().isRinging());
        QTimer *blink = control<QTimer>(form, "blinkTimer");
        QVERIFY(blink->isActive());
        QCOMPARE(blink->interval(), 250);
        // Every clock line shows the time of the tick.
        QCOMPARE(control<QLabel>(form, "clockLineLabel", 6)->text(), QStringLiteral("Current Time: 7:00:00 AM"));
        // The prompt blinks: shown, then hidden again, until dismissed.
        QLabel *prompt = control<QLabel>(form, "pressAKeyPrompt");
        QTRY_VERIFY(prompt->isVisible());
        QTRY_VERIFY(prompt->isHidden());
        QTRY_VERIFY(prompt->isVisible());
    }

    // Any key in the window silences a ringing alarm and goes no further:
    // the focused box keeps its text and the schedule stays as it was. With
    // nothing ringing, keys reach the focused control as usual.
    void keyDismissesAlone_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus"); // the Monday control with the focus
        QTest::addColumn<bool>("ringing");
        QTest::addColumn<QString>("text"); // the focused control's text after the key
        QTest::newRow("Shift alone, ringing") << int(Qt::Key_Shift) << "" << true << "";
        QTest::newRow("F5, ringing") << int(Qt::Key_F5) << "" << true << "";
        QTest::newRow("letter in the wave-file box, ringing")
            << int(Qt::Key_Q) << "waveFileEdit" << true << "/sounds/bell.wav";
        QTest::newRow("digit in a time box, ringing") << int(Qt::Key_9) << "firstAlarmTimeBox" << true << "7:00:00 AM";
        QTest::newRow("digit in the track box, ringing") << int(Qt::Key_2) << "trackEdit" << true << "1";
        QTest::newRow("space on a check box, ringing") << int(Qt::Key_Space) << "runFileBox" << true << "";
        QTest::newRow("Shift alone, quiet") << int(Qt::Key_Shift) << "" << false << "";
        QTest::newRow("letter into the path box, quiet") << int(Qt::Key_A) << "runFileEdit" << false << "a";
        QTest::newRow("digit into the track box, quiet") << int(Qt::Key_2) << "trackEdit" << false << "12";
        QTest::newRow("space on a check box, quiet") << int(Qt::Key_Space) << "runFileBox" << false << "";
    }
    void keyDismissesAlone()
    {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(bool, ringing);
        QFETCH(QString, text);
        WindowRig rig(QDateTime(kMonday, QTime(6, 59, 59)));
        MainWindow &form = rig.build();
        form.load();
        QVERIFY(showActive(form));
        if (ringing) {
            ringAt(rig, kMonday);
            control<QLabel>(form, "pressAKeyPrompt")->show(); // as at a visible phase of the blink
        }
        QWidget *focused = focus.isEmpty() ? nullptr : control<QWidget>(form, focus, 0);
        if (focused) {
            focused->setFocus();
            QTRY_COMPARE(form.focusWidget(), focused);
            if (auto *box = qobject_cast<QLineEdit *>(focused))
                box->end(false);
        }
        const ScheduleModel before = rig.model;
        rig.log.clear();

        QTest::keyClick(form.windowHandle(), Qt::Key(key));

        QCOMPARE(rig.log, ringing ? kDismissCalls : QStringList());
        QVERIFY(!form.engine().isRinging());
        QVERIFY(!control<QTimer>(form, "blinkTimer")->isActive());
        QVERIFY(control<QLabel>(form, "pressAKeyPrompt")->isHidden());
        if (auto *box = qobject_cast<QLineEdit *>(focused))
            QCOMPARE(box->text(), text);
        if (auto *box = qobject_cast<TimeBox *>(focused))
            QCOMPARE(box->text(), text);
        if (ringing)
            QVERIFY(rig.model == before);
        else if (focus == u"runFileEdit")
            QCOMPARE(rig.model.week[0].runFilePath, text);
        else if (focus == u"trackEdit")
            QCOMPARE(rig.model.week[0].cdTrack, text);
        else if (focus == u"runFileBox")
            QCOMPARE(rig.model.week[0].runFile, kChecked);
    }

    void keysInOtherWindowsDoNotDismiss()
    {
        WindowRig rig(QDateTime(kMonday, QTime(6, 59, 59)));
        MainWindow &form = rig.build();
        form.load();
        QVERIFY(showActive(form));
        ringAt(rig, kMonday);
        QLineEdit other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTest::keyClick(other.windowHandle(), Qt::Key_B);
        QCOMPARE(other.text(), QStringLiteral("b"));
        QVERIFY(form.engine().isRinging());
        QVERIFY(rig.log.isEmpty());
    }

    // Friday's alarms put the focus on the hidden button instead of
    // blinking (only while the window is shown); keys leave them ringing
    // and the space bar on the button silences them.
    void fridayFocusesHiddenButton_data()
    {
        QTest::addColumn<bool>("inTray");
        QTest::newRow("window shown") << false;
        QTest::newRow("window in the tray") << true;
    }
    void fridayFocusesHiddenButton()
    {
        QFETCH(bool, inTray);
        WindowRig rig(QDateTime(kFriday, QTime(6, 59, 59)));
        MainWindow &form = rig.build();
        form.load();
        QVERIFY(showActive(form));
        control<QLineEdit>(form, "waveFileEdit", 4)->setFocus();
        if (inTray) {
            form.setWindowState(Qt::WindowMinimized);
            QTRY_VERIFY(!form.isVisible());
        }
        ringAt(rig, kFriday);
        QVERIFY(form.isVisible());
        QVERIFY(!form.engine().isRinging());
        QVERIFY(!control<QTimer>(form, "blinkTimer")->isActive());
        QVERIFY(control<QLabel>(form, "pressAKeyPrompt")->isHidden());
        QVERIFY(QTest::qWaitForWindowActive(&form));
        if (inTray) {
            QVERIFY(form.focusWidget() != control<QPushButton>(form, "hiddenStopButton"));
            return;
        }
        QCOMPARE(form.focusWidget(), control<QPushButton>(form, "hiddenStopButton"));
        QTest::keyClick(form.windowHandle(), Qt::Key_Shift);
        QVERIFY(rig.log.isEmpty());
        QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        QCOMPARE(rig.log, kDismissCalls);
    }

    // Tab reaches the hidden button; Space on it sends the stops even with
    // nothing ringing.
    void hiddenButtonByTabAndSpace()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        form.load();
        QVERIFY(showActive(form));
        control<QPushButton>(form, "saveSettingsButton")->setFocus();
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        QCOMPARE(form.focusWidget(), control<QPushButton>(form, "hiddenStopButton"));
        rig.log.clear();
        QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        QCOMPARE(rig.log, kDismissCalls);
    }

    // An edit counts from the next tick on; an unarmed or other day's slot
    // stays quiet.
    void tickReadsLiveControls()
    {
        WindowRig rig(QDateTime(kMonday, QTime(6, 59, 59)));
        MainWindow &form = rig.build();
        form.load();
        control<QCheckBox>(form, "firstAlarmOnBox", 0)->setChecked(false); // the defaults arm the weekdays at 7:00:00
        control<QCheckBox>(form, "secondAlarmOnBox", 0)->setChecked(false);
        control<QCheckBox>(form, "firstAlarmOnBox", 1)->setChecked(true); // Tuesday's alarm at 7:00:00
        control<QCheckBox>(form, "runFileBox", 0)->setChecked(true);
        control<QLineEdit>(form, "runFileEdit", 0)->setText(QStringLiteral("/usr/bin/true"));
        rig.clock.set(QDateTime(kMonday, QTime(7, 0, 0)));
        form.tick();
        QVERIFY(rig.files.opened.isEmpty());
        control<QCheckBox>(form, "firstAlarmOnBox", 0)->setChecked(true);
        control<TimeBox>(form, "firstAlarmTimeBox", 0)->setTime(QTime(7, 0, 1));
        rig.clock.set(QDateTime(kMonday, QTime(7, 0, 1)));
        form.tick();
        QCOMPARE(rig.files.opened, QStringList{QStringLiteral("/usr/bin/true")});
    }
};

QTEST_MAIN(TestForm1Alarm)
#include "test_main_window_alarm.moc"
