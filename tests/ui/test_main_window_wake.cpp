// SPDX-License-Identifier: GPL-3.0-or-later
// The tray's tooltip says what the real wake helper can do for the next
// alarm: with the capability (root has it), without it, and with no helper.
#include "window_rig.h"

#include "desktop/helper_wake_timer.h"

#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

using namespace morrowtone;
using namespace morrowtone::test;

class TestForm1Wake : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useEnglishLocale(); }

    // Each row gives the command that runs the wake helper and the text the tooltip must end with;
    // a helper run without its privileges, an empty program and a missing file all expect the same
    // "cannot wake" suffix.
    void tooltipTellsWhetherItWakes_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("suffix");
        const QString helper = QStringLiteral(MORROWTONE_TEST_WAKE_HELPER);
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        const QString cannot = QStringLiteral(" (cannot wake the computer from sleep)");
        QTest::newRow("with the capability") << helper << QStringList() << " (wakes the computer)";
        // setpriv runs the built helper under another user and group with all supplementary groups
        // dropped, so this row expects "cannot wake" even when the test itself runs as root.
        QTest::newRow("as nobody") << setpriv << QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", helper}
                                   << cannot;
        QTest::newRow("no helper found") << QString() << QStringList() << cannot;
        QTest::newRow("a helper that is not there")
            << QStringLiteral("/nonexistent/morrowtone-wake") << QStringList() << cannot;
    }
    void tooltipTellsWhetherItWakes()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, suffix);
        // Only the row whose program is the bare built helper needs root; the setpriv row has a
        // different program, so it is never skipped.
        if (program == u"" MORROWTONE_TEST_WAKE_HELPER && geteuid() != 0)
            QSKIP("needs CAP_WAKE_ALARM, which root has");
        HelperWakeTimer wake(program, arguments);
        WindowRig rig; // Monday 6:30; the defaults arm the weekdays at 7:00
        rig.realWake = &wake;
        MainWindow &form = rig.build();
        form.load();
        QSystemTrayIcon *tray = control<QSystemTrayIcon>(form, "trayIcon");
        // QTRY_COMPARE polls, so the suffix may show up in the tooltip some time after load()
        // returns.
        QTRY_COMPARE(tray->toolTip(), QStringLiteral("Morrowtone\nNext alarm: Mon 7:00:00 AM") + suffix);
    }
};

QTEST_MAIN(TestForm1Wake)
#include "test_main_window_wake.moc"
