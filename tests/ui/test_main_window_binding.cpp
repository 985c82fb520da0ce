// SPDX-License-Identifier: GPL-3.0-or-later
// Every edit in a control is in the schedule model at once, and the
// controls show the model after a refresh.
#include "window_rig.h"

#include "ui/time_box.h"
#include "ui/up_down.h"
#include "ui/volume_slider.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

// Maps a control's base name to the model field that control edits: day-tab boxes point into
// week[d], while the two option boxes point into options and ignore d. It returns nullptr for any
// other name, which lets editReachesModelAtOnce fall through to the next kind of control.
CheckValue *checkField(ScheduleModel &m, const QString &control, int d)
{
    DaySchedule &day = m.week[d];
    if (control == u"playWaveBox")
        return &day.playWave;
    if (control == u"playCdBox")
        return &day.playCd;
    if (control == u"runFileBox")
        return &day.runFile;
    if (control == u"firstAlarmOnBox")
        return &day.firstAlarmOn;
    if (control == u"secondAlarmOnBox")
        return &day.secondAlarmOn;
    if (control == u"autoSaveBox")
        return &m.options.autoSave;
    if (control == u"fadeVolumeBox")
        return &m.options.fadeVolume;
    return nullptr;
}

QString *textField(ScheduleModel &m, const QString &control, int d)
{
    // The day reference is taken even for option rows; those rows always pass day 0, so the index
    // stays within the week.
    DaySchedule &day = m.week[d];
    // These names are compared without a day suffix, so the same lookup serves the real model and
    // the expected copy.
    if (control == u"waveFileEdit")
        return &day.waveFile;
    if (control == u"trackEdit")
        return &day.cdTrack;
    if (control == u"runFileEdit")
        return &day.runFilePath;
    return nullptr;
}

QTime *timeField(ScheduleModel &m, const QString &control, int d)
{
    DaySchedule &day = m.week[d];
    // Only the two time boxes match; "trackArrows" and "alarmVolumeSlider" match no lookup and
    // reach their own branches.
    if (control == u"firstAlarmTimeBox")
        return &day.firstAlarmTime;
    if (control == u"secondAlarmTimeBox")
        return &day.secondAlarmTime;
    return nullptr;
}

} // namespace

class TestForm1Binding : public QObject {
    Q_OBJECT
private slots:
    // The English locale makes time text read like "11:59:59 PM", which the refresh test compares
    // literally.
    void initTestCase() { useEnglishLocale(); }

