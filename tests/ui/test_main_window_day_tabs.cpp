// SPDX-License-Identifier: GPL-3.0-or-later
// The day tabs are built when first shown: only today's at start-up, the
// others when selected. A tab built late shows the model's values, the
// latest clock line and the CD probe's result, writes its edits back, and
// is laid out and ordered for the keyboard like a tab built at once.
#include "window_rig.h"

#include "ui/time_box.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

const QStringList kPerDay
    = {"actionsFrame",      "wakeUpFrame",        "playWaveBox",  "playCdBox",      "runFileBox",
       "firstAlarmOnBox",   "secondAlarmOnBox",   "waveFileEdit", "trackEdit",      "runFileEdit",
       "firstAlarmTimeBox", "secondAlarmTimeBox", "trackArrows",  "donateLink",     "programNameLabel",
       "developersLabel",   "mailAddressLink",    "webPageLink",  "clockLineLabel", "trackToPlayLabel",
       "pickWaveButton",    "pickRunFileButton"};

QList<int> builtTabs(const MainWindow &form)
{
    QList<int> built;
    for (int d = 0; d < 7; ++d)
        if (form.isDayTabBuilt(d))
            built << d;
    return built;
}

// The widgets Tab visits, from the one after the hidden button round to
// it, each named once however many Tab presses it keeps (a time box steps
// through its fields); a day's index is written as "_d".
QStringList tabCycle(MainWindow &form)
{
    auto *hidden = control<QPushButton>(form, "hiddenStopButton");
    hidden->setFocus(Qt::TabFocusReason);
    QStringList cycle;
    for (int presses = 0; presses < 120; ++presses) {
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        QWidget *focus = form.focusWidget();
        if (!focus)
            return {QStringLiteral("no focus")};
        QString name = focus->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_"))
            name = focus->parentWidget()->objectName() + u'/' + QString::fromLatin1(focus->metaObject()->className());
        name.replace(QRegularExpression(QStringLiteral("_[0-6]$")), QStringLiteral("_d"));
        name.replace(QRegularExpression(QStringLiteral("_[0-6]/")), QStringLiteral("_d/"));
        if (cycle.isEmpty() || cycle.last() != name)
            cycle << name;
        if (focus == hidden)
            return cycle;
    }
    return cycle << QStringLiteral("never back at hiddenStopButton");
}

bool showActive(MainWindow &form)
{
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

} // namespace

