// SPDX-License-Identifier: GPL-3.0-or-later
// The window's make-up: names, size, captions that fit, initial contents,
// the hidden button and the volume slider.
#include "window_rig.h"

#include "ui/clickable_label.h"
#include "ui/time_box.h"
#include "ui/up_down.h"
#include "ui/volume_slider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

// Each test slot builds its own WindowRig and window, so no slot depends on what another left
// behind.
class TestForm1Layout : public QObject {
    Q_OBJECT
private slots:
    // Sets the English locale that the expected texts, such as "7:00:00 AM", rely on.
    void initTestCase() { useEnglishLocale(); }

    void fixedSizeWithMinimiseOnly()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        // The design's 545x267 is in 96-DPI pixels and is scaled by the logical DPI. At 120 DPI
        // the scale is 1.25, so qRound gives 681 for 681.25 and 334 for 333.75.
        const double scale = form.logicalDpiX() / 96.0;
        QCOMPARE(form.size(), QSize(qRound(545 * scale), qRound(267 * scale)));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form.windowTitle(), QStringLiteral("Morrowtone"));
        QVERIFY(!form.windowIcon().isNull());
    }

    // The icon, built into the program as PNGs, holds the drawing at every
    // size it offers, from the tray's to the window switcher's.
    void iconAtEverySize()
    {
        WindowRig rig;
        const QIcon icon = rig.build().windowIcon();
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(128, 128)));
        for (const QSize &size : sizes) {
            // At its own pixels, whatever the screen's scale.
            const QImage image = icon.pixmap(size, 1.0).toImage();
            QCOMPARE(image.size(), size);
            // Drawn: the middle is opaque, the corners are clear.
            QCOMPARE(image.pixelColor(size.width() / 2, size.height() / 2).alpha(), 255);
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        }
    }

    // One row per single control, plus one row per day control for the first and last tab, named
    // with the day index (for example "waveFileEdit_6").
    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *single :
             {"dayTabs", "optionsFrame", "autoSaveBox", "fadeVolumeBox", "pressAKeyPrompt", "alarmVolumeLabel",
              "hiddenStopButton", "saveSettingsButton", "alarmVolumeSlider", "trayMenu"})
            QTest::newRow(single) << QString::fromLatin1(single);
        for (const char *perDay :
             {"actionsFrame",      "wakeUpFrame",        "playWaveBox",  "playCdBox",      "runFileBox",
              "firstAlarmOnBox",   "secondAlarmOnBox",   "waveFileEdit", "trackEdit",      "runFileEdit",
              "firstAlarmTimeBox", "secondAlarmTimeBox", "trackArrows",  "donateLink",     "programNameLabel",
              "developersLabel",   "mailAddressLink",    "webPageLink",  "clockLineLabel", "trackToPlayLabel",
              "pickWaveButton",    "pickRunFileButton"}) {
            for (int d : {0, 6}) {
                const QString name = QString::fromLatin1(perDay) + u'_' + QString::number(d);
                QTest::newRow(qPrintable(name)) << name;
            }
        }
    }
    void everyControlIsNamed()
    {
        QFETCH(QString, name);
        WindowRig rig;
        MainWindow &form = rig.build();
        // Every day's tab is built before the lookup, so names ending in _6 are there to be found.
        form.buildAllDayTabs();
        QVERIFY2(form.findChild<QObject *>(name), qPrintable(name));
    }

    // Every caption is shown whole, on every tab, after start-up's captions.
    void noCaptionIsClipped()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        form.load();
        form.buildAllDayTabs();
        QStringList clipped;
        // Records a fault when the needed width or height exceeds the widget's. Passing 0 turns
        // off that side's check, since a size is never negative.
        auto check = [&](QWidget *w, const QString &text, int needWidth, int needHeight) {
            if (needWidth > w->width() || needHeight > w->height())
                clipped << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                               .arg(w->objectName(), text)
                               .arg(needWidth)
                               .arg(needHeight)
                               .arg(w->width())
                               .arg(w->height());
        };
        for (QLabel *l : form.findChildren<QLabel *>()) {
            const QFontMetrics fm(l->font());
            // A wrapped label may use several lines, so only its height at its own width is
            // checked.
            if (l->wordWrap())
                check(l, l->text(), 0, l->heightForWidth(l->width()));
            else
                check(l, l->text(), fm.horizontalAdvance(l->text()), fm.ascent() + fm.descent());
        }
        // For a check box, only the font's ascent is required in height, not the full line.
        for (QCheckBox *c : form.findChildren<QCheckBox *>())
            check(c, c->text(), c->sizeHint().width(), QFontMetrics(c->font()).ascent());
        for (QPushButton *b : form.findChildren<QPushButton *>())
            if (b != control<QPushButton>(form, "hiddenStopButton")) // never seen
                check(b, b->text(), QFontMetrics(b->font()).horizontalAdvance(b->text().trimmed()) + 4, 0);
        for (QGroupBox *g : form.findChildren<QGroupBox *>())
            check(g, g->title(), QFontMetrics(g->font()).horizontalAdvance(g->title()) + 8, 0);
        for (TimeBox *t : form.findChildren<TimeBox *>())
            check(t, t->text(), t->sizeHint().width(), 0);
        auto *tabs = control<QTabWidget>(form, "dayTabs");
        QTabBar *bar = tabs->tabBar();
        // The tab strip's preferred width must fit inside the tab widget, or some day tabs would
        // be cut off or scrolled.
        check(tabs, QStringLiteral("tab strip"), bar->sizeHint().width(), 0);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
    }

    void initialContents()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        QLabel *prompt = control<QLabel>(form, "pressAKeyPrompt");
        // The window has seven day tabs, captioned "Tab 0" to "Tab 6".
        for (int d = 0; d < 7; ++d) {
            QCOMPARE(control<QTabWidget>(form, "dayTabs")->tabText(d), QStringLiteral("Tab %1").arg(d));
            QCOMPARE(control<TimeBox>(form, "firstAlarmTimeBox", d)->time(), QTime(7, 0, 0));
            QCOMPARE(control<TimeBox>(form, "firstAlarmTimeBox", d)->text(), QStringLiteral("7:00:00 AM"));
            QCOMPARE(control<TimeBox>(form, "secondAlarmTimeBox", d)->text(), QStringLiteral("7:15:00 AM"));
            QCOMPARE(control<QLabel>(form, "clockLineLabel", d)->text(), QStringLiteral("Current Time: 12:00:00 AM"));
            QCOMPARE(control<QLineEdit>(form, "trackEdit", d)->text(), QStringLiteral("1"));
            QCOMPARE(control<UpDown>(form, "trackArrows", d)->maximum(), 10);
            QCOMPARE(control<QPushButton>(form, "pickWaveButton", d)->text(), QStringLiteral("... "));
            QCOMPARE(control<ClickableLabel>(form, "donateLink", d)->text(), QStringLiteral("Donate Money!"));
            QCOMPARE(control<QLabel>(form, "developersLabel", d)->text(),
                     QStringLiteral("by the Morrowtone developers"));
            QCOMPARE(control<ClickableLabel>(form, "mailAddressLink", d)->text(), QStringLiteral("alarms@example.org"));
            QCOMPARE(control<ClickableLabel>(form, "webPageLink", d)->text(), QStringLiteral("morrowtone.example.org"));
        }
        QCOMPARE(control<VolumeSlider>(form, "alarmVolumeSlider")->value(), 75);
        QVERIFY(prompt->isHidden());
        QCOMPARE(prompt->text(), QStringLiteral("Press A Key"));
        QCOMPARE(control<QMenu>(form, "trayMenu")->actions().size(), 3);
        QCOMPARE(control<QAction>(form, "restoreAction")->text(), QStringLiteral("Restore"));
        QCOMPARE(control<QAction>(form, "startAtLoginAction")->text(), QStringLiteral("Start at Login"));
        QCOMPARE(control<QAction>(form, "exitAction")->text(), QStringLiteral("Exit"));
        // Building the window leaves the model at its default values.
        QCOMPARE(rig.model, ScheduleModel{});
    }

    // The hidden button lies below the client area yet takes the focus.
    void hiddenButtonIsOutsideButFocusable()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        QPushButton *hiddenStop = control<QPushButton>(form, "hiddenStopButton");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The button's top at or below the window height puts it outside the client area. It is
        // still visible, enabled and reachable with Tab.
        QVERIFY(hiddenStop->geometry().top() >= form.height());
        QVERIFY(hiddenStop->isVisible());
        QVERIFY(hiddenStop->isEnabled());
        QVERIFY(hiddenStop->focusPolicy() & Qt::TabFocus);
        QVERIFY(!hiddenStop->isDefault());
    }

    void sliderGrowsDownwardAndRefusesOutOfRange_data()
    {
        // Values are long long so that 2^32, which no int holds, can be passed in.
        QTest::addColumn<long long>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("0") << 0LL << 0;
        QTest::newRow("100") << 100LL << 100;
        QTest::newRow("120 refused") << 120LL << 40;
        QTest::newRow("-1 refused") << -1LL << 40;
        QTest::newRow("2^32 refused") << 4294967296LL << 40;
    }
    void sliderGrowsDownwardAndRefusesOutOfRange()
    {
        QFETCH(long long, value);
        QFETCH(int, expected);
        WindowRig rig;
        MainWindow &form = rig.build();
        VolumeSlider *slider = control<VolumeSlider>(form, "alarmVolumeSlider");
        // The slider is set to 40 first, so a refused value shows up as the slider staying at 40.
        QVERIFY(slider->setVolume(40));
        // setVolume should return true only when the value is taken. For 120 the expected value is
        // 40, so false is expected. For 2^32 the slider must stay at 40 rather than become 0,
        // which a cut to int would give.
        QCOMPARE(slider->setVolume(value), expected == value);
        QCOMPARE(slider->value(), expected);
        // The model's alarm volume must follow the slider, including when a value is refused.
        QCOMPARE(rig.model.options.alarmVolume, expected);
        QCOMPARE(slider->orientation(), Qt::Vertical);
        QCOMPARE(slider->pageStep(), 25);
        QCOMPARE(slider->singleStep(), 10);
        QCOMPARE(slider->tickPosition(), QSlider::NoTicks);
    }

    // Dragging the thumb down raises the value; the bottom end is 100.
    void sliderBottomIsMaximum()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        VolumeSlider *s = control<VolumeSlider>(form, "alarmVolumeSlider");
        s->setVolume(50);
        // The click is 2 px above the bottom end, which on this slider is the maximum.
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2, s->height() - 2));
        QVERIFY(s->value() > 50);
        // The top end is clicked twice. If a click moves by the page step of 25, the first click
        // took 50 to 75, and it takes two clicks upward to fall below 50: 75 to 50, then 25.
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2, 2));
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2, 2));
        QVERIFY(s->value() < 50);
    }
};

QTEST_MAIN(TestForm1Layout)
#include "test_main_window_layout.moc"
