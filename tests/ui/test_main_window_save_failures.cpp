// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing lost, nothing hidden: settings that cannot be read leave the
// defaults in the window; a save that fails is told, naming the file and the
// system's reason, in a message box ("Save Settings"), as a question
// ("Exit", the close box), or on standard error (a termination signal, the
// end of the session).
#include "window_rig.h"

#include "desktop/save_failure_reporter.h"
#include "desktop/signal_watcher.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

// What a message box showed, and the button the test pressed in it.
struct SeenBox {
    QString title;
    QString text;
    QStringList buttons;
};

// Presses `button` in the next message box, once it shows, and notes what
// the box said.
void answerNextBox(const QString &button, SeenBox &seen)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, button, &seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton *each : box->buttons()) {
            seen.buttons << each->text();
            if (each->text() == button)
                each->click();
        }
        poll->deleteLater();
    });
    poll->start();
}

// Runs what follows as another user (nobody) while the test runs as root,
// whom file modes do not stop. Does nothing for other users.
class AsNobody {
public:
    AsNobody()
    {
        if (::geteuid() == 0)
            active_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~AsNobody()
    {
        if (active_) {
            [[maybe_unused]] const int user = ::seteuid(0);
            [[maybe_unused]] const int group = ::setegid(0);
        }
    }
    AsNobody(const AsNobody &) = delete;
    AsNobody &operator=(const AsNobody &) = delete;

private:
    bool active_ = false;
};

bool setMode(const QString &path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }

} // namespace

