// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started as a user would start it, but in a home of the
// test's own: HOME, a private runtime folder (0700) and a configuration
// folder inside a temporary folder, and only the display, session bus and
// sound server the test names. Nothing of the machine's own session leaks
// in; the sanitizers' options the test was given are handed on, so the
// program runs with the same suppressions.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

namespace morrowtone::test {

// What the program sees of the desktop.
struct ProgramSession {
    // QT_QPA_PLATFORM: offscreen, xcb or wayland.
    QString platform = QStringLiteral("offscreen");
    // DISPLAY, for xcb.
    QString display;
    // WAYLAND_DISPLAY, for wayland: a name in the runtime folder, or a path.
    QString waylandDisplay;
    // XDG_RUNTIME_DIR; empty: the home's own private one.
    QString runtimeDir;
    // DBUS_SESSION_BUS_ADDRESS; empty: a bus that is not there.
    QString busAddress;
    // PULSE_SERVER; empty: a sound server that is not there.
    QString pulseServer;
    // LANG.
    QString lang = QStringLiteral("en_US.UTF-8");
};

class ProgramHome {
public:
    ProgramHome()
    {
        if (!folder_.isValid() || !QDir(folder_.path()).mkpath(QStringLiteral("run")))
            return;
        valid_ = QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    bool isValid() const { return valid_; }
    QString path() const { return folder_.path(); }
    QString filePath(const QString &name) const { return folder_.filePath(name); }
    QString runtimeDir() const { return folder_.filePath(QStringLiteral("run")); }
    QString configDir() const { return folder_.filePath(QStringLiteral(".config")); }

    // Copies the program and blank.wav into the home, so that the copy runs
    // from a folder of its own (its settings.txt beside it, no autostart
    // entry written); returns the copy's path, or an empty string.
    QString placeProgram(const QString &program, const QString &blankWav) const
    {
        for (const QString &file : {program, blankWav}) {
            if (!QFile::copy(file, folder_.filePath(QFileInfo(file).fileName())))
                return {};
        }
        return folder_.filePath(QFileInfo(program).fileName());
    }

    QProcessEnvironment environment(const ProgramSession &session) const
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("HOME"), path());
        environment.insert(QStringLiteral("LANG"), session.lang);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           session.runtimeDir.isEmpty() ? runtimeDir() : session.runtimeDir);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), session.platform);
        if (!session.display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), session.display);
        if (!session.waylandDisplay.isEmpty())
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), session.waylandDisplay);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           session.busAddress.isEmpty() ? QStringLiteral("unix:path=/nonexistent/bus")
                                                        : session.busAddress);
        environment.insert(QStringLiteral("PULSE_SERVER"),
                           session.pulseServer.isEmpty() ? QStringLiteral("unix:/nonexistent/native")
                                                         : session.pulseServer);
        for (const char *name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
            if (qEnvironmentVariableIsSet(name))
                environment.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
        }
        return environment;
    }

    std::unique_ptr<QProcess> start(const QString &program, const QStringList &arguments,
                                    const ProgramSession &session) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment(session));
        process->start(program, arguments);
        return process;
    }

private:
    QTemporaryDir folder_;
    bool valid_ = false;
};

// Ends a started program as the desktop would (SIGTERM), and kills it only
// when it does not end within 10 s.
inline void endProgram(QProcess &program)
{
    if (program.state() == QProcess::NotRunning)
        return;
    program.terminate();
    if (!program.waitForFinished(10000))
        program.kill();
    program.waitForFinished(5000);
}

} // namespace morrowtone::test
