// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon on a real X server with a real system tray (trayer, an
// XEmbed tray): minimise to the tray, restore with a real click on the
// icon, and leave through the icon's menu (the program's own menu, opened
// once at the pointer).
#include "window_rig.h"

#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

// Sends a real pointer click through the X server.
bool clickAt(const QPoint &global, int button)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        return false;
    return QProcess::execute(xdotool,
                             {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                              QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("click"),
                              QString::number(button)})
        == 0;
}

} // namespace

class TestTrayXvfb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useEnglishLocale();
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is missing");
        const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
        QVERIFY2(!trayer.isEmpty(), "trayer is missing");
        tray_.setProgram(trayer);
        tray_.setArguments({QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                            QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                            QStringLiteral("--width"), QStringLiteral("120"), QStringLiteral("--heighttype"),
                            QStringLiteral("pixel"), QStringLiteral("--height"), QStringLiteral("32")});
        tray_.setProcessChannelMode(QProcess::ForwardedChannels);
        tray_.start();
        QVERIFY(tray_.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
    }

    void cleanupTestCase()
    {
        if (tray_.state() != QProcess::NotRunning) {
            tray_.terminate();
            if (!tray_.waitForFinished(3000))
                tray_.kill();
            tray_.waitForFinished(3000);
        }
    }

    void minimiseRestoreAndExit()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        QSystemTrayIcon *tray = control<QSystemTrayIcon>(form, "trayIcon");
        QMenu *popUp = control<QMenu>(form, "trayMenu");
        form.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // The icon is up while there is a tray. Minimise: the window goes.
        QVERIFY(tray->isVisible());
        form.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!form.isVisible());
        QVERIFY(form.isInTray());
        QTRY_VERIFY_WITH_TIMEOUT(tray->geometry().isValid(), 10000);
        QTest::qWait(200);

        // A left click on the icon restores the window; the icon stays.
        QVERIFY(clickAt(tray->geometry().center(), 1));
        QTRY_VERIFY_WITH_TIMEOUT(form.isVisible(), 10000);
        QVERIFY(!form.isMinimized());
        QVERIFY(!form.isInTray());
        QVERIFY(tray->isVisible());

        // Back to the tray; a right click opens the menu; "Exit" ends it all.
        form.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!form.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(tray->geometry().isValid(), 10000);
        QTest::qWait(200);
        QVERIFY(clickAt(tray->geometry().center(), 3));
        QTRY_VERIFY_WITH_TIMEOUT(popUp->isVisible(), 10000);
        QTest::qWait(200);
        const QRect exitItem = popUp->actionGeometry(control<QAction>(form, "exitAction"));
        rig.log.clear();
        QVERIFY(clickAt(popUp->mapToGlobal(exitItem.center()), 1));
        QTRY_VERIFY_WITH_TIMEOUT(form.isUnloaded(), 10000);
        QCOMPARE(rig.log, QStringList({"cd stop cdaudio", "cd close cdaudio", "wave stop"}));
        QVERIFY(!tray->isVisible());
        QVERIFY(!form.isVisible());
    }

private:
    QProcess tray_;
};

QTEST_MAIN(TestTrayXvfb)
#include "test_tray_xvfb.moc"
