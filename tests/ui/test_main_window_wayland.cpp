// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a Wayland compositor (headless weston): a firing brings it
// back from minimised, where the compositor lets no window raise itself.
#include "window_rig.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

using namespace morrowtone;
using namespace morrowtone::test;

class TestForm1Wayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useEnglishLocale();
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    }

    // Minimised into the tray the window is hidden; without a tray it stays
    // shown but the compositor keeps it out of sight, and Qt cannot tell it
    // to give it back.
    void firingBringsTheMinimisedWindowBack_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::newRow("into the tray") << true;
        QTest::newRow("without a tray") << false;
    }
    void firingBringsTheMinimisedWindowBack()
    {
        QFETCH(bool, tray);
        const QDate monday(2026, 12, 14);
        WindowRig rig(QDateTime(monday, QTime(6, 59, 59)));
        rig.tray.set(tray);
        MainWindow &form = rig.build();
        form.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.showMinimized();
        QTRY_VERIFY(!form.windowHandle()->isExposed());
        QCOMPARE(form.isVisible(), !tray);

        rig.clock.set(QDateTime(monday, QTime(7, 0, 0)));
        form.tick();
        QVERIFY(form.engine().isRinging());
        QTRY_VERIFY(form.windowHandle()->isExposed());
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());
    }
};

int main(int argc, char *argv[])
{
    // The compositor the test fixture started.
    qputenv("QT_QPA_PLATFORM", "wayland");
    qputenv("XDG_RUNTIME_DIR", MORROWTONE_TEST_WESTON_DIR "/runtime");
    qputenv("WAYLAND_DISPLAY", "wayland-test");
    QApplication app(argc, argv);
    TestForm1Wayland test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_main_window_wayland.moc"
