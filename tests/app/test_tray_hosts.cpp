// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself with a real tray host, as at a login: the program is
// always reachable (a shown window, an icon the host holds, or a minimised
// window in the task bar) within 2 s of its start and of every change, on
// each kind of tray. The host is named by MORROWTONE_TRAY_HOST:
//   trayer  an XEmbed tray on Xvfb (with openbox)
//   lxqt    LXQt's panel with its StatusNotifier tray on Xvfb (with openbox)
//   sway    waybar's StatusNotifier tray on a headless sway (no minimise)
// MORROWTONE_TRAY_SCRIPT and MORROWTONE_TRAY_DIR name the host's fixture
// script and folder; the script's tray-stop and tray-start end and start
// the tray host alone.
#include "tests/support/program_home.h"
#include "tests/support/x11_session.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTest>

#include <memory>

using namespace morrowtone::test;

namespace {

constexpr int kReachMs = 2000;

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

QString env(const char *name) { return qEnvironmentVariable(name); }

// Every node of sway's tree (swaymsg -t get_tree), depth first.
void collectNodes(const QJsonObject &node, QList<QJsonObject> &nodes)
{
    nodes << node;
    for (const char *children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
            collectNodes(child.toObject(), nodes);
    }
}

} // namespace

class TestTrayHosts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        host_ = env("MORROWTONE_TRAY_HOST");
        script_ = env("MORROWTONE_TRAY_SCRIPT");
        dir_ = env("MORROWTONE_TRAY_DIR");
        QVERIFY2(!host_.isEmpty() && !script_.isEmpty() && !dir_.isEmpty(), "no tray host named");
        QVERIFY(home_.isValid());
        QFile address(dir_ + QStringLiteral("/address"));
        QVERIFY2(address.open(QIODevice::ReadOnly), "the host's bus is not there");
        busAddress_ = QString::fromUtf8(address.readLine()).trimmed();
        // This process asks the X server for the XEmbed tray; no
        // StatusNotifier host of another bus may answer instead.
        qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress_.toUtf8());
        bus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(busAddress_, QStringLiteral("tray-hosts")));
        QVERIFY(bus_->isConnected());
        if (host_ != u"sway")
            QVERIFY2(startWindowManager(windowManager_), "openbox did not start");
        QVERIFY(trayHost(QStringLiteral("tray-start")));
    }

    void cleanupTestCase()
    {
        if (program_)
            end(*program_);
        // The fixture's host stays as the next test file expects it.
        trayHost(QStringLiteral("tray-start"));
    }

    // A plain start shows the window; minimised (on sway, where nothing
    // minimises: a click on the icon) it goes into the tray; a click on the
    // icon brings it back.
    void plainStartIntoTrayAndBack()
    {
        program_ = start({});
        QVERIFY(started());
        QTRY_VERIFY2_WITH_TIMEOUT(windowShown(), qPrintable(state()), kReachMs);
        QTRY_VERIFY_WITH_TIMEOUT(iconAccepted(), 10000);

        if (host_ == u"sway") {
            QVERIFY(activate());
        } else {
            const quint64 window = mainWindow();
            QVERIFY(window);
            QVERIFY(xTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(window)}));
        }
        QTRY_VERIFY2_WITH_TIMEOUT(inTray(), qPrintable(state()), kReachMs);
        QTest::qWait(1000);
        QVERIFY2(inTray(), qPrintable(state()));

        QVERIFY(activate());
        QTRY_VERIFY2_WITH_TIMEOUT(windowShown(), qPrintable(state()), kReachMs);
        QVERIFY(iconAccepted());
        end(*program_);
    }

    // The start at login, ten times: the icon only, within 2 s, and still
    // so 3 s later.
    void hiddenStartsGoToTheTray()
    {
        for (int i = 0; i < 10; ++i) {
            program_ = start({QStringLiteral("--hidden")});
            QVERIFY(started());
            QTRY_VERIFY2_WITH_TIMEOUT(inTray(), qPrintable(QStringLiteral("start %1: %2").arg(i + 1).arg(state())),
                                      kReachMs);
            // Still reachable: in the tray, unless the host dropped the icon
            // and the window came back.
            QTest::qWait(3000);
            QVERIFY2(inTray() || windowReachable(), qPrintable(QStringLiteral("start %1: %2").arg(i + 1).arg(state())));
            // The window was never asked for: on X11 it has no window at all.
            QVERIFY(!windowEverMapped_);
            if (host_ != u"sway")
                QCOMPARE(mainWindow(), quint64(0));
            end(*program_);
        }
    }

    // The tray host comes 3 s after a start at login: meanwhile a reachable
    // window, then the tray. The host ends with the window in the tray: the
    // window comes back.
    void trayComesLaterAndGoes()
    {
        QVERIFY(trayHost(QStringLiteral("tray-stop")));
        program_ = start({QStringLiteral("--hidden")});
        QVERIFY(started());
        QTRY_VERIFY2_WITH_TIMEOUT(windowReachable(), qPrintable(state()), kReachMs);
        QTest::qWait(3000);
        QVERIFY2(windowReachable(), qPrintable(state()));
        QVERIFY(trayHost(QStringLiteral("tray-start")));
        QTRY_VERIFY2_WITH_TIMEOUT(inTray(), qPrintable(state()), kReachMs);

        QVERIFY(trayHost(QStringLiteral("tray-stop")));
        QTRY_VERIFY2_WITH_TIMEOUT(windowReachable(), qPrintable(state()), kReachMs);
        QTest::qWait(3000);
        QVERIFY2(windowReachable(), qPrintable(state()));
        QVERIFY(trayHost(QStringLiteral("tray-start")));
        end(*program_);
    }

    // The menu a StatusNotifier host shows: exported over D-Bus, its labels,
    // and the check mark of "Start at Login" as it stands each time it opens.
    void exportedMenu()
    {
        if (host_ == u"trayer")
            QSKIP("an XEmbed tray shows the program's own menu (test_tray_xvfb)");
        program_ = start({QStringLiteral("--hidden")});
        QVERIFY(started());
        QTRY_VERIFY2_WITH_TIMEOUT(inTray(), qPrintable(state()), kReachMs);
        const QString item = itemService();
        const QVariant menuPath = property(item, QStringLiteral("Menu"));
        QCOMPARE(menuPath.value<QDBusObjectPath>().path(), QStringLiteral("/MenuBar"));

        QList<int> ids;
        QList<int> checks;
        QCOMPARE(menuItems(item, ids, checks), (QStringList{"Restore", "Start at Login", "Exit"}));
        // "Start at Login", clicked in the host's menu twice: its check mark
        // follows each time the menu opens again.
        for (int round = 0; round < 2; ++round) {
            const int checked = checks.at(1);
            QVERIFY(checked == 0 || checked == 1);
            QVERIFY(call(item, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                         QStringLiteral("Event"),
                         {ids.at(1), QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u}));
            QTRY_VERIFY((menuItems(item, ids, checks), checks.value(1) == 1 - checked));
        }

        // A host that asks for the menu at a place gets it there (X11).
        if (host_ == u"lxqt") {
            QVERIFY(call(item, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"),
                         QStringLiteral("ContextMenu"), {300, 200}));
            QTRY_VERIFY_WITH_TIMEOUT(popupAt(QPoint(300, 200)), 5000);
        }
        end(*program_);
    }

