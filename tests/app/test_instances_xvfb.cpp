// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per settings file, with the real program under Xvfb and
// a window manager: a second start shows the first copy's window and ends
// with 0; after the first copy is killed (-9) the next start runs; another
// settings file is another copy. A launch with the launcher's startup id (a
// second start, or the desktop's Activate over D-Bus) ends the startup
// sequence and makes the running copy's window the active one, wherever the
// window was; the D-Bus service file starts the program when none runs, and
// the program answers only its own user on the bus.
#include "tests/support/program_home.h"
#include "tests/support/service_bus.h"
#include "tests/support/x11_session.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTest>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <memory>

using namespace morrowtone::test;

namespace {

const QString kAppId = QStringLiteral(MORROWTONE_APP_ID);

// The startup notification messages sent to the root window (each in
// 20-byte pieces: _NET_STARTUP_INFO_BEGIN, then _NET_STARTUP_INFO, up to its
// NUL), read on an X connection of the test's own, as a launcher reads them.
class StartupMessages {
public:
    StartupMessages()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        begin_ = atom("_NET_STARTUP_INFO_BEGIN");
        more_ = atom("_NET_STARTUP_INFO");
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~StartupMessages() { xcb_disconnect(connection_); }
    StartupMessages(const StartupMessages &) = delete;
    StartupMessages &operator=(const StartupMessages &) = delete;

    bool isValid() const { return root_ != 0; }

    // The messages received whole so far.
    QStringList messages()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
            handle(event);
        return messages_;
    }

    // The X server's time now, taken as a launcher takes it from the
    // user's click: from a property change of its own.
    quint32 serverTime()
    {
        time_ = 0;
        xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
        xcb_flush(connection_);
        while (time_ == 0) {
            xcb_generic_event_t *event = xcb_wait_for_event(connection_);
            if (!event)
                break;
            handle(event);
        }
        return time_;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(qstrlen(name)), name), nullptr),
            &std::free);
        return reply ? reply->atom : 0;
    }

    void handle(xcb_generic_event_t *event)
    {
        const int type = event->response_type & 0x7f;
        if (type == XCB_CLIENT_MESSAGE) {
            const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
            if (message->format == 8 && (message->type == begin_ || message->type == more_)) {
                QByteArray &text = partial_[message->window];
                if (message->type == begin_)
                    text.clear();
                const char *data = reinterpret_cast<const char *>(message->data.data8);
                const qsizetype length = qstrnlen(data, 20);
                text.append(data, length);
                if (length < 20) {
                    messages_ << QString::fromUtf8(text);
                    text.clear();
                }
            }
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (change->window == window_)
                time_ = change->time;
        }
        std::free(event);
    }

    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_window_t window_ = 0;
    xcb_atom_t begin_ = 0;
    xcb_atom_t more_ = 0;
    QHash<xcb_window_t, QByteArray> partial_;
    QStringList messages_;
    quint32 time_ = 0;
};

// The window the window manager has made the active one.
quint64 activeWindow()
{
    const auto out = xTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    const auto match
        = QRegularExpression(QStringLiteral("window id # (0x[0-9a-fA-F]+)")).match(out.value_or(QString()));
    return match.hasMatch() ? match.captured(1).toULongLong(nullptr, 16) : 0;
}

// Every window of a process, mapped or not.
QList<quint64> windowsOf(qint64 pid)
{
    const auto out = xTool(QStringLiteral("xdotool"),
                           {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                            QString::number(pid), QStringLiteral("--name"), QStringLiteral(".*")});
    QList<quint64> windows;
    for (const QString &line : out.value_or(QString()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        windows << line.toULongLong();
    return windows;
}

bool isViewable(quint64 window)
{
    return xTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)})
        .value_or(QString())
        .contains(QStringLiteral("Map State: IsViewable"));
}

// The top-level window of a running copy (named Morrowtone, with its pid).
quint64 windowOf(qint64 pid)
{
    const auto out = xTool(QStringLiteral("xdotool"),
                           {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                            QString::number(pid), QStringLiteral("--name"), QStringLiteral("^Morrowtone$")});
    return out.value_or(QString()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0).toULongLong();
}

quint64 windowOf(const QProcess &program) { return windowOf(program.processId()); }

} // namespace