class TestForm1DayTabs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useEnglishLocale(); }

    // Nothing before the window is shown; today's tab as it appears; any
    // other only once selected.
    void builtWhenFirstShown_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("today");
        QTest::newRow("Monday") << QDate(2026, 12, 14) << 0;
        QTest::newRow("Thursday") << QDate(2026, 12, 17) << 3;
        QTest::newRow("Sunday") << QDate(2026, 12, 20) << 6;
    }
    void builtWhenFirstShown()
    {
        QFETCH(QDate, date);
        QFETCH(int, today);
        WindowRig rig(QDateTime(date, QTime(6, 30, 0)));
        MainWindow &form = rig.build();
        form.load();
        QCOMPARE(builtTabs(form), QList<int>());
        QVERIFY(!form.findChild<QWidget *>(QStringLiteral("firstAlarmOnBox_%1").arg(today)));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(builtTabs(form), QList<int>({today}));
        QVERIFY(form.findChild<QWidget *>(QStringLiteral("firstAlarmOnBox_%1").arg(today))->isVisible());

        const int other = (today + 2) % 7;
        control<QTabWidget>(form, "dayTabs")->setCurrentIndex(other);
        QList<int> expected = {today, other};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(builtTabs(form), expected);
        for (const QString &base : kPerDay)
            QVERIFY2(form.findChild<QWidget *>(base + u'_' + QString::number(other))->isVisible(), qPrintable(base));
    }

    // Built after the settings, a tick and the CD probe, a tab shows them
    // all, and its edits reach the model.
    void lateTabShowsItsDay_data()
    {
        QTest::addColumn<int>("tracks");
        QTest::newRow("no disc") << 0;
        QTest::newRow("five tracks") << 5;
    }
    void lateTabShowsItsDay()
    {
        QFETCH(int, tracks);
        WindowRig rig; // Monday 6:30
        rig.trackCount = tracks;
        ScheduleModel saved;
        DaySchedule &thursday = saved.week[3];
        thursday = {QTime(5, 45, 10), kChecked,
                    QTime(6, 0, 0),   kGrayed,
                    kChecked,         QStringLiteral("/sounds/rooster.wav"),
                    kChecked,         QStringLiteral("4"),
                    kChecked,         QStringLiteral("/usr/bin/true")};
        QVERIFY(rig.settings.SaveSettings(saved));
        MainWindow &form = rig.build();
        form.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        rig.clock.set(QDateTime(QDate(2026, 12, 14), QTime(6, 31, 7)));
        form.tick();
        QVERIFY(!form.isDayTabBuilt(3));

        control<QTabWidget>(form, "dayTabs")->setCurrentIndex(3);
        QVERIFY(form.isDayTabBuilt(3));
        QCOMPARE(control<TimeBox>(form, "firstAlarmTimeBox", 3)->time(), QTime(5, 45, 10));
        QCOMPARE(control<QCheckBox>(form, "firstAlarmOnBox", 3)->checkState(), Qt::Checked);
        QCOMPARE(control<TimeBox>(form, "secondAlarmTimeBox", 3)->time(), QTime(6, 0, 0));
        QCOMPARE(control<QCheckBox>(form, "secondAlarmOnBox", 3)->checkState(), Qt::PartiallyChecked);
        QCOMPARE(control<QCheckBox>(form, "playWaveBox", 3)->checkState(), Qt::Checked);
        QCOMPARE(control<QLineEdit>(form, "waveFileEdit", 3)->text(), QStringLiteral("/sounds/rooster.wav"));
        QCOMPARE(control<QCheckBox>(form, "playCdBox", 3)->checkState(), Qt::Checked);
        QCOMPARE(control<QCheckBox>(form, "runFileBox", 3)->checkState(), Qt::Checked);
        QCOMPARE(control<QLineEdit>(form, "runFileEdit", 3)->text(), QStringLiteral("/usr/bin/true"));
        // The probe's track box and arrows, and the tick's clock line.
        QCOMPARE(control<QLineEdit>(form, "trackEdit", 3)->text(), QStringLiteral("1"));
        QCOMPARE(control<UpDown>(form, "trackArrows", 3)->maximum(), tracks);
        for (const char *name : {"playCdBox", "trackEdit", "trackArrows", "trackToPlayLabel"})
            QCOMPARE(control<QWidget>(form, name, 3)->isEnabled(), tracks > 0);
        QCOMPARE(control<QLabel>(form, "clockLineLabel", 3)->text(), QStringLiteral("Current Time: 6:31:07 AM"));
        QCOMPARE(rig.model.week[3].cdTrack, QStringLiteral("1"));

        // Edits on the new tab reach the model; the alarm times' edits are told.
        QSignalSpy edited(&form, &MainWindow::alarmTimesEdited);
        control<TimeBox>(form, "firstAlarmTimeBox", 3)->setTime(QTime(5, 50, 0));
        control<QLineEdit>(form, "waveFileEdit", 3)->setText(QStringLiteral("/sounds/bell.wav"));
        control<QCheckBox>(form, "runFileBox", 3)->setCheckState(Qt::Unchecked);
        QCOMPARE(rig.model.week[3].firstAlarmTime, QTime(5, 50, 0));
        QCOMPARE(rig.model.week[3].waveFile, QStringLiteral("/sounds/bell.wav"));
        QCOMPARE(rig.model.week[3].runFile, kUnchecked);
        QCOMPARE(edited.count(), 1);
        // A later tick writes the built tab's clock line at once.
        rig.clock.set(QDateTime(QDate(2026, 12, 14), QTime(6, 31, 8)));
        form.tick();
        QCOMPARE(control<QLabel>(form, "clockLineLabel", 3)->text(), QStringLiteral("Current Time: 6:31:08 AM"));
    }

    // A tab built while the window is shown lies exactly where it would if
    // every tab had been built before the window was shown.
    void lateTabLaidOutAsEarly()
    {
        WindowRig early;
        MainWindow &built = early.build();
        built.load();
        built.buildAllDayTabs();
        built.show();
        WindowRig late;
        MainWindow &shown = late.build();
        shown.load();
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&built));
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        for (int d = 1; d < 7; ++d) {
            control<QTabWidget>(built, "dayTabs")->setCurrentIndex(d);
            control<QTabWidget>(shown, "dayTabs")->setCurrentIndex(d);
            for (const QString &base : kPerDay) {
                QWidget *a = control<QWidget>(built, base, d);
                QWidget *b = shown.findChild<QWidget *>(base + u'_' + QString::number(d));
                QVERIFY2(b, qPrintable(base));
                const QString what = QStringLiteral("%1_%2").arg(base).arg(d);
                QCOMPARE(QRect(b->mapTo(&shown, QPoint(0, 0)), b->size()),
                         QRect(a->mapTo(&built, QPoint(0, 0)), a->size()));
                QVERIFY2(b->isVisible() == a->isVisible(), qPrintable(what));
            }
        }
    }

    // Tab runs through the shown tab's controls, then the options, then the
    // hidden button, on a tab built late as on today's.
    void lateTabKeepsTheTabOrder()
    {
        WindowRig rig; // Monday
        MainWindow &form = rig.build();
        form.load();
        QVERIFY(showActive(form));
        const QStringList today = tabCycle(form);
        QVERIFY2(today.indexOf(QStringLiteral("firstAlarmOnBox_d")) > 0, qPrintable(today.join(u' ')));
        QCOMPARE(today.mid(today.size() - 5),
                 QStringList(
                     {"alarmVolumeSlider", "fadeVolumeBox", "autoSaveBox", "saveSettingsButton", "hiddenStopButton"}));
        for (int d = 1; d < 7; ++d) {
            control<QTabWidget>(form, "dayTabs")->setCurrentIndex(d);
            QCOMPARE(tabCycle(form), today);
        }
    }
};

QTEST_MAIN(TestForm1DayTabs)
#include "test_main_window_day_tabs.moc"