private:
    std::unique_ptr<QProcess> start(const QStringList &arguments)
    {
        windowEverMapped_ = false;
        settings_ = home_.filePath(QStringLiteral("settings-%1.txt").arg(++starts_));
        ProgramSession session;
        session.busAddress = busAddress_;
        if (host_ == u"sway") {
            session.platform = QStringLiteral("wayland");
            session.waylandDisplay = dir_ + QStringLiteral("/runtime/wayland-1");
        } else {
            session.platform = QStringLiteral("xcb");
            session.display = env("DISPLAY");
        }
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(home_.environment(session));
        program->setProcessChannelMode(QProcess::ForwardedChannels);
        program->start(QStringLiteral(MORROWTONE_PROGRAM),
                       QStringList(arguments) << QStringLiteral("--settings") << settings_);
        return program;
    }

    // Up and running: the settings file that its start-up writes is there.
    // The 2 s count from here, not from a start slowed by a busy machine.
    bool started()
    {
        return QTest::qWaitFor(
                   [&] { return QFileInfo::exists(settings_) || program_->state() == QProcess::NotRunning; }, 30000)
            && program_->state() == QProcess::Running;
    }

    void end(QProcess &program) { endProgram(program); }

    bool trayHost(const QString &verb)
    {
        QStringList arguments{verb, dir_};
        if (host_ != u"sway")
            arguments << env("DISPLAY").mid(1);
        if (QProcess::execute(script_, arguments) != 0)
            return false;
        // trayer's panel is mapped; its tray selection follows. (Once trayer
        // has ended, its windows and selection are gone.)
        if (host_ == u"trayer" && verb == u"tray-start")
            return QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10000);
        return true;
    }

    qint64 pid() const { return program_ ? program_->processId() : 0; }

    // The program's main window on X11 (named Morrowtone), 0 when none.
    quint64 mainWindow() const
    {
        const auto out = xTool(QStringLiteral("xdotool"),
                               {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                                QString::number(pid()), QStringLiteral("--name"), QStringLiteral("^Morrowtone$")});
        return out.value_or(QString()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0).toULongLong();
    }

    static QString mapState(quint64 window)
    {
        const auto out = xTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
        const auto match = QRegularExpression(QStringLiteral("Map State: (\\w+)")).match(out.value_or(QString()));
        return match.hasMatch() ? match.captured(1) : QString();
    }

    // The program's window in sway's tree, when it is there.
    std::optional<QJsonObject> swayWindow() const
    {
        QProcess swaymsg;
        swaymsg.start(QStringLiteral("swaymsg"),
                      {QStringLiteral("-s"), dir_ + QStringLiteral("/runtime/sway-ipc.sock"), QStringLiteral("-r"),
                       QStringLiteral("-t"), QStringLiteral("get_tree")});
        if (!swaymsg.waitForFinished(10000))
            return std::nullopt;
        QList<QJsonObject> nodes;
        collectNodes(QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object(), nodes);
        for (const QJsonObject &node : nodes) {
            if (node.value(QStringLiteral("pid")).toInteger() == pid())
                return node;
        }
        return std::nullopt;
    }

    // Shown: mapped and not minimised.
    bool windowShown()
    {
        bool shown = false;
        if (host_ == u"sway") {
            shown = swayWindow().has_value();
        } else {
            const quint64 window = mainWindow();
            shown = window && mapState(window) == u"IsViewable" && wmState(window) == u"Normal";
        }
        windowEverMapped_ = windowEverMapped_ || shown;
        return shown;
    }

    // Shown, or minimised and in the task bar (the window manager's list).
    bool windowReachable()
    {
        if (windowShown())
            return true;
        if (host_ == u"sway")
            return false;
        const quint64 window = mainWindow();
        return window && wmState(window) == u"Iconic" && listedWindows().contains(window);
    }

    QVariant property(const QString &service, const QString &name,
                      const QString &path = QStringLiteral("/StatusNotifierItem"),
                      const QString &interface = QStringLiteral("org.kde.StatusNotifierItem")) const
    {
        QDBusMessage get = QDBusMessage::createMethodCall(
            service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << interface << name;
        const QDBusMessage reply = bus_->call(get, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }

    std::optional<QVariantList> callReply(const QString &service, const QString &path, const QString &interface,
                                          const QString &method, const QVariantList &arguments) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        const QDBusMessage reply = bus_->call(message, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage)
            return std::nullopt;
        return reply.arguments();
    }

    bool call(const QString &service, const QString &path, const QString &interface, const QString &method,
              const QVariantList &arguments) const
    {
        return callReply(service, path, interface, method, arguments).has_value();
    }

    // The bus name of the program's StatusNotifier item, as the watcher
    // lists it; empty when the watcher does not list it.
    QString itemService() const
    {
        const QStringList items = property(kWatcher, QStringLiteral("RegisteredStatusNotifierItems"),
                                           QStringLiteral("/StatusNotifierWatcher"), kWatcher)
                                      .toStringList();
        for (const QString &item : items) {
            const QString service = item.section(QLatin1Char('/'), 0, 0);
            const auto reply = callReply(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"), {service});
            if (reply && !reply->isEmpty() && reply->constFirst().toLongLong() == pid())
                return service;
        }
        return {};
    }

    // The program's XEmbed icon: a small window of its own, embedded by the
    // tray (mapped, and not a child of the root window).
    quint64 embeddedIcon() const
    {
        const auto out
            = xTool(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--pid"), QString::number(pid()), QStringLiteral("--name"), QStringLiteral(".*")});
        for (const QString &id : out.value_or(QString()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString info = xTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).value_or(QString());
            const auto width = QRegularExpression(QStringLiteral("Width: (\\d+)")).match(info);
            if (!width.hasMatch() || width.captured(1).toInt() > 64 || !info.contains(QStringLiteral("IsViewable")))
                continue;
            const QString tree = xTool(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), id})
                                     .value_or(QString());
            if (!tree.contains(QStringLiteral("(the root window)")))
                return id.toULongLong();
            const auto parent
                = QRegularExpression(QStringLiteral("Parent window id: (\\S+) \\(the root window\\)")).match(tree);
            if (!parent.hasMatch())
                return id.toULongLong();
        }
        return 0;
    }

    bool iconAccepted() const { return host_ == u"trayer" ? embeddedIcon() != 0 : !itemService().isEmpty(); }

    bool inTray()
    {
        if (!iconAccepted())
            return false;
        if (host_ == u"sway")
            return !windowShown();
        const quint64 window = mainWindow();
        return !window || mapState(window) != u"IsViewable";
    }

    // What a failure reports: the window's state and the icon's.
    QString state()
    {
        QString window = QStringLiteral("no window");
        if (host_ == u"sway") {
            if (swayWindow())
                window = QStringLiteral("window in sway's tree");
        } else if (const quint64 id = mainWindow()) {
            window = QStringLiteral("window %1 %2").arg(mapState(id), wmState(id));
        }
        return window + (iconAccepted() ? QStringLiteral(", icon held") : QStringLiteral(", no icon held"));
    }

    // A left click on the icon.
    bool activate() const
    {
        if (host_ == u"trayer") {
            const quint64 icon = embeddedIcon();
            return icon
                && xTool(QStringLiteral("xdotool"),
                         {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(icon),
                          QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("sleep"), QStringLiteral("0.1"),
                          QStringLiteral("click"), QStringLiteral("1")});
        }
        const QString item = itemService();
        return !item.isEmpty()
            && call(item, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"),
                    QStringLiteral("Activate"), {0, 0});
    }

    // The labels of the exported menu's items, their ids and check marks
    // (toggle-state), as GetLayout gives them after AboutToShow, as a host
    // opening the menu reads them.
    QStringList menuItems(const QString &item, QList<int> &ids, QList<int> &checks) const
    {
        ids.clear();
        checks.clear();
        call(item, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("AboutToShow"),
             {0});
        const auto layout = callReply(item, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                                      QStringLiteral("GetLayout"), {0, -1, QStringList()});
        if (!layout || layout->size() < 2)
            return {};
        // (ia{sv}av): the root, whose children are the items.
        const QDBusArgument root = layout->at(1).value<QDBusArgument>();
        QStringList labels;
        root.beginStructure();
        int id = 0;
        QVariantMap properties;
        root >> id >> properties;
        root.beginArray();
        while (!root.atEnd()) {
            QDBusVariant child;
            root >> child;
            const QDBusArgument entry = child.variant().value<QDBusArgument>();
            entry.beginStructure();
            int childId = 0;
            QVariantMap childProperties;
            entry >> childId >> childProperties;
            entry.endStructure();
            if (childProperties.value(QStringLiteral("type")).toString() == u"separator")
                continue;
            labels << childProperties.value(QStringLiteral("label")).toString();
            ids << childId;
            checks << childProperties.value(QStringLiteral("toggle-state"), -1).toInt();
        }
        root.endArray();
        root.endStructure();
        return labels;
    }

    // A window of the program (the menu) mapped with its corner at the point.
    bool popupAt(const QPoint &corner) const
    {
        const auto out
            = xTool(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--pid"), QString::number(pid()), QStringLiteral("--name"), QStringLiteral(".*")});
        for (const QString &id : out.value_or(QString()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString info = xTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).value_or(QString());
            if (info.contains(QStringLiteral("Absolute upper-left X:  %1\n").arg(corner.x()))
                && info.contains(QStringLiteral("Absolute upper-left Y:  %1\n").arg(corner.y())))
                return true;
        }
        return false;
    }

    QString host_, script_, dir_, busAddress_;
    std::unique_ptr<QDBusConnection> bus_;
    XHelper windowManager_;
    ProgramHome home_;
    std::unique_ptr<QProcess> program_;
    QString settings_;
    int starts_ = 0;
    bool windowEverMapped_ = false;
};

QTEST_MAIN(TestTrayHosts)
#include "test_tray_hosts.moc"
