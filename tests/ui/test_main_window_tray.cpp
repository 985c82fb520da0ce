// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon's side of the window, with a tray that is there or not as
// the test says (the real trays: test_tray_xvfb, test_tray_hosts_*):
// minimising hides the window in the tray, the icon's activations toggle it,
// and without a tray the window stays a minimised window.
#include "window_rig.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

class TestMainWindowTray : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useEnglishLocale(); }

    // Minimise, then activate the icon: a click or a double click restores,
    // the right button opens the menu, anything else leaves the window in
    // the tray. The icon stays up throughout.
    void iconActivation_data()
    {
        QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
        QTest::addColumn<bool>("restores");
        QTest::addColumn<bool>("opensMenu");
        QTest::newRow("Trigger") << QSystemTrayIcon::Trigger << true << false;
        QTest::newRow("DoubleClick") << QSystemTrayIcon::DoubleClick << true << false;
        QTest::newRow("Context") << QSystemTrayIcon::Context << false << true;
        QTest::newRow("MiddleClick") << QSystemTrayIcon::MiddleClick << false << false;
        QTest::newRow("Unknown") << QSystemTrayIcon::Unknown << false << false;
    }
    void iconActivation()
    {
        QFETCH(QSystemTrayIcon::ActivationReason, reason);
        QFETCH(bool, restores);
        QFETCH(bool, opensMenu);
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

        QCursor::setPos(120, 90);
        emit tray->activated(reason);
        QTest::qWait(20);

        QCOMPARE(form.isVisible(), restores);
        QCOMPARE(form.isInTray(), !restores);
        QVERIFY(tray->isVisible());
        QCOMPARE(popUp->isVisible(), opensMenu);
        if (!opensMenu)
            return;
        // The menu opens at the pointer; its "Restore" brings the window back.
        QCOMPARE(popUp->pos(), QPoint(120, 90));
        popUp->hide();
        control<QAction>(form, "restoreAction")->trigger();
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());
        QVERIFY(!form.isInTray());
    }

    // On the window the user is looking at (shown and active) a click on
    // the icon puts it into the tray (the way there where the compositor
    // cannot minimise), a second brings it back; a double click, or
    // "Restore", only brings a shown window to the front.
    void clickToggles()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        QSystemTrayIcon *tray = control<QSystemTrayIcon>(form, "trayIcon");
        form.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(tray->isVisible());
        const QRect before = form.geometry();
        form.trayActivated(QSystemTrayIcon::DoubleClick);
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

    // A click on the icon of a window that is shown but not the one the user
    // is looking at brings it to the front, with one click, and leaves it
    // out of the tray: one behind another window, and one the compositor
    // minimised without telling the program (as Plasma on Wayland does: the
    // program only sees it lose the focus).
    void clickBringsBackAWindowNotActive()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        QSystemTrayIcon *tray = control<QSystemTrayIcon>(form, "trayIcon");
        form.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!form.isActiveWindow());
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());

        emit tray->activated(QSystemTrayIcon::Trigger);
        QVERIFY(form.isVisible());
        QVERIFY(!form.isInTray());
        QTRY_VERIFY(form.isActiveWindow());
    }

    // Once the program is ending, the tray no longer moves the window: the
    // check that the host took the icon does not bring it back (as a
    // minimised window, in the middle of the shutdown), nor do a click on
    // the icon, "Restore" or a second start.
    void nothingComesBackWhileEnding()
    {
        FakeTrayAvailability availability(true);
        availability.accepts = false;
        WindowRig rig;
        rig.trayInUse = &availability;
        MainWindow &form = rig.build();
        QSystemTrayIcon *tray = control<QSystemTrayIcon>(form, "trayIcon");
        form.load();
        form.startHidden();
        QVERIFY(form.isInTray());
        form.unload();
        QVERIFY(!tray->isVisible());
        QTest::qWait(MainWindow::kTrayAcceptanceMs + 500);
        QVERIFY(form.isHidden());
        form.restoreFromTray();
        emit tray->activated(QSystemTrayIcon::Trigger);
        control<QAction>(form, "restoreAction")->trigger();
        availability.set(false);
        QTest::qWait(20);
        QVERIFY(form.isHidden());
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

QTEST_MAIN(TestMainWindowTray)
#include "test_main_window_tray.moc"
