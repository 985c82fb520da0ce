// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon's side of the window, on a platform without a system tray:
// minimising hides the window all the same, and only the icon's own
// activations act.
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
    // opens the menu, anything else leaves the window in the tray.
    void iconActivation_data() { activationCodes_data(); }
    void iconActivation()
    {
        QFETCH(int, reason);
        QFETCH(int, code);
        WindowRig rig;
        Form1 &form = rig.build();
        QSystemTrayIcon *tray = control<QSystemTrayIcon>(form, "trayIcon");
        QMenu *popUp = control<QMenu>(form, "mPopUp");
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
        QCOMPARE(tray->isVisible(), !restored);
        QCOMPARE(popUp->isVisible(), code == 517);
        if (code != 517)
            return;
        // The menu's "Restore" brings the window back.
        popUp->hide();
        control<QAction>(form, "mRestore")->trigger();
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());
        QVERIFY(!tray->isVisible());
    }

    // Restoring a shown window only brings it to the front.
    void restoreWhileShown()
    {
        WindowRig rig;
        Form1 &form = rig.build();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect before = form.geometry();
        form.trayMessage(kTrayLeftButtonUp);
        QVERIFY(form.isVisible());
        QCOMPARE(form.geometry(), before);
        QVERIFY(!control<QSystemTrayIcon>(form, "trayIcon")->isVisible());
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
        Form1 &form = rig.build();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(x < form.width());
        QTest::mouseMove(form.windowHandle(), QPoint(x, form.height() - 3));
        QTest::qWait(20);
        QVERIFY(!control<QMenu>(form, "mPopUp")->isVisible());
        QVERIFY(form.isVisible());
        QVERIFY(!control<QSystemTrayIcon>(form, "trayIcon")->isVisible());
    }

    // "Start at Login" sits between "Restore" and "Exit", shows what the
    // autostart entries say each time the menu opens, and switches them.
    void startAtLogin()
    {
        WindowRig rig;
        Form1 &form = rig.build();
        QMenu *popUp = control<QMenu>(form, "mPopUp");
        QAction *item = control<QAction>(form, "mStartAtLogin");
        QCOMPARE(popUp->actions(),
                 (QList<QAction *>{control<QAction>(form, "mRestore"), item, control<QAction>(form, "mExit")}));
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
#include "test_form1_tray.moc"