class TestInstancesXvfb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(startWindowManager(windowManager_), "openbox did not start");
        QVERIFY(home_.isValid());
        QVERIFY(startup_.isValid());
        // A session bus that starts the program from its service file, as
        // the installed one does.
        QFile service(QStringLiteral(MORROWTONE_SERVICE_TEMPLATE));
        QVERIFY(service.open(QIODevice::ReadOnly));
        QByteArray text = service.readAll();
        text.replace("@MORROWTONE_APP_ID@", kAppId.toUtf8()).replace("@MORROWTONE_PROGRAM_PATH@", MORROWTONE_PROGRAM);
        QVERIFY(bus_.start(home_.environment(session())));
        QFile installed(bus_.servicesFolder() + QStringLiteral("/") + kAppId + QStringLiteral(".service"));
        QVERIFY(installed.open(QIODevice::WriteOnly));
        installed.write(text);
    }

    void secondStartShowsTheFirst()
    {
        const QString settings = home_.filePath(QStringLiteral("alarms.txt"));
        auto first = start({QStringLiteral("--hidden"), QStringLiteral("--settings"), settings});
        // Up and running: its settings written, its window minimised.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(settings), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(windowOf(*first) != 0, 20000);
        const quint64 window = windowOf(*first);
        QTRY_COMPARE_WITH_TIMEOUT(wmState(window), QStringLiteral("Iconic"), 10000);
        // The desktop entry's StartupWMClass names this class.
        QVERIFY2(wmClass(window).endsWith(QStringLiteral("\"morrowtone\", \"morrowtone\"")),
                 qPrintable(wmClass(window)));

        auto second = start({QStringLiteral("--settings"), settings});
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(wmState(window), QStringLiteral("Normal"), 10000);
        QCOMPARE(first->state(), QProcess::Running);

        // Killed outright, the first copy leaves its lock file and socket
        // behind; the next start runs all the same.
        ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
        QVERIFY(first->waitForFinished(10000));
        auto third = start({QStringLiteral("--settings"), settings});
        QTRY_VERIFY_WITH_TIMEOUT(windowOf(*third) != 0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(*third)), QStringLiteral("Normal"), 10000);

        // Another settings file: another copy.
        const QString otherSettings = home_.filePath(QStringLiteral("other.txt"));
        auto fourth = start({QStringLiteral("--settings"), otherSettings});
        QTRY_VERIFY_WITH_TIMEOUT(windowOf(*fourth) != 0, 20000);
        QCOMPARE(third->state(), QProcess::Running);

        for (QProcess *program : {third.get(), fourth.get()}) {
            program->terminate();
            QVERIFY(program->waitForFinished(20000));
            QCOMPARE(program->exitStatus(), QProcess::NormalExit);
            QCOMPARE(program->exitCode(), 0);
        }
    }

    // A launch with the launcher's startup id, while the first copy's
    // window is shown, minimised or in the tray, and another window has
    // the focus: the startup sequence ends within 1 s of the hand-over, and
    // the first copy's window becomes the active one.
    void launchBringsTheWindowForward_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("overTheBus");
        QTest::newRow("second start, shown") << "shown" << false;
        QTest::newRow("second start, minimised") << "minimised" << false;
        QTest::newRow("second start, in the tray") << "in the tray" << false;
        QTest::newRow("D-Bus Activate, minimised") << "minimised" << true;
    }
    void launchBringsTheWindowForward()
    {
        QFETCH(QString, where);
        QFETCH(bool, overTheBus);
        XHelper tray;
        if (where == u"in the tray")
            QVERIFY2(startTray(tray, [] { return QSystemTrayIcon::isSystemTrayAvailable(); }), "trayer did not start");
        const QString settings = home_.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".txt"));
        QStringList arguments = {QStringLiteral("--settings"), settings};
        if (where != u"shown")
            arguments << QStringLiteral("--hidden");
        auto first = start(arguments);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(settings), 20000);
        if (where == u"in the tray") {
            // Its icon in the tray, and no window of its own mapped.
            const auto iconShown = [&] {
                const QList<quint64> windows = windowsOf(first->processId());
                return std::any_of(windows.cbegin(), windows.cend(), isViewable);
            };
            QTRY_VERIFY_WITH_TIMEOUT(iconShown(), 10000);
            QVERIFY(windowOf(*first) == 0 || !isViewable(windowOf(*first)));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(windowOf(*first) != 0, 20000);
            QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(*first)),
                                      where == u"shown" ? QStringLiteral("Normal") : QStringLiteral("Iconic"), 10000);
        }
        // The user works in another window, then clicks a launcher.
        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.resize(200, 200);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other, 10000));
        QVERIFY(xTool(QStringLiteral("xdotool"),
                      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(other.winId())}));
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), other.winId(), 10000);
        QVERIFY(xTool(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(other.winId()),
                       QStringLiteral("50"), QStringLiteral("50"), QStringLiteral("click"), QStringLiteral("1")}));
        static int launches = 0;
        const QString id
            = QStringLiteral("launcher/morrowtone/%1-0-test_TIME%2").arg(++launches).arg(startup_.serverTime());

        if (overTheBus) {
            const auto [status, output]
                = bus_.gdbus({QStringLiteral("call"), QStringLiteral("--dest"), kAppId, QStringLiteral("--object-path"),
                              QStringLiteral("/") + QString(kAppId).replace(QLatin1Char('.'), QLatin1Char('/')),
                              QStringLiteral("--method"), QStringLiteral("org.freedesktop.Application.Activate"),
                              QStringLiteral("{'desktop-startup-id': <'%1'>}").arg(id)});
            QVERIFY2(status == 0, qPrintable(output));
        } else {
            auto second = start({QStringLiteral("--settings"), settings}, id);
            QVERIFY(second->waitForFinished(20000));
            QCOMPARE(second->exitCode(), 0);
        }
        QElapsedTimer sinceHandOver;
        sinceHandOver.start();
        const QString remove = QStringLiteral("remove: ID=") + id;
        QTRY_VERIFY_WITH_TIMEOUT(startup_.messages().contains(remove), 5000);
        QVERIFY2(sinceHandOver.elapsed() <= 1000, qPrintable(QString::number(sinceHandOver.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(windowOf(*first) != 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), windowOf(*first), 10000);
        QCOMPARE(wmState(windowOf(*first)), QStringLiteral("Normal"));

        endProgram(*first);
        QCOMPARE(first->exitCode(), 0);
    }

    // With no copy running, the desktop's Activate starts the program
    // through the service file, and its window comes up active; a process
    // of another user is refused.
    void serviceFileStartsTheProgram()
    {
        const QString path = QStringLiteral("/") + QString(kAppId).replace(QLatin1Char('.'), QLatin1Char('/'));
        const QStringList activate = {QStringLiteral("call"),
                                      QStringLiteral("--dest"),
                                      kAppId,
                                      QStringLiteral("--object-path"),
                                      path,
                                      QStringLiteral("--method"),
                                      QStringLiteral("org.freedesktop.Application.Activate"),
                                      QStringLiteral("{}")};
        const auto [status, output] = bus_.gdbus(activate);
        QVERIFY2(status == 0, qPrintable(output));
        const auto [found, owner] = bus_.gdbus(
            {QStringLiteral("call"), QStringLiteral("--dest"), QStringLiteral("org.freedesktop.DBus"),
             QStringLiteral("--object-path"), QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("--method"),
             QStringLiteral("org.freedesktop.DBus.GetConnectionUnixProcessID"), kAppId});
        QVERIFY2(found == 0, qPrintable(owner));
        const qint64 pid = QRegularExpression(QStringLiteral("uint32 (\\d+)")).match(owner).captured(1).toLongLong();
        QVERIFY(pid > 0);
        QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath(),
                 QFileInfo(QStringLiteral(MORROWTONE_PROGRAM)).canonicalFilePath());
        QTRY_VERIFY_WITH_TIMEOUT(windowOf(pid) != 0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(pid)), QStringLiteral("Normal"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), windowOf(pid), 10000);

        if (::geteuid() == 0) {
            const auto [refused, answer] = bus_.gdbus(activate, QStringLiteral("nobody"));
            QVERIFY2(refused != 0 && answer.contains(QStringLiteral("AccessDenied")), qPrintable(answer));
        }

        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)), 20000);
    }

private:
    ProgramSession session() const
    {
        ProgramSession session;
        session.platform = QStringLiteral("xcb");
        session.display = qEnvironmentVariable("DISPLAY");
        return session;
    }

    // Starts the program on the test's bus, with the launcher's startup id
    // when one is given.
    std::unique_ptr<QProcess> start(const QStringList &arguments, const QString &startupId = QString())
    {
        ProgramSession session = this->session();
        session.busAddress = bus_.address();
        QProcessEnvironment environment = home_.environment(session);
        if (!startupId.isEmpty())
            environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), startupId);
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->setProcessChannelMode(QProcess::ForwardedChannels);
        program->start(QStringLiteral(MORROWTONE_PROGRAM), arguments);
        return program;
    }

    XHelper windowManager_;
    ProgramHome home_;
    StartupMessages startup_;
    ServiceBus bus_;
};

QTEST_MAIN(TestInstancesXvfb)
#include "test_instances_xvfb.moc"
