// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself with a real tray host, as at a login: the program is
// always reachable (a shown window, an icon the host holds, or a minimised
// window in the task bar) after its start and every change, on each kind of
// tray, checked at every sample. The host is named by MORROWTONE_TRAY_HOST:
//   trayer  an XEmbed tray on Xvfb (with openbox)
//   lxqt    LXQt's panel with both its trays, StatusNotifier and XEmbed,
//           on Xvfb (with openbox)
//   sway    waybar's StatusNotifier tray on a headless sway (no minimise)
//   gnome   GNOME Shell headless with its AppIndicator extension (a
//           StatusNotifier tray; a minimise the program is not told of)
// MORROWTONE_TRAY_SCRIPT and MORROWTONE_TRAY_DIR name the host's fixture
// script and folder; the script's tray-stop and tray-start end and start
// the tray host alone. MORROWTONE_TRAY_STARTS sets how many starts at login
// hiddenStartsGoToTheTray (10; each one's time into the tray is logged) and
// hiddenStartAsThePanelEnds (24) make.
#include "tests/support/program_home.h"
#include "tests/support/x11_session.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace morrowtone::test;

namespace {

// A window or the tray, from the moment the program is up (or a tray host
// is ready, or gone). The program's own steps take a few tens of
// milliseconds; the rest is the machine's, and this test's own look at the
// windows (a few X tools or bus calls each time). Measured into the tray,
// 50 starts at login on each host with both cores kept busy: at most 1.9 s
// (trayer), 0.4 s (LXQt), 0.1 s (sway), 1.7 s (GNOME Shell), medians
// 0.6, 0.2, 0.03, 0.3 s.
constexpr int kReachMs = 5000;
// The program's check that the tray host took its icon.
constexpr int kAcceptanceMs = 2000;
// Between two samples of the program's state.
constexpr int kSampleMs = 100;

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

// Some client owns the XEmbed tray's selection of the default screen, as
// the X server says now.
bool xembedTrayOwned()
{
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    bool owned = false;
    if (!xcb_connection_has_error(connection)) {
        const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, name.size(), name.constData()), nullptr);
        if (atom) {
            xcb_get_selection_owner_reply_t *owner
                = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
            owned = owner && owner->owner != XCB_WINDOW_NONE;
            std::free(owner);
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return owned;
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
        if (x11())
            QVERIFY2(startWindowManager(windowManager_), "openbox did not start");
        QVERIFY(trayHost(QStringLiteral("tray-start")));
    }

    // A test that failed leaves its program running: the next starts clean.
    void cleanup()
    {
        if (program_)
            end(*program_);
    }

    void cleanupTestCase()
    {
        if (program_)
            end(*program_);
        // The fixture's host stays as the next test file expects it.
        trayHost(QStringLiteral("tray-start"));
    }

