// SPDX-License-Identifier: GPL-3.0-or-later
// Minimising with and without a system tray, on a real X server with a
// window manager (openbox), as the desktop sees it: without a tray the
// window stays an ordinary minimised window (WM_STATE Iconic, in the window
// manager's client list); a tray that appears takes the minimised window,
// and one that goes away gives it back.
#include "tests/support/x11_session.h"
#include "window_rig.h"

#include "desktop/tray_availability.h"

#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

class TestNoTrayXvfb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useEnglishLocale();
        QVERIFY2(startWindowManager(windowManager_), "openbox did not start");
    }

    void minimisingFollowsTheTray()
    {
        SystemTrayAvailability availability;
        QVERIFY(!availability.isAvailable());
        WindowRig rig;
        rig.trayInUse = &availability;
        MainWindow &form = rig.build();
        form.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const quint64 window = form.winId();
        QTRY_COMPARE(wmState(window), QStringLiteral("Normal"));

        // No tray: the user's minimise leaves a minimised window, listed.
        QVERIFY(xTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(window)}));
        QTRY_COMPARE_WITH_TIMEOUT(wmState(window), QStringLiteral("Iconic"), 10000);
        QTest::qWait(300); // and it stays so
        QCOMPARE(wmState(window), QStringLiteral("Iconic"));
        QVERIFY(listedWindows().contains(window));
        QVERIFY(form.isMinimized());
        // No icon is made before there is a tray (Qt settles on the kind of
        // tray with the first icon).
        QVERIFY(!form.findChild<QSystemTrayIcon *>(QStringLiteral("trayIcon")));

        // A tray appears: the minimised window goes into it, as with a tray
        // from the start.
        XHelper tray;
        QVERIFY2(startTray(tray, [&] { return availability.isAvailable(); }), "trayer did not start");
        QTRY_VERIFY_WITH_TIMEOUT(form.isHidden(), 10000);
        QSystemTrayIcon *icon = control<QSystemTrayIcon>(form, "trayIcon");
        QVERIFY(icon->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!listedWindows().contains(window), 10000);

        // The tray goes away with the window in it: the window comes back as
        // a minimised window.
        tray.stop();
        QTRY_VERIFY_WITH_TIMEOUT(form.isVisible(), 10000);
        QVERIFY(form.isMinimized());
        QTRY_COMPARE_WITH_TIMEOUT(wmState(window), QStringLiteral("Iconic"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(listedWindows().contains(window), 10000);
        QVERIFY(!icon->isVisible());

        // From there the user restores it as any other window.
        QVERIFY(xTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(window)}));
        QTRY_COMPARE_WITH_TIMEOUT(wmState(window), QStringLiteral("Normal"), 10000);
        QTRY_VERIFY(!form.isMinimized());
    }

private:
    XHelper windowManager_;
};

QTEST_MAIN(TestNoTrayXvfb)
#include "test_no_tray_xvfb.moc"
