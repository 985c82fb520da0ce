// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the X tests need of the X server beyond Qt: a window manager and a
// system tray to start and stop, and the window manager's view of a window
// (WM_STATE, the client list), read with xprop and xdotool as a user's
// desktop would see them.

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <functional>

#include <optional>

namespace morrowtone::test {

// Runs an X tool on the test's display; its standard output, or nothing
// when it could not run.
inline std::optional<QString> xTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The window state the window manager keeps in WM_STATE: "Normal",
// "Iconic", "Withdrawn", or empty when the window has none.
inline QString wmState(quint64 window)
{
    const auto out
        = xTool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_STATE")});
    const auto match = QRegularExpression(QStringLiteral("window state: (\\w+)")).match(out.value_or(QString()));
    return match.hasMatch() ? match.captured(1) : QString();
}

// The windows the window manager lists (_NET_CLIENT_LIST): the task bar's
// and the window list's view.
inline QList<quint64> listedWindows()
{
    const auto out = xTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
    QList<quint64> windows;
    auto matches = QRegularExpression(QStringLiteral("0x[0-9a-fA-F]+")).globalMatch(out.value_or(QString()));
    while (matches.hasNext())
        windows << matches.next().captured(0).toULongLong(nullptr, 16);
    return windows;
}

inline QString wmClass(quint64 window)
{
    return xTool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_CLASS")})
        .value_or(QString())
        .trimmed();
}

// A helper program on the test's display (a window manager, a tray), ended
// when this goes.
class XHelper {
public:
    XHelper() = default;
    XHelper(const XHelper &) = delete;
    XHelper &operator=(const XHelper &) = delete;
    ~XHelper() { stop(); }

    // Starts the program and waits until ready() holds.
    bool start(const QString &program, const QStringList &arguments, const std::function<bool()> &ready)
    {
        const QString path = QStandardPaths::findExecutable(program);
        if (path.isEmpty())
            return false;
        // Its own folders, so nothing of the machine's user is read or written.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral("cache")));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start(path, arguments);
        if (!process_.waitForStarted())
            return false;
        const QDeadlineTimer deadline(10000);
        while (!ready()) {
            if (deadline.hasExpired() || process_.state() != QProcess::Running)
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    void stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

private:
    QTemporaryDir home_;
    QProcess process_;
};

// A window manager: openbox. It announces itself on the root window early
// in its start-up, before it handles windows, and a window mapped in between
// may be left unmanaged; so it counts as ready once a probe window of the
// test's own is managed (WM_STATE Normal), asked again if need be. The
// announcement names a window of the manager's own, which must exist: one
// left on the root by an earlier manager names a window gone.
inline bool startWindowManager(XHelper &helper)
{
    const bool announced = helper.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}, [] {
        const QString root
            = xTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                  .value_or(QString());
        const auto match = QRegularExpression(QStringLiteral("window id # (0x[0-9a-fA-F]+)")).match(root);
        if (!match.hasMatch())
            return false;
        return xTool(QStringLiteral("xprop"),
                     {QStringLiteral("-id"), match.captured(1), QStringLiteral("_NET_WM_NAME")})
            .value_or(QString())
            .contains(QStringLiteral("Openbox"));
    });
    if (!announced)
        return false;
    QWidget probe;
    probe.setWindowTitle(QStringLiteral("window manager probe"));
    probe.resize(40, 40);
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        probe.show();
        if (QTest::qWaitFor([&] { return wmState(probe.winId()) == u"Normal"; }, 1000))
            return true;
        probe.hide();
        QTest::qWait(50);
    }
    return false;
}

// A system tray: trayer, an XEmbed tray, ready once it owns the tray
// selection (checked through readyCheck, typically
// QSystemTrayIcon::isSystemTrayAvailable).
inline bool startTray(XHelper &helper, const std::function<bool()> &readyCheck)
{
    return helper.start(QStringLiteral("trayer"),
                        {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                         QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                         QStringLiteral("--width"), QStringLiteral("120"), QStringLiteral("--heighttype"),
                         QStringLiteral("pixel"), QStringLiteral("--height"), QStringLiteral("32")},
                        readyCheck);
}

} // namespace morrowtone::test
