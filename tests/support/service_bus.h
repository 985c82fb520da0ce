// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A session bus of the test's own that starts services from a folder, as a
// desktop's bus starts the programs whose D-Bus service files are installed,
// with the environment the test gives (the activated programs inherit it).
// Any user may connect, so a test can call as another one.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

namespace morrowtone::test {

class ServiceBus {
public:
    ServiceBus() = default;
    ServiceBus(const ServiceBus &) = delete;
    ServiceBus &operator=(const ServiceBus &) = delete;
    ~ServiceBus() { stop(); }

    // Where the service files go (before or after start()).
    QString servicesFolder() const { return folder_.filePath(QStringLiteral("services")); }
    QString address() const { return QStringLiteral("unix:path=") + folder_.filePath(QStringLiteral("bus")); }

    // Starts the bus with `environment` (DBUS_SESSION_BUS_ADDRESS set to the
    // bus's own) and waits until it answers.
    bool start(QProcessEnvironment environment)
    {
        if (!folder_.isValid() || !QDir().mkpath(servicesFolder()))
            return false;
        QFile config(folder_.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        const QString text
            = QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig>\n"
                             "  <type>session</type>\n"
                             "  <listen>%1</listen>\n"
                             "  <auth>EXTERNAL</auth>\n"
                             "  <servicedir>%2</servicedir>\n"
                             "  <policy context=\"default\">\n"
                             "    <allow user=\"*\"/>\n"
                             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                             "    <allow eavesdrop=\"true\"/>\n"
                             "    <allow own=\"*\"/>\n"
                             "  </policy>\n"
                             "</busconfig>\n")
                  .arg(address(), servicesFolder());
        config.write(text.toUtf8());
        config.close();
        // The bus's socket is reached by other users' calls too.
        QFile::setPermissions(folder_.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                  | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address());
        daemon_.setProcessEnvironment(environment);
        daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                       QStringLiteral("--nopidfile")});
        if (!daemon_.waitForStarted())
            return false;
        const QDeadlineTimer deadline(10000);
        while (!answers()) {
            if (deadline.hasExpired() || daemon_.state() != QProcess::Running)
                return false;
            QThread::msleep(50);
        }
        return QFile::setPermissions(folder_.filePath(QStringLiteral("bus")),
                                     QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther
                                         | QFile::ReadGroup | QFile::WriteGroup);
    }

    void stop()
    {
        if (daemon_.state() == QProcess::NotRunning)
            return;
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000)) {
            daemon_.kill();
            daemon_.waitForFinished(5000);
        }
    }

    // gdbus on this bus: its exit status and output (standard error after
    // standard output), run as another user when `asUser` is given.
    std::pair<int, QString> gdbus(const QStringList &arguments, const QString &asUser = QString()) const
    {
        QStringList command = {QStringLiteral("gdbus")};
        command << arguments.value(0) << QStringLiteral("--address") << address() << arguments.mid(1);
        if (!asUser.isEmpty())
            command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=") + asUser,
                                  QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups")}
                + command;
        QProcess process;
        process.start(command.takeFirst(), command);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return {-1, QString()};
        return {process.exitCode(),
                QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
    }

private:
    bool answers() const
    {
        return gdbus({QStringLiteral("call"), QStringLiteral("--dest"), QStringLiteral("org.freedesktop.DBus"),
                      QStringLiteral("--object-path"), QStringLiteral("/org/freedesktop/DBus"),
                      QStringLiteral("--method"), QStringLiteral("org.freedesktop.DBus.GetId")})
                   .first
            == 0;
    }

    QTemporaryDir folder_;
    QProcess daemon_;
};

} // namespace morrowtone::test