    // A plain start shows the window, and a click on the icon puts it into
    // the tray and brings it back. Minimised on X11, it goes into the tray;
    // minimised by GNOME Shell, which does not tell the program, it stays a
    // minimised window; either way a click brings it back.
    void plainStartIntoTrayAndBack()
    {
        program_ = start({});
        QVERIFY(started());
        QTRY_VERIFY2_WITH_TIMEOUT(windowShown(), qPrintable(state()), kReachMs);
        QTRY_VERIFY_WITH_TIMEOUT(iconAccepted(), 10000);
        if (gnome())
            QVERIFY(gnomeWindows(QStringLiteral("Focus")));
        QTRY_VERIFY2_WITH_TIMEOUT(windowActive(), qPrintable(state()), kReachMs);

        QVERIFY(activate());
        QTRY_VERIFY2_WITH_TIMEOUT(inTray(), qPrintable(state()), kReachMs);
        QVERIFY2(staysInTray(1000), qPrintable(state()));
        QVERIFY(activate());
        QTRY_VERIFY2_WITH_TIMEOUT(windowShown() && windowActiveWhereGiven(), qPrintable(state()), kReachMs);

        if (x11()) {
            QVERIFY(
                xTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(mainWindow())}));
            QTRY_VERIFY2_WITH_TIMEOUT(inTray(), qPrintable(state()), kReachMs);
            QVERIFY2(staysInTray(kAcceptanceMs + 500), qPrintable(state()));
            QVERIFY(activate());
            QTRY_VERIFY2_WITH_TIMEOUT(windowShown() && windowActive(), qPrintable(state()), kReachMs);
        } else if (gnome()) {
            QVERIFY(gnomeWindows(QStringLiteral("Minimize")));
            QTRY_VERIFY2_WITH_TIMEOUT(!windowShown(), qPrintable(state()), kReachMs);
            QVERIFY2(staysReachable(kAcceptanceMs + 500), qPrintable(state()));
            QVERIFY(activate());
            QTRY_VERIFY2_WITH_TIMEOUT(windowShown(), qPrintable(state()), kReachMs);
        }
        QVERIFY(iconAccepted());
        end(*program_);
    }

    // A click on the icon of a window that is shown but not the active one
    // brings it in front, with one click: on X11 one behind another window;
    // on sway one left on another workspace, out of sight, as a Wayland
    // compositor that minimises a window without telling it leaves it; on
    // GNOME Shell one behind another program's window.
    void clickBringsBackAWindowNotActive()
    {
        program_ = start({});
        QVERIFY(started());
        QTRY_VERIFY2_WITH_TIMEOUT(windowShown() && windowActiveWhereGiven(), qPrintable(state()), kReachMs);
        QTRY_VERIFY_WITH_TIMEOUT(iconAccepted(), 10000);
        QWidget other;
        std::unique_ptr<QProcess> otherProgram;
        if (gnome()) {
            // Another program's window, given the focus as a click on it
            // would (whether the shell focuses a window it maps depends on
            // its timing).
            otherProgram = start({});
            QVERIFY(otherProgram->waitForStarted(30000));
            const qint64 otherPid = otherProgram->processId();
            QTRY_VERIFY_WITH_TIMEOUT(gnomeWindowOf(otherPid).has_value(), kReachMs);
            QVERIFY(gnomeWindows(QStringLiteral("Focus"), otherPid));
        } else if (host_ == u"sway") {
            QVERIFY(sway({QStringLiteral("workspace"), QStringLiteral("2")}));
        } else {
            other.setWindowTitle(QStringLiteral("another window"));
            other.resize(300, 200);
            other.show();
            QVERIFY(QTest::qWaitForWindowExposed(&other));
            QVERIFY(
                xTool(QStringLiteral("xdotool"),
                      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(other.winId())}));
        }
        QTRY_VERIFY2_WITH_TIMEOUT(!windowActive(), qPrintable(state()), kReachMs);
        // A user's click comes long after the focus moved; the test's comes
        // at once, and the program may not have read yet that its window
        // lost the focus (it would put the window into the tray).
        QVERIFY(programCaughtUp());

        QVERIFY(activate());
        QTRY_VERIFY2_WITH_TIMEOUT(windowShown() && windowActiveWhereGiven(), qPrintable(state()), kReachMs);
        QTest::qWait(500); // and it stays so
        QVERIFY2(windowShown() && windowActiveWhereGiven(), qPrintable(state()));
        if (host_ == u"sway")
            QVERIFY(sway({QStringLiteral("workspace"), QStringLiteral("1")}));
        if (otherProgram)
            end(*otherProgram);
        end(*program_);
    }

    // The start at login, ten times: the icon only, and still so 3 s
    // later; no window is ever mapped.
    void hiddenStartsGoToTheTray()
    {
        const int starts = startsOr(10);
        for (int i = 0; i < starts; ++i) {
            program_ = start({QStringLiteral("--hidden")});
            QVERIFY(started());
            QElapsedTimer inTrayAfter;
            inTrayAfter.start();
            QTRY_VERIFY2_WITH_TIMEOUT(inTray(), qPrintable(QStringLiteral("start %1: %2").arg(i + 1).arg(state())),
                                      kReachMs);
            qInfo("start %d: in the tray %lld ms after the program was up", i + 1, inTrayAfter.elapsed());
            // Still reachable at every sample: in the tray, unless the host
            // dropped the icon and the window came back.
            QVERIFY2(staysReachable(3000), qPrintable(QStringLiteral("start %1: %2").arg(i + 1).arg(state())));
            // The window was never asked for: on X11 it has no window at all.
            QVERIFY2(!windowEverMapped_, qPrintable(QStringLiteral("start %1").arg(i + 1)));
            if (x11())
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
        QVERIFY2(staysReachable(3000), qPrintable(state()));
        QVERIFY(trayHost(QStringLiteral("tray-start")));
        QTRY_VERIFY2_WITH_TIMEOUT(inTray(), qPrintable(state()), kReachMs);

        QVERIFY(trayHost(QStringLiteral("tray-stop")));
        QTRY_VERIFY2_WITH_TIMEOUT(windowReachable(), qPrintable(state()), kReachMs);
        QVERIFY2(staysReachable(3000), qPrintable(state()));
        QVERIFY(trayHost(QStringLiteral("tray-start")));
        end(*program_);
    }

    // LXQt's panel ends (as when it restarts at login) at some moment of a
    // start at login, at moments spread across the program's start: the
    // program is never left without a window and without an icon the host
    // holds, neither while the panel is gone nor once it is back.
    void hiddenStartAsThePanelEnds()
    {
        if (host_ != u"lxqt")
            QSKIP("LXQt's panel, with both its trays");
        // The program's start takes a few hundred milliseconds up to its
        // first look at the trays; the panel's end, as long again.
        constexpr int kSpreadMs = 480;
        const int rounds = startsOr(24);
        for (int i = 0; i < rounds; ++i) {
            const int delay = i * kSpreadMs / rounds;
            const QString round = QStringLiteral("panel ended %1 ms into the start: ").arg(delay);
            program_ = start({QStringLiteral("--hidden")});
            QTest::qWait(delay);
            QVERIFY(trayHost(QStringLiteral("tray-stop")));
            QVERIFY2(started(), qPrintable(round + ended()));
            QTRY_VERIFY2_WITH_TIMEOUT(windowReachable(), qPrintable(round + state()), kAcceptanceMs + kReachMs);
            QVERIFY2(staysReachable(1000), qPrintable(round + state()));
            QVERIFY(trayHost(QStringLiteral("tray-start")));
            QTRY_VERIFY2_WITH_TIMEOUT(inTray() || windowReachable(), qPrintable(round + state()), kReachMs);
            QVERIFY2(staysReachable(kAcceptanceMs + 500), qPrintable(round + state()));
            end(*program_);
        }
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

        // A host that asks for the menu (ContextMenu, at whatever place it
        // names) gets it at the pointer, where the right click was (X11).
        if (host_ == u"lxqt") {
            QVERIFY(xTool(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("200")}));
            QVERIFY(call(item, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"),
                         QStringLiteral("ContextMenu"), {20, 700}));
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
        } else if (gnome()) {
            session.platform = QStringLiteral("wayland");
            session.waylandDisplay = dir_ + QStringLiteral("/runtime/wayland-gs");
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
        // (QProcess may not have seen its start yet when the test was busy.)
        return program_->waitForStarted(30000)
            && QTest::qWaitFor(
                   [&] { return QFileInfo::exists(settings_) || program_->state() == QProcess::NotRunning; }, 30000)
            && program_->state() == QProcess::Running;
    }

    void end(QProcess &program) { endProgram(program); }

    // How the program ended, when it did.
    QString ended() const
    {
        if (program_->state() != QProcess::NotRunning)
            return QStringLiteral("the program did not start in 30 s");
        return QStringLiteral("the program ended: %1 %2")
            .arg(program_->exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed, signal")
                                                               : QStringLiteral("exit status"))
            .arg(program_->exitCode());
    }

    bool trayHost(const QString &verb)
    {
        QStringList arguments{verb, dir_};
        if (x11())
            arguments << env("DISPLAY").mid(1);
        if (QProcess::execute(script_, arguments) != 0)
            return false;
        // The panel is mapped; its XEmbed tray's selection follows. (Once
        // the host has ended, its windows and selection are gone.)
        if (x11() && verb == u"tray-start")
            return QTest::qWaitFor(xembedTrayOwned, 10000);
        return true;
    }

    qint64 pid() const { return program_ ? program_->processId() : 0; }

    bool x11() const { return host_ == u"trayer" || host_ == u"lxqt"; }
    bool gnome() const { return host_ == u"gnome"; }

    // The program's window as GNOME Shell has it (through the tests' own
    // extension), when there is one.
    std::optional<QJsonObject> gnomeWindow() const { return gnomeWindowOf(pid()); }
    std::optional<QJsonObject> gnomeWindowOf(qint64 processId) const
    {
        const auto reply = callReply(QStringLiteral("org.example.MorrowtoneTestWindows"),
                                     QStringLiteral("/org/example/MorrowtoneTestWindows"),
                                     QStringLiteral("org.example.MorrowtoneTestWindows"), QStringLiteral("List"), {});
        if (!reply || reply->isEmpty())
            return std::nullopt;
        for (const QJsonValue &window : QJsonDocument::fromJson(reply->constFirst().toString().toUtf8()).array()) {
            if (window.toObject().value(QStringLiteral("pid")).toInteger() == processId)
                return window.toObject();
        }
        return std::nullopt;
    }

    // Has GNOME Shell minimise or focus the program's window (or another
    // process's).
    bool gnomeWindows(const QString &method, qint64 processId = 0) const
    {
        return call(QStringLiteral("org.example.MorrowtoneTestWindows"),
                    QStringLiteral("/org/example/MorrowtoneTestWindows"),
                    QStringLiteral("org.example.MorrowtoneTestWindows"), method, {uint(processId ? processId : pid())});
    }

    static int startsOr(int count)
    {
        return qEnvironmentVariableIsSet("MORROWTONE_TRAY_STARTS")
            ? qEnvironmentVariableIntValue("MORROWTONE_TRAY_STARTS")
            : count;
    }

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

    // Mapped (on sway: in its tree); noted, so that a window mapped even for
    // a moment between two samples of a start at login is seen at the next.
    bool windowMapped()
    {
        bool mapped = false;
        if (host_ == u"sway") {
            mapped = swayWindow().has_value();
        } else if (gnome()) {
            mapped = gnomeWindow().has_value();
        } else {
            const quint64 window = mainWindow();
            mapped = window && mapState(window) == u"IsViewable";
        }
        windowEverMapped_ = windowEverMapped_ || mapped;
        return mapped;
    }

    // Shown: mapped and not minimised.
    bool windowShown()
    {
        if (!windowMapped())
            return false;
        if (gnome())
            return !gnomeWindow().value_or(QJsonObject()).value(QStringLiteral("minimized")).toBool(true);
        return host_ == u"sway" || wmState(mainWindow()) == u"Normal";
    }

    // The window has the keyboard: the window manager's active window,
    // sway's focused one on a visible workspace, GNOME Shell's focused one.
    bool windowActive()
    {
        if (gnome())
            return gnomeWindow().value_or(QJsonObject()).value(QStringLiteral("focused")).toBool();
        if (host_ == u"sway") {
            const auto node = swayWindow();
            return node && node->value(QStringLiteral("focused")).toBool()
                && node->value(QStringLiteral("visible")).toBool();
        }
        const quint64 window = mainWindow();
        return window
            && xTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).value_or(QString()).trimmed()
            == QString::number(window);
    }

    // Active, where the compositor gives the focus to a window the program
    // maps (the headless GNOME Shell, which no one has touched, gives it to
    // none).
    bool windowActiveWhereGiven() { return gnome() || windowActive(); }

    // Shown, or minimised and in the task bar (the window manager's list;
    // GNOME Shell's overview and window switcher).
    bool windowReachable()
    {
        if (windowShown())
            return true;
        if (gnome())
            return windowMapped();
        if (host_ == u"sway")
            return false;
        const quint64 window = mainWindow();
        return window && wmState(window) == u"Iconic" && listedWindows().contains(window);
    }

    // Reachable at every sample for `ms`: in the tray, or a window.
    bool staysReachable(int ms)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        do {
            if (!inTray() && !windowReachable())
                return false;
            QTest::qWait(kSampleMs);
        } while (elapsed.elapsed() < ms);
        return true;
    }

    // In the tray at every sample for `ms`.
    bool staysInTray(int ms)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        do {
            if (!inTray())
                return false;
            QTest::qWait(kSampleMs);
        } while (elapsed.elapsed() < ms);
        return true;
    }

    bool sway(const QStringList &command) const
    {
        return QProcess::execute(QStringLiteral("swaymsg"),
                                 QStringList{QStringLiteral("-s"), dir_ + QStringLiteral("/runtime/sway-ipc.sock")}
                                     + command)
            == 0;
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
            // "SERVICE", "SERVICE/PATH", or GNOME Shell's "SERVICE@/PATH".
            QString service = item.section(QLatin1Char('/'), 0, 0);
            if (service.endsWith(QLatin1Char('@')))
                service.chop(1);
            const auto reply = callReply(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"), {service});
            if (reply && !reply->isEmpty() && reply->constFirst().toLongLong() == pid())
                return service;
        }
        return {};
    }

    // The program's windows that are mapped and viewable, as X ids.
    QStringList visibleWindows() const
    {
        return xTool(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(pid()), QStringLiteral("--name"), QStringLiteral(".*")})
            .value_or(QString())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The program's XEmbed icon: a window of its own that the tray embedded
    // (viewable, and not a child of the root window, as the program's other
    // windows are, or of the window manager's frame, as its main window is).
    quint64 embeddedIcon() const
    {
        const QString main = QString::number(mainWindow());
        for (const QString &id : visibleWindows()) {
            if (id == main)
                continue;
            const QString tree = xTool(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), id})
                                     .value_or(QString());
            const auto parent = QRegularExpression(QStringLiteral("Parent window id: (\\S+)")).match(tree);
            const auto root = QRegularExpression(QStringLiteral("Root window id: (\\S+)")).match(tree);
            if (parent.hasMatch() && root.hasMatch() && parent.captured(1) != root.captured(1))
                return id.toULongLong();
        }
        return 0;
    }

    // The host holds the program's icon: its StatusNotifier item, or its
    // XEmbed icon (LXQt's panel has both trays, and Qt makes an XEmbed icon
    // when its item would find no StatusNotifier host at that moment).
    bool iconAccepted() const
    {
        if (host_ == u"trayer")
            return embeddedIcon() != 0;
        return !itemService().isEmpty() || (host_ == u"lxqt" && embeddedIcon() != 0);
    }

    bool inTray() { return iconAccepted() && !windowMapped(); }

    // What a failure reports: the window's state and the icon's.
    QString state()
    {
        QString window = QStringLiteral("no window");
        if (host_ == u"sway") {
            if (swayWindow())
                window = QStringLiteral("window in sway's tree");
        } else if (gnome()) {
            if (const auto shown = gnomeWindow())
                window = QStringLiteral("window %1")
                             .arg(QString::fromUtf8(QJsonDocument(*shown).toJson(QJsonDocument::Compact)));
        } else if (const quint64 id = mainWindow()) {
            window = QStringLiteral("window %1 %2").arg(mapState(id), wmState(id));
        }
        return window + (iconAccepted() ? QStringLiteral(", icon held") : QStringLiteral(", no icon held"));
    }

    // A left click on the icon.
    // The program has taken in what its window system told it before now:
    // it answers on the bus after going round its event loop, twice. (On an
    // X tray the click comes over the same X connection as the focus
    // change, in order.)
    bool programCaughtUp() const
    {
        if (host_ == u"trayer")
            return true;
        const QString item = itemService();
        for (int i = 0; i < 2; ++i) {
            if (item.isEmpty()
                || !call(item, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties"),
                         QStringLiteral("Get"),
                         {QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Status")}))
                return false;
        }
        return true;
    }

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
        for (const QString &id : visibleWindows()) {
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
