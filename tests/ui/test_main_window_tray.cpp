// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon's side of the window, with a tray that is there or not as
// the test says (the real trays: test_tray_xvfb, test_tray_hosts_*):
// minimising hides the window in the tray, the icon's activations toggle it,
// and without a tray the window stays a minimised window.
#include "window_rig.h"

#include "ui/tray_codes.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

class TestForm1Tray : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useEnglishLocale(); }

    void activationCodes_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("code");
        QTest::newRow("Trigger") << int(QSystemTrayIcon::Trigger) << 514;
        QTest::newRow("DoubleClick") << int(QSystemTrayIcon::DoubleClick) << 515;
        QTest::newRow("Context") << int(QSystemTrayIcon::Context) << 517;
        QTest::newRow("MiddleClick") << int(QSystemTrayIcon::MiddleClick) << 0;
        QTest::newRow("Unknown") << int(QSystemTrayIcon::Unknown) << 0;
    }
    void activationCodes()
    {
        QFETCH(int, reason);
        QFETCH(int, code);
        QCOMPARE(trayNotificationCode(QSystemTrayIcon::ActivationReason(reason)).value_or(0), code);
    }

    // Minimise, then activate the icon: the left button restores, the right
    // opens the menu, anything else leaves the window in the tray. The icon
    // stays up throughout.
    void iconActivation_data() { activationCodes_data(); }
    void iconActivation()
    {
        QFETCH(int, reason);
        QFETCH(int, code);
        WindowRig rig;
        MainWindow &form = rig.build();
        QSystemTrayIcon *tray = control<QSystemTrayIcon>(form, "trayIcon");
        QMenu *popUp = control<QMenu>(form, "trayMenu");
        form.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!form.isVisible());
        QVERIFY(tray->isVisible());
        QCOMPARE(tray->toolTip(), QStringLiteral("Morrowtone\nNext alarm: Mon 7:00:00 AM"));
        QVERIFY(!tray->icon().isNull());

        emit tray->activated(QSystemTrayIcon::ActivationReason(reason));
        QTest::qWait(20);

        const bool restored = code == 514 || code == 515;
        QCOMPARE(form.isVisible(), restored);
        QCOMPARE(form.isInTray(), !restored);
        QVERIFY(tray->isVisible());
        QCOMPARE(popUp->isVisible(), code == 517);
        if (code != 517)
            return;
        // The menu's "Restore" brings the window back.
        popUp->hide();
        control<QAction>(form, "restoreAction")->trigger();
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());
        QVERIFY(!form.isInTray());
    }

    // On a shown window a click on the icon puts it into the tray (the way
    // there where the compositor cannot minimise), a second brings it back;
    // a double click, or "Restore", only brings a shown window to the front.
    void clickToggles()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        QSystemTrayIcon *tray = control<QSystemTrayIcon>(form, "trayIcon");
        form.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(tray->isVisible());
        const QRect before = form.geometry();
        form.trayMessage(kTrayLeftDoubleClick);
        control<QAction>(form, "restoreAction")->trigger();
        QVERIFY(form.isVisible());
        QCOMPARE(form.geometry(), before);

        emit tray->activated(QSystemTrayIcon::Trigger);
        QVERIFY(form.isHidden());
        QVERIFY(form.isInTray());
        emit tray->activated(QSystemTrayIcon::Trigger);
        QVERIFY(form.isVisible());
        QVERIFY(!form.isInTray());
        QVERIFY(tray->isVisible());
    }

    // Without a tray there is no icon; a minimised window stays one, and a
    // start at login is a minimised window that goes into a tray coming
    // within the wait, but not into one coming later.
    void withoutTray_data()
    {
        QTest::addColumn<bool>("trayInTime");
        QTest::newRow("tray in time") << true;
        QTest::newRow("tray too late") << false;
    }
    void withoutTray()
    {
        QFETCH(bool, trayInTime);
        FakeTrayAvailability availability(false);
        WindowRig rig;
        rig.trayInUse = &availability;
        MainWindow &form = rig.build();
        form.load();
        form.startHidden();
        QTRY_VERIFY(form.isVisible());
        QVERIFY(form.isMinimized());
        QVERIFY(!form.isInTray());
        QVERIFY(!form.findChild<QSystemTrayIcon *>("trayIcon"));
        if (!trayInTime)
            form.restoreFromTray(); // the user took the window before the tray came
        availability.set(true);
        QTRY_COMPARE(form.isInTray(), trayInTime);
        QTRY_COMPARE(form.isHidden(), trayInTime);
        QVERIFY(control<QSystemTrayIcon>(form, "trayIcon")->isVisible());
        // The tray goes: a minimised window again, the icon gone.
        availability.set(false);
        QVERIFY(form.isVisible());
        QVERIFY(!form.isInTray());
        QVERIFY(!control<QSystemTrayIcon>(form, "trayIcon")->isVisible());
    }

    // A tray host that does not take the icon: after the grace time the
    // window comes back as a minimised window.
    void iconNotAccepted()
    {
        FakeTrayAvailability availability(true);
        availability.accepts = false;
        WindowRig rig;
        rig.trayInUse = &availability;
        MainWindow &form = rig.build();
        form.load();
        form.startHidden();
        QVERIFY(form.isInTray());
        QVERIFY(form.isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(form.isVisible(), MainWindow::kTrayAcceptanceMs + 3000);
        QVERIFY(form.isMinimized());
        QVERIFY(!form.isInTray());
    }

    // Mouse moves over the window's own surface, at the x positions that
    // are icon codes elsewhere, do nothing.
    void mouseMovesAreNotIconMessages_data()
    {
        QTest::addColumn<int>("x");
        QTest::newRow("514") << 514;
        QTest::newRow("515") << 515;
        QTest::newRow("517") << 517;
    }
    void mouseMovesAreNotIconMessages()
    {
        QFETCH(int, x);
        WindowRig rig;
        MainWindow &form = rig.build();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(x < form.width());
        QTest::mouseMove(form.windowHandle(), QPoint(x, form.height() - 3));
        QTest::qWait(20);
        QVERIFY(!control<QMenu>(form, "trayMenu")->isVisible());
        QVERIFY(form.isVisible());
        QVERIFY(!form.isInTray());
    }

    // "Start at Login" sits between "Restore" and "Exit", shows what the
    // autostart entries say each time the menu opens, and switches them.
    void startAtLogin()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        QMenu *popUp = control<QMenu>(form, "trayMenu");
        QAction *item = control<QAction>(form, "startAtLoginAction");
        QCOMPARE(
            popUp->actions(),
            (QList<QAction *>{control<QAction>(form, "restoreAction"), item, control<QAction>(form, "exitAction")}));
        QCOMPARE(item->text(), QStringLiteral("Start at Login"));
        QVERIFY(item->isCheckable());
        const auto openMenu = [&] {
            popUp->popup(QPoint(10, 10));
            popUp->hide();
        };

        for (bool enabled : {false, true, false}) { // changed elsewhere in between
            rig.autostart.enabled = enabled;
            openMenu();
            QCOMPARE(item->isChecked(), enabled);
        }

        item->trigger();
        QCOMPARE(rig.autostart.calls, QList<bool>{true});
        QVERIFY(item->isChecked());
        item->trigger();
        QCOMPARE(rig.autostart.calls, (QList<bool>{true, false}));
        QVERIFY(!item->isChecked());

        // A switch that fails leaves the item showing the entries' state.
        rig.autostart.failure = QStringLiteral("cannot write");
        QTest::ignoreMessage(QtWarningMsg, "Start at Login: cannot write");
        item->trigger();
        QCOMPARE(rig.autostart.calls, (QList<bool>{true, false, true}));
        QVERIFY(!item->isChecked());
    }
};

QTEST_MAIN(TestForm1Tray)
#include "test_main_window_tray.moc"
