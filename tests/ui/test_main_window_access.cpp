// SPDX-License-Identifier: GPL-3.0-or-later
// The window from the keyboard and through a screen reader: every control's
// accessible name, the links reached by Tab and opened by Enter or Space (or
// a screen reader's press), with a focus frame while focused.
#include "window_rig.h"

#include "ui/clickable_label.h"
#include "ui/time_box.h"
#include "ui/time_box_accessible.h"
#include "ui/up_down.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString spokenName(QObject *object) { return accessible(object)->text(QAccessible::Name); }

bool showActive(MainWindow &form)
{
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

const QString kMail = QStringLiteral("mailto:alarms@example.org?subject=Morrowtone");
const QString kWeb = QStringLiteral("https://morrowtone.example.org/");
const QString kDonate
    = QStringLiteral("https://donate.example.org/?business=alarms@example.org&item_name=Morrowtone%20Donation");

} // namespace

class TestForm1Access : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useEnglishLocale(); }

    // The caption a control carries, or the label beside it.
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("name"); // object name, per-day ones with "_<day>"
        QTest::addColumn<QString>("spoken");
        const char *const single[][2] = {
            {"MainWindow", "Morrowtone"},
            {"dayTabs", "Days"},
            {"optionsFrame", "Options"},
            {"alarmVolumeLabel", "Alarm Volume:"},
            {"alarmVolumeSlider", "Alarm Volume"},
            {"pressAKeyPrompt", "Press A Key"},
            {"fadeVolumeBox", "Fade Volume"},
            {"autoSaveBox", "AutoSave"},
            {"saveSettingsButton", "Save Settings"},
            {"hiddenStopButton", "Stop Alarm"},
        };
        for (const auto &[name, spoken] : single)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(spoken);
        const char *const perDay[][2] = {
            {"wakeUpFrame", "Wake Up Settings"},
            {"firstAlarmOnBox", "First Alarm Time:"},
            {"firstAlarmTimeBox", "First Alarm Time"},
            {"secondAlarmOnBox", "Second Alarm Time:"},
            {"secondAlarmTimeBox", "Second Alarm Time"},
            {"clockLineLabel", "Current Time: 12:00:00 AM"},
            {"programNameLabel", "Morrowtone"},
            {"developersLabel", "by the Morrowtone developers"},
            {"mailAddressLink", "alarms@example.org"},
            {"webPageLink", "morrowtone.example.org"},
            {"donateLink", "Donate Money!"},
            {"actionsFrame", "Alarm Actions"},
            {"playWaveBox", "Play A Wave Sound"},
            {"waveFileEdit", "Wave File"},
            {"pickWaveButton", "Choose Wave File"},
            {"playCdBox", "Play An Audio CD"},
            {"trackToPlayLabel", "Track To Play:"},
            {"trackEdit", "Track To Play"},
            {"trackArrows", "Track To Play"},
            {"runFileBox", "Run A File"},
            {"runFileEdit", "File To Run"},
            {"pickRunFileButton", "Choose File To Run"},
        };
        for (int d : {0, 6}) {
            for (const auto &[base, spoken] : perDay) {
                const QString name = QString::fromLatin1(base) + u'_' + QString::number(d);
                QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(spoken);
            }
        }
        QTest::newRow("dayPage_0") << "dayPage_0"
                                   << "Monday";
        QTest::newRow("dayPage_6") << "dayPage_6"
                                   << "Sunday";
    }
    void accessibleNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        WindowRig rig;
        MainWindow &form = rig.build();
        QObject *target = name == u"MainWindow" ? &form : control<QWidget>(form, name);
        QCOMPARE(spokenName(target), spoken);
    }

    // A time box is heard as its name and the time it shows, with no
    // numeric value (a time has none; Qt's own interface says "0" between 0
    // and 0), its text can be read, and it steps by the Increase and
    // Decrease actions, an edit of the alarm. (Through AT-SPI itself, on
    // every tab: test_time_box_screen_reader.)
    void timeBoxIsHeardAsItsTime()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        form.load();
        auto *box = control<TimeBox>(form, "secondAlarmTimeBox", 0);
        QAccessibleInterface *iface = accessible(box);
        QCOMPARE(iface->role(), QAccessible::SpinBox);
        QVERIFY(!iface->valueInterface());
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Second Alarm Time"));
        QCOMPARE(iface->text(QAccessible::Value), box->text());
        box->setTime(QTime(6, 5, 4));
        QCOMPARE(iface->text(QAccessible::Value), box->text());
        QVERIFY(box->text().contains(QStringLiteral("6:05:04")));
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), box->text());
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(0, QAccessible::CharBoundary, &start, &end), QStringLiteral("6"));
        QCOMPARE(text->textAfterOffset(0, QAccessible::CharBoundary, &start, &end), QStringLiteral(":"));
        QCOMPARE(std::pair(start, end), std::pair(1, 2));

        QAccessibleActionInterface *actions = iface->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::decreaseAction()));
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(box->time(), QTime(7, 5, 4));
        QCOMPARE(rig.model.week[0].secondAlarmTime, QTime(7, 5, 4));
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(rig.model.week[0].secondAlarmTime, QTime(5, 5, 4));
    }

    // Qt keeps the first interface made for a widget, and may make one while
    // a time box is still being built as a plain time edit: a box that finds
    // such a one takes its own in its place.
    void timeBoxReplacesAnEarlierInterface()
    {
        TimeBox box(QTime(7, 0, 0));
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible(&box)));
        QAccessible::registerAccessibleInterface(new QAccessibleWidget(&box, QAccessible::SpinBox));
        QVERIFY(
            !accessible(&box)->actionInterface()->actionNames().contains(QAccessibleActionInterface::increaseAction()));
        makeAccessible(&box);
        QVERIFY(
            accessible(&box)->actionInterface()->actionNames().contains(QAccessibleActionInterface::increaseAction()));
        QVERIFY(!accessible(&box)->valueInterface());
    }

    // No control is left without a name, the arrows included; the hidden
    // button keeps its designed caption.
    void noControlUnnamed()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        form.load();
        form.buildAllDayTabs();
        QStringList unnamed;
        for (QWidget *w : form.findChildren<QWidget *>()) {
            if (w->isWindow() || w->objectName().startsWith(u"qt_"))
                continue; // Qt's own parts of a control, spoken for by the control
            if (spokenName(w).isEmpty())
                unnamed << QStringLiteral("%1 (%2 in %3)")
                               .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                                    w->parentWidget()->objectName());
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
        auto *arrows = control<UpDown>(form, "trackArrows", 3);
        QCOMPARE(spokenName(arrows->upButton()), QStringLiteral("Step Up"));
        QCOMPARE(spokenName(arrows->downButton()), QStringLiteral("Step Down"));
        QCOMPARE(control<QPushButton>(form, "hiddenStopButton")->text(), QStringLiteral("Command2"));
        QVERIFY(control<QPushButton>(form, "hiddenStopButton")->focusPolicy() & Qt::TabFocus);
    }

    // Tab goes from the second time box to the three links in turn and on to
    // the first action; Enter or Space on a link opens it.
    void linksByKeyboard_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("url");
        QTest::newRow("mail by Enter") << "mailAddressLink" << int(Qt::Key_Return) << kMail;
        QTest::newRow("mail by Space") << "mailAddressLink" << int(Qt::Key_Space) << kMail;
        QTest::newRow("web page by Enter") << "webPageLink" << int(Qt::Key_Enter) << kWeb;
        QTest::newRow("web page by Space") << "webPageLink" << int(Qt::Key_Space) << kWeb;
        QTest::newRow("donation by Enter") << "donateLink" << int(Qt::Key_Return) << kDonate;
        QTest::newRow("donation by Space") << "donateLink" << int(Qt::Key_Space) << kDonate;
    }
    void linksByKeyboard()
    {
        QFETCH(QString, link);
        QFETCH(int, key);
        QFETCH(QString, url);
        WindowRig rig;
        MainWindow &form = rig.build();
        form.load();
        QVERIFY(showActive(form));
        control<QTabWidget>(form, "dayTabs")->setCurrentIndex(0);

        // From the second alarm box, past its fields, then link by link.
        control<QWidget>(form, "secondAlarmTimeBox", 0)->setFocus(Qt::TabFocusReason);
        QStringList path;
        for (int presses = 0; presses < 12 && path.size() < 4; ++presses) {
            QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
            if (form.focusWidget() != control<QWidget>(form, "secondAlarmTimeBox", 0))
                path << form.focusWidget()->objectName();
        }
        QCOMPARE(path, QStringList({"mailAddressLink_0", "webPageLink_0", "donateLink_0", "playWaveBox_0"}));

        auto *target = control<ClickableLabel>(form, link, 0);
        target->setFocus(Qt::TabFocusReason);
        QVERIFY(rig.links.opened.isEmpty());
        QTest::keyClick(form.windowHandle(), Qt::Key(key));
        QCOMPARE(rig.links.opened.size(), 1);
        QCOMPARE(rig.links.opened[0].toString(QUrl::FullyEncoded), url);
        // Other keys do nothing; a click does not take the focus.
        QTest::keyClick(form.windowHandle(), Qt::Key_A);
        QCOMPARE(rig.links.opened.size(), 1);
        QVERIFY(!(target->focusPolicy() & Qt::ClickFocus));
    }

    // The focused link shows a frame: it is drawn differently with the focus
    // than without.
    void focusedLinkShowsFrame()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        QVERIFY(showActive(form));
        control<QTabWidget>(form, "dayTabs")->setCurrentIndex(0);
        auto *mail = control<ClickableLabel>(form, "mailAddressLink", 0);
        mail->setFocus(Qt::TabFocusReason);
        QVERIFY(mail->hasFocus());
        const QImage focused = mail->grab().toImage();
        control<QWidget>(form, "webPageLink", 0)->setFocus(Qt::TabFocusReason);
        const QImage unfocused = mail->grab().toImage();
        QVERIFY(focused != unfocused);
    }

    // A screen reader sees each link as a link and can press it.
    void linksPressedByScreenReader_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("url");
        QTest::newRow("mail") << "mailAddressLink" << kMail;
        QTest::newRow("web page") << "webPageLink" << kWeb;
        QTest::newRow("donation") << "donateLink" << kDonate;
    }
    void linksPressedByScreenReader()
    {
        QFETCH(QString, link);
        QFETCH(QString, url);
        WindowRig rig;
        MainWindow &form = rig.build();
        QAccessibleInterface *iface = accessible(control<ClickableLabel>(form, link, 4));
        QCOMPARE(iface->role(), QAccessible::Link);
        QVERIFY(iface->state().focusable);
        QAccessibleActionInterface *actions = iface->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(rig.links.opened.size(), 1);
        QCOMPARE(rig.links.opened[0].toString(QUrl::FullyEncoded), url);
    }
};

QTEST_MAIN(TestForm1Access)
#include "test_main_window_access.moc"
