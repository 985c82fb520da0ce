// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace morrowtone::test {

// The address of a private test bus, from the folder its fixture started it
// in (session-bus.sh writes it to DIR/address); empty when there is none.
inline QString testBusAddress(const QString &busDir)
{
    QFile file(busDir + QStringLiteral("/address"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readLine()).trimmed();
}

// A connection of this test's own to that bus, named `name`.
inline QDBusConnection connectTestBus(const QString &busDir, const QString &name)
{
    return QDBusConnection::connectToBus(testBusAddress(busDir), name);
}

// dunst on a test bus, read and driven through dunstctl.
class Dunst {
public:
    explicit Dunst(QString busAddress) : address_(std::move(busAddress)) {}

    // dunstctl's output, or an empty array when it failed.
    QByteArray ctl(const QStringList &arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral("dunstctl"), arguments);
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QByteArray();
        return process.readAllStandardOutput();
    }

    // How many notifications it shows (-1: no answer).
    int displayed() const
    {
        bool ok = false;
        const int count = ctl({QStringLiteral("count"), QStringLiteral("displayed")}).trimmed().toInt(&ok);
        return ok ? count : -1;
    }

    // The closed notifications, each field as its value ("summary":
    // "Alarm", "id": 3, "message": the text as shown, ...).
    QList<QVariantMap> history() const
    {
        const QJsonObject root = QJsonDocument::fromJson(ctl({QStringLiteral("history")})).object();
        const QJsonArray entries = root.value(QStringLiteral("data")).toArray().at(0).toArray();
        QList<QVariantMap> result;
        for (const QJsonValue &entry : entries) {
            QVariantMap fields;
            const QJsonObject object = entry.toObject();
            for (auto it = object.begin(); it != object.end(); ++it)
                fields.insert(it.key(), it.value().toObject().value(QStringLiteral("data")).toVariant());
            result << fields;
        }
        return result;
    }

    // The one among them that came last (the highest id).
    QVariantMap latest() const
    {
        QVariantMap newest;
        for (const QVariantMap &entry : history()) {
            if (newest.isEmpty()
                || entry.value(QStringLiteral("id")).toLongLong() > newest.value(QStringLiteral("id")).toLongLong())
                newest = entry;
        }
        return newest;
    }

private:
    QString address_;
};

} // namespace morrowtone::test
