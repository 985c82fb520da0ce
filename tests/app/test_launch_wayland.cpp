// SPDX-License-Identifier: GPL-3.0-or-later
// A second start on Wayland (a headless sway, told to focus a window whose
// activation is asked with a valid token): with an xdg_activation_v1 token
// that the compositor issued to another client, as a launcher hands one
// over, the running copy's window takes the focus from the window that had
// it; without a token it stays where it was, shown.
#include "tests/support/program_home.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>

using namespace morrowtone::test;

namespace {

QString swayDir() { return qEnvironmentVariable("MORROWTONE_SWAY_DIR"); }
QString waylandSocket() { return swayDir() + QStringLiteral("/runtime/wayland-1"); }

// swaymsg on the test's sway; its output, or nothing when it failed.
std::optional<QByteArray> swaymsg(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("swaymsg"),
                  QStringList{QStringLiteral("-s"), swayDir() + QStringLiteral("/runtime/sway-ipc.sock")} + arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// The view of a process in sway's tree (an empty object when it has none).
QJsonObject viewOf(qint64 pid)
{
    const auto tree = swaymsg({QStringLiteral("-t"), QStringLiteral("get_tree")});
    QJsonObject found;
    std::function<void(const QJsonObject &)> search = [&](const QJsonObject &node) {
        if (node.value(QStringLiteral("pid")).toInteger() == pid)
            found = node;
        for (const char *children : {"nodes", "floating_nodes"}) {
            for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
                search(child.toObject());
        }
    };
    search(QJsonDocument::fromJson(tree.value_or(QByteArray())).object());
    return found;
}

bool isFocused(qint64 pid) { return viewOf(pid).value(QStringLiteral("focused")).toBool(); }

// A token from the compositor, asked for by a client of the test's own.
QString compositorToken()
{
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket());
    client.setProcessEnvironment(environment);
    client.start(QStringLiteral(MORROWTONE_TOKEN_CLIENT), {});
    if (!client.waitForFinished(10000) || client.exitCode() != 0)
        return QString();
    return QString::fromUtf8(client.readAllStandardOutput()).trimmed();
}

} // namespace

class TestLaunchWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(!swayDir().isEmpty(), "MORROWTONE_SWAY_DIR is not set");
        QVERIFY(home_.isValid());
        QVERIFY(swaymsg({QStringLiteral("focus_on_window_activation"), QStringLiteral("focus")}));
    }

    void secondStart_data()
    {
        QTest::addColumn<bool>("withToken");
        QTest::newRow("with the compositor's token") << true;
        QTest::newRow("without a token") << false;
    }
    void secondStart()
    {
        QFETCH(bool, withToken);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const QString settings = home_.filePath(tag + QStringLiteral(".txt"));
        auto first = start({QStringLiteral("--settings"), settings});
        QTRY_VERIFY_WITH_TIMEOUT(isFocused(first->processId()), 20000);
        // Another window takes the focus, as a newly opened one does.
        auto other = start({QStringLiteral("--settings"), home_.filePath(tag + QStringLiteral("-other.txt"))});
        QTRY_VERIFY_WITH_TIMEOUT(isFocused(other->processId()), 20000);
        QVERIFY(!isFocused(first->processId()));

        QString token;
        if (withToken) {
            token = compositorToken();
            QVERIFY(!token.isEmpty());
        }
        auto second = start({QStringLiteral("--settings"), settings}, token);
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitCode(), 0);
        if (withToken) {
            QTRY_VERIFY_WITH_TIMEOUT(isFocused(first->processId()), 5000);
        } else {
            // Not lost: still shown, where it was.
            const QJsonObject view = viewOf(first->processId());
            QVERIFY(!view.isEmpty());
            QVERIFY(view.value(QStringLiteral("visible")).toBool() || view.value(QStringLiteral("urgent")).toBool());
        }
        endProgram(*other);
        endProgram(*first);
        QCOMPARE(first->exitCode(), 0);
    }

private:
    std::unique_ptr<QProcess> start(const QStringList &arguments, const QString &token = QString())
    {
        ProgramSession session;
        session.platform = QStringLiteral("wayland");
        session.waylandDisplay = waylandSocket();
        QProcessEnvironment environment = home_.environment(session);
        if (!token.isEmpty())
            environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->setProcessChannelMode(QProcess::ForwardedChannels);
        program->start(QStringLiteral(MORROWTONE_PROGRAM), arguments);
        return program;
    }

    ProgramHome home_;
};

QTEST_GUILESS_MAIN(TestLaunchWayland)
#include "test_launch_wayland.moc"