class TestForm1SaveFailures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useEnglishLocale(); }

    // Settings the program cannot read or keep: the window shows the
    // defaults, and "Save Settings" says why it could not save.
    void unusableSettingsFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unwritable folder, no file") << "unwritable folder" << qt_error_string(EACCES);
        QTest::newRow("unreadable file in an unwritable folder") << "unreadable file" << qt_error_string(EACCES);
        QTest::newRow("missing folder") << "missing folder" << qt_error_string(ENOENT);
        QTest::newRow("a folder named settings.txt") << "folder" << qt_error_string(EISDIR);
    }
    void unusableSettingsFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("config"));
        const QString path = folder + QStringLiteral("/settings.txt");
        if (kind != u"missing folder")
            QVERIFY(QDir().mkpath(folder));
        if (kind == u"unreadable file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("0\r\n0\r\n0\r\n");
            file.close();
            QVERIFY(setMode(path, 0));
        }
        if (kind == u"folder")
            QVERIFY(QDir().mkpath(path));
        if (kind == u"unwritable folder" || kind == u"unreadable file")
            QVERIFY(setMode(folder, 0555));
        QVERIFY(setMode(dir.path(), 0755));

        WindowRig rig;
        rig.settings = SettingsStore(path, QLocale());
        MessageBoxSaveFailureReporter messageBoxes;
        rig.saveFailuresInUse = &messageBoxes;
        const ScheduleModel defaults = defaultSettings();
        SeenBox seen;
        {
            AsNobody user;
            MainWindow &form = rig.build();
            form.load();
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QCOMPARE(rig.model.week, defaults.week);
            QCOMPARE(rig.model.options, defaults.options);

            answerNextBox(QStringLiteral("OK"), seen);
            control<QPushButton>(form, "saveSettingsButton")->click();
        }
        QCOMPARE(seen.title, QStringLiteral("Morrowtone"));
        QCOMPARE(seen.text, QStringLiteral("The settings could not be saved to %1: %2").arg(path, reason));
        QCOMPARE(seen.buttons, QStringList{"OK"});
        if (QFileInfo::exists(folder))
            QVERIFY(setMode(folder, 0755)); // for the clean-up
    }

    // AutoSave failing on the way out: "Cancel" keeps the program running
    // and ringing; "Exit Anyway" leaves.
    void failedAutoSaveOnTheWayOut_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Exit") << "Exit";
        QTest::newRow("close box") << "close box";
    }
    void failedAutoSaveOnTheWayOut()
    {
        QFETCH(QString, way);
        WindowRig rig;
        MessageBoxSaveFailureReporter messageBoxes;
        rig.saveFailuresInUse = &messageBoxes;
        MainWindow &form = rig.build();
        form.load(); // the defaults: AutoSave checked
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        breakSettingsFile(rig);
        const auto leave = [&] {
            if (way == u"Exit")
                control<QAction>(form, "exitAction")->trigger();
            else
                form.close();
        };
        control<QTimer>(form, "blinkTimer")->start(); // an alarm rings
        rig.log.clear();

        SeenBox seen;
        answerNextBox(QStringLiteral("Cancel"), seen);
        leave();
        QCOMPARE(seen.text,
                 QStringLiteral("The settings could not be saved to %1: %2")
                     .arg(rig.settings.path(), qt_error_string(EISDIR)));
        seen.buttons.sort();
        QCOMPARE(seen.buttons, (QStringList{"Cancel", "Exit Anyway"}));
        QVERIFY(!form.isUnloaded());
        QVERIFY(form.isVisible());
        QVERIFY(control<QTimer>(form, "blinkTimer")->isActive());
        QVERIFY(rig.log.isEmpty()); // nothing stopped

        SeenBox again;
        answerNextBox(QStringLiteral("Exit Anyway"), again);
        leave();
        QCOMPARE(again.text, seen.text);
        QVERIFY(form.isUnloaded());
        QVERIFY(!form.isVisible());
        QCOMPARE(rig.log, QStringList({"cd stop cdaudio", "cd close cdaudio", "wave stop"}));
    }

    // With no one to ask, the failure goes to standard error, once per
    // attempt: at a termination signal and at the end of the session.
    void failedAutoSaveUnattended_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("SIGTERM") << "SIGTERM";
        QTest::newRow("end of the session") << "session";
        QTest::newRow("end of the event loop") << "quit";
    }
    void failedAutoSaveUnattended()
    {
        QFETCH(QString, way);
        WindowRig rig;
        MainWindow &form = rig.build();
        form.load();
        breakSettingsFile(rig);
        SignalWatcher watcher;
        form.watchTermination(watcher);

        if (way == u"SIGTERM") {
            QVERIFY(::raise(SIGTERM) == 0);
            QTRY_VERIFY(form.isUnloaded());
        } else if (way == u"session") {
            form.sessionEnding();
            QVERIFY(!form.isUnloaded());
        } else {
            QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
        }
        QCOMPARE(rig.saveFailures.reports,
                 QStringList{QStringLiteral("unattended %1: %2").arg(rig.settings.path(), qt_error_string(EISDIR))});
    }

    // The line on standard error: the program's name, the file, the reason.
    void unattendedReportIsOneLine()
    {
        QTemporaryDir dir;
        const QString capture = dir.filePath(QStringLiteral("stderr"));
        const int saved = ::dup(STDERR_FILENO);
        const int file = ::open(QFile::encodeName(capture).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(saved >= 0 && file >= 0);
        ::dup2(file, STDERR_FILENO);
        MessageBoxSaveFailureReporter().saveFailedUnattended(
            QStringLiteral("/home/ann/.config/morrowtone/settings.txt"), QStringLiteral("No space left on device"));
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        ::close(file);
        QFile written(capture);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(),
                 QByteArray("morrowtone: The settings could not be saved to "
                            "/home/ann/.config/morrowtone/settings.txt: No space left on device\n"));
    }

private:
    // The settings file becomes a folder: every save fails from now on.
    static void breakSettingsFile(WindowRig &rig)
    {
        QVERIFY(QFile::remove(rig.settings.path()));
        QVERIFY(QDir().mkpath(rig.settings.path()));
    }

    // The window's model after loading the default file.
    static ScheduleModel defaultSettings()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(QStringLiteral("settings.txt")), QLocale());
        store.WriteDefaultSettings();
        ScheduleModel model;
        store.LoadSettings(model);
        return model;
    }
};

QTEST_MAIN(TestForm1SaveFailures)
#include "test_main_window_save_failures.moc"