    // The data gives one row per day-tab control on days 0, 3 and 6, named like "trackEdit(3)".
    // The option controls exist once, outside the tabs, so they get a single row with day 0.
    void editReachesModelAtOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("day");
        for (int d : {0, 3, 6}) {
            for (const char *c :
                 {"playWaveBox", "playCdBox", "runFileBox", "firstAlarmOnBox", "secondAlarmOnBox", "waveFileEdit",
                  "trackEdit", "runFileEdit", "firstAlarmTimeBox", "secondAlarmTimeBox", "trackArrows"})
                QTest::addRow("%s(%d)", c, d) << QString::fromLatin1(c) << d;
        }
        QTest::newRow("autoSaveBox") << QStringLiteral("autoSaveBox") << 0;
        QTest::newRow("fadeVolumeBox") << QStringLiteral("fadeVolumeBox") << 0;
        QTest::newRow("alarmVolumeSlider") << QStringLiteral("alarmVolumeSlider") << 0;
    }
    void editReachesModelAtOnce()
    {
        QFETCH(QString, name);
        QFETCH(int, day);
        WindowRig rig;
        MainWindow &form = rig.build();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Selecting the tab first means that day's controls exist and are visible before they are
        // clicked or typed into.
        control<QTabWidget>(form, "dayTabs")->setCurrentIndex(day);
        const ScheduleModel before = rig.model;
        // Each branch applies its one edit to this copy, so the final comparison fails if any
        // other field moved.
        ScheduleModel expected = before;

        if (CheckValue *field = checkField(rig.model, name, day)) {
            // The option boxes carry no day suffix, so they are looked up by name alone.
            auto *box = name == u"autoSaveBox" || name == u"fadeVolumeBox" ? control<QCheckBox>(form, name)
                                                                           : control<QCheckBox>(form, name, day);
            // The click lands 6 px from the left edge at mid-height, on the indicator. A single
            // click must leave the field at kChecked.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            *checkField(expected, name, day) = kChecked;
            QCOMPARE(*field, kChecked);
        } else if (QString *text = textField(rig.model, name, day)) {
            auto *edit = control<QLineEdit>(form, name, day);
            edit->setFocus();
            // Typing goes at the end of the existing text. For an empty field, the model reads "a"
            // after the first key and "ab" after the second.
            edit->end(false);
            QTest::keyClick(edit, Qt::Key_A);
            // This comparison runs between keys, so it proves the model follows each keystroke
            // rather than a later commit.
            QCOMPARE(*text, *textField(expected, name, day) + u'a');
            QTest::keyClick(edit, Qt::Key_B);
            *textField(expected, name, day) += QStringLiteral("ab");
            QCOMPARE(*text, *textField(expected, name, day));
        } else if (QTime *time = timeField(rig.model, name, day)) {
            auto *box = control<TimeBox>(form, name, day);
            box->setFocus();
            // The minute section makes Up add 60 s, for example 07:00:00 to 07:01:00. Both the
            // model and the box must show the stepped time.
            box->setCurrentSection(QDateTimeEdit::MinuteSection);
            QTest::keyClick(box, Qt::Key_Up);
            const QTime stepped = timeField(expected, name, day)->addSecs(60);
            *timeField(expected, name, day) = stepped;
            QCOMPARE(*time, stepped);
            QCOMPARE(box->time(), stepped);
        } else if (name == u"trackArrows") {
            control<UpDown>(form, "trackArrows", day)->upButton()->click();
            QCOMPARE(control<QLineEdit>(form, "trackEdit", day)->text(), QStringLiteral("2"));
            // The track is stored as text, so the expected value is the string "2".
            expected.week[day].cdTrack = QStringLiteral("2");
        } else if (name == u"alarmVolumeSlider") {
            auto *slider = control<VolumeSlider>(form, "alarmVolumeSlider");
            slider->setFocus();
            QTest::keyClick(slider, Qt::Key_PageDown); // the thumb moves down: louder
            // A single PageDown is expected to reach 100.
            QCOMPARE(slider->value(), 100);
            expected.options.alarmVolume = 100;
        }
        // Nothing but the edited field changed.
        QCOMPARE(rig.model, expected);
    }

    // A refresh shows every field, grayed boxes included; a click on a
    // grayed box unchecks it.
    void refreshShowsModel()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        DaySchedule &sun = rig.model.week[6];
        // Every field gets a distinct value, including grayed states and text with a space, a
        // semicolon or no digits. This way, each field's path from the model to its control is
        // checked on its own.
        sun.firstAlarmTime = QTime(5, 4, 3);
        sun.firstAlarmOn = kChecked;
        sun.secondAlarmTime = QTime(23, 59, 59);
        sun.secondAlarmOn = kGrayed;
        sun.playWave = kChecked;
        sun.waveFile = QStringLiteral("/tmp/a b;c.wav");
        sun.playCd = kGrayed;
        sun.cdTrack = QStringLiteral("x7");
        sun.runFile = kChecked;
        sun.runFilePath = QStringLiteral("/usr/bin/true");
        // The checks below show the member order: fadeVolume grayed, autoSave checked, volume 33.
        rig.model.options = {kGrayed, kChecked, 33};
        const ScheduleModel wanted = rig.model;

        form.refreshFromModel();
        // The refresh must not write back into the model while it sets the controls.
        QCOMPARE(rig.model, wanted);
        QCOMPARE(control<TimeBox>(form, "firstAlarmTimeBox", 6)->time(), QTime(5, 4, 3));
        QCOMPARE(control<TimeBox>(form, "secondAlarmTimeBox", 6)->text(), QStringLiteral("11:59:59 PM"));
        QCOMPARE(control<QCheckBox>(form, "firstAlarmOnBox", 6)->checkState(), Qt::Checked);
        QCOMPARE(control<QCheckBox>(form, "secondAlarmOnBox", 6)->checkState(), Qt::PartiallyChecked);
        QCOMPARE(control<QCheckBox>(form, "playCdBox", 6)->checkState(), Qt::PartiallyChecked);
        QCOMPARE(control<QLineEdit>(form, "waveFileEdit", 6)->text(), QStringLiteral("/tmp/a b;c.wav"));
        QCOMPARE(control<QLineEdit>(form, "trackEdit", 6)->text(), QStringLiteral("x7"));
        QCOMPARE(control<QLineEdit>(form, "runFileEdit", 6)->text(), QStringLiteral("/usr/bin/true"));
        QCOMPARE(control<QCheckBox>(form, "fadeVolumeBox")->checkState(), Qt::PartiallyChecked);
        QCOMPARE(control<QCheckBox>(form, "autoSaveBox")->checkState(), Qt::Checked);
        QCOMPARE(control<VolumeSlider>(form, "alarmVolumeSlider")->value(), 33);
        // Day 0 is untouched and still shows its default unchecked state.
        QCOMPARE(control<QCheckBox>(form, "firstAlarmOnBox", 0)->checkState(), Qt::Unchecked);

        // A grayed box goes to unchecked on the first click and to checked on the next.
        control<QCheckBox>(form, "secondAlarmOnBox", 6)->click();
        QCOMPARE(rig.model.week[6].secondAlarmOn, kUnchecked);
        control<QCheckBox>(form, "secondAlarmOnBox", 6)->click();
        QCOMPARE(rig.model.week[6].secondAlarmOn, kChecked);
    }

    void arrowsStepTheTrackBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("expected");
        // The rows show the rules: the result is clamped to 1..maximum, blanks are trimmed (" 3 "
        // down gives 2), text above the maximum gives the maximum, and non-numeric text steps from
        // the last value, so "abc" up gives 2.
        QTest::newRow("up") << "1" << 10 << 1 << "2";
        QTest::newRow("up at maximum") << "10" << 10 << 1 << "10";
        QTest::newRow("down at minimum") << "1" << 10 << -1 << "1";
        QTest::newRow("blanks around") << " 3 " << 10 << -1 << "2";
        QTest::newRow("above maximum") << "15" << 10 << 1 << "10";
        QTest::newRow("probed maximum") << "11" << 12 << 1 << "12";
        QTest::newRow("not a number: from the last value") << "abc" << 10 << 1 << "2";
    }
    void arrowsStepTheTrackBox()
    {
        QFETCH(QString, text);
        QFETCH(int, maximum);
        QFETCH(int, steps);
        QFETCH(QString, expected);
        WindowRig rig;
        MainWindow &form = rig.build();
        UpDown *arrows = control<UpDown>(form, "trackArrows", 2);
        QLineEdit *box = control<QLineEdit>(form, "trackEdit", 2);
        // The maximum is set before the text, so the step clamps against this row's maximum.
        arrows->setMaximum(maximum);
        box->setText(text);
        QCOMPARE(rig.model.week[2].cdTrack, text); // the box keeps any text
        // Only the sign of steps is used; there is always exactly one click.
        QToolButton *arrow = steps > 0 ? arrows->upButton() : arrows->downButton();
        arrow->click();
        QCOMPARE(box->text(), expected);
        // The stepped text reaches the model as well as the box.
        QCOMPARE(rig.model.week[2].cdTrack, expected);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestForm1Binding)
#include "test_main_window_binding.moc"
