// SPDX-License-Identifier: GPL-3.0-or-later
// The window from the keyboard and through a screen reader: every control's
// accessible name, the links reached by Tab and opened by Enter or Space (or
// a screen reader's press), with a focus frame while focused.
#include "window_rig.h"

#include "ui/clickable_label.h"
#include "ui/time_box.h"
#include "ui/up_down.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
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

bool showActive(Form1 &form)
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
            {"Form1", "Morrowtone"},       {"Tab1", "Days"},
            {"Frame1", "Options"},         {"Label3", "Alarm Volume:"},
            {"Slider1", "Alarm Volume"},   {"Label1", "Press A Key"},
            {"Check7", "Fade Volume"},     {"Check6", "AutoSave"},
            {"Command4", "Save Settings"}, {"Command2", "Stop Alarm"},
        };
        for (const auto &[name, spoken] : single)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(spoken);
        const char *const perDay[][2] = {
            {"Frame3", "Wake Up Settings"},    {"Check4", "First Alarm Time:"},
            {"TimeBox1", "First Alarm Time"},  {"Check5", "Second Alarm Time:"},
            {"TimeBox2", "Second Alarm Time"}, {"Label8", "Current Time: 12:00:00 AM"},
            {"Label4", "Morrowtone"},          {"Label5", "by the Morrowtone developers"},
            {"Label6", "alarms@example.org"},  {"Label7", "morrowtone.example.org"},
            {"Label2", "Donate Money!"},       {"Frame2", "Alarm Actions"},
            {"Check1", "Play A Wave Sound"},   {"Text1", "Wave File"},
            {"Command1", "Choose Wave File"},  {"Check2", "Play An Audio CD"},
            {"Label9", "Track To Play:"},      {"Text2", "Track To Play"},
            {"UpDown1", "Track To Play"},      {"Check3", "Run A File"},
            {"Text3", "File To Run"},          {"Command3", "Choose File To Run"},
        };
        for (int d : {0, 6}) {
            for (const auto &[base, spoken] : perDay) {
                const QString name = QString::fromLatin1(base) + u'_' + QString::number(d);
                QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(spoken);
            }
        }
        QTest::newRow("Tab1Page_0") << "Tab1Page_0"
                                    << "Monday";
        QTest::newRow("Tab1Page_6") << "Tab1Page_6"
                                    << "Sunday";
    }
    void accessibleNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        WindowRig rig;
        Form1 &form = rig.build();
        QObject *target = name == u"Form1" ? &form : control<QWidget>(form, name);
        QCOMPARE(spokenName(target), spoken);
    }

    // A time box is heard as its name and the time it shows, with no
    // numeric value (a time has none; Qt's own interface says "0" between 0
    // and 0), and its text can be read.
    void timeBoxIsHeardAsItsTime()
    {
        WindowRig rig;
        Form1 &form = rig.build();
        form.load();
        auto *box = control<TimeBox>(form, "TimeBox2", 0);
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
    }

    // No control is left without a name, the arrows included; the hidden
    // button keeps its designed caption.
    void noControlUnnamed()
    {
        WindowRig rig;
        Form1 &form = rig.build();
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
        auto *arrows = control<UpDown>(form, "UpDown1", 3);
        QCOMPARE(spokenName(arrows->upButton()), QStringLiteral("Step Up"));
        QCOMPARE(spokenName(arrows->downButton()), QStringLiteral("Step Down"));
        QCOMPARE(control<QPushButton>(form, "Command2")->text(), QStringLiteral("Command2"));
        QVERIFY(control<QPushButton>(form, "Command2")->focusPolicy() & Qt::TabFocus);
    }

    // Tab goes from the second time box to the three links in turn and on to
    // the first action; Enter or Space on a link opens it.
    void linksByKeyboard_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("url");
        QTest::newRow("mail by Enter") << "Label6" << int(Qt::Key_Return) << kMail;
        QTest::newRow("mail by Space") << "Label6" << int(Qt::Key_Space) << kMail;
        QTest::newRow("web page by Enter") << "Label7" << int(Qt::Key_Enter) << kWeb;
        QTest::newRow("web page by Space") << "Label7" << int(Qt::Key_Space) << kWeb;
        QTest::newRow("donation by Enter") << "Label2" << int(Qt::Key_Return) << kDonate;
        QTest::newRow("donation by Space") << "Label2" << int(Qt::Key_Space) << kDonate;
    }
    void linksByKeyboard()
    {
        QFETCH(QString, link);
        QFETCH(int, key);
        QFETCH(QString, url);
        WindowRig rig;
        Form1 &form = rig.build();
        form.load();
        QVERIFY(showActive(form));
        control<QTabWidget>(form, "Tab1")->setCurrentIndex(0);

        // From the second alarm box, past its fields, then link by link.
        control<QWidget>(form, "TimeBox2", 0)->setFocus(Qt::TabFocusReason);
        QStringList path;
        for (int presses = 0; presses < 12 && path.size() < 4; ++presses) {
            QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
            if (form.focusWidget() != control<QWidget>(form, "TimeBox2", 0))
                path << form.focusWidget()->objectName();
        }
        QCOMPARE(path, QStringList({"Label6_0", "Label7_0", "Label2_0", "Check1_0"}));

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
        Form1 &form = rig.build();
        QVERIFY(showActive(form));
        control<QTabWidget>(form, "Tab1")->setCurrentIndex(0);
        auto *mail = control<ClickableLabel>(form, "Label6", 0);
        mail->setFocus(Qt::TabFocusReason);
        QVERIFY(mail->hasFocus());
        const QImage focused = mail->grab().toImage();
        control<QWidget>(form, "Label7", 0)->setFocus(Qt::TabFocusReason);
        const QImage unfocused = mail->grab().toImage();
        QVERIFY(focused != unfocused);
    }

    // A screen reader sees each link as a link and can press it.
    void linksPressedByScreenReader_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("url");
        QTest::newRow("mail") << "Label6" << kMail;
        QTest::newRow("web page") << "Label7" << kWeb;
        QTest::newRow("donation") << "Label2" << kDonate;
    }
    void linksPressedByScreenReader()
    {
        QFETCH(QString, link);
        QFETCH(QString, url);
        WindowRig rig;
        Form1 &form = rig.build();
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
#include "test_form1_access.moc"
