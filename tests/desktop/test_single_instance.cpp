// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per settings file: the lock, the hand-over with the
// launch it carries, what the running copy accepts over its socket, and the
// hand-over to a copy of 0.1.0.
#include "desktop/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace morrowtone;
using Claim = SingleInstance::Claim;

namespace {

// The descriptors this process has open.
int openDescriptors() { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size(); }

// CPU time this process used so far, in seconds.
double cpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A child that opens connections to path as fast as it can and holds them,
// silent, until it is killed; its pid.
pid_t startFlood(const QByteArray &path)
{
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    // Only system calls from here: the child of a threaded process.
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 4096);
    ::setrlimit(RLIMIT_NOFILE, &limit);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    for (int held = 0;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (fd >= 0 && held < 1500 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
            ++held;
            continue;
        }
        if (fd >= 0)
            ::close(fd);
        ::usleep(1000);
    }
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("run")));
        QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("config/real")));
        QVERIFY(
            QFile::link(dir_->filePath(QStringLiteral("config/real")), dir_->filePath(QStringLiteral("config/link"))));
    }

    // Names that lead to the same settings file share one copy; another
    // file has its own.
    void sameFileSameCopy_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("secondName");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("same path") << "config/real/settings.txt"
                                   << "config/real/settings.txt" << true;
        QTest::newRow("through a linked folder") << "config/real/settings.txt"
                                                 << "config/link/settings.txt" << true;
        QTest::newRow("with . and ..") << "config/real/settings.txt"
                                       << "config/./link/../real/settings.txt" << true;
        QTest::newRow("another file") << "config/real/settings.txt"
                                      << "config/real/other.txt" << false;
        QTest::newRow("a file in a missing folder") << "gone/settings.txt"
                                                    << "gone/settings.txt" << true;
    }
    void sameFileSameCopy()
    {
        QFETCH(QString, firstName);
        QFETCH(QString, secondName);
        QFETCH(bool, handedOver);
        SingleInstance first(runtime(), dir_->filePath(firstName));
        QSignalSpy shown(&first, &LaunchRequests::requested);
        QCOMPARE(first.claim(), Claim::First);
        QVERIFY(first.listen());

        SingleInstance second(runtime(), dir_->filePath(secondName));
        QCOMPARE(claimBeside(second), handedOver ? Claim::HandedOver : Claim::First);
        // Answered from the event loop that ran while the later start waited.
        QCOMPARE(shown.count(), handedOver ? 1 : 0);
    }

    // Asked only to find out (a start at login), the later start sends
    // nothing.
    void findOutOnly()
    {
        SingleInstance first(runtime(), settings());
        QSignalSpy shown(&first, &LaunchRequests::requested);
        QCOMPARE(first.claim(), Claim::First);
        QVERIFY(first.listen());
        SingleInstance second(runtime(), settings());
        QCOMPARE(second.claim(std::nullopt), Claim::Running);
        QVERIFY(!shown.wait(200));
    }

    // When the holder goes, the lock is free; a socket file left behind is
    // replaced.
    void lockFreedWithItsHolder()
    {
        auto first = std::make_unique<SingleInstance>(runtime(), settings());
        QCOMPARE(first->claim(), Claim::First);
        QVERIFY(first->listen());
        const QString socketPath = first->socketPath();
        first.reset();
        QFile stale(socketPath);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        SingleInstance next(runtime(), settings());
        QSignalSpy shown(&next, &LaunchRequests::requested);
        QCOMPARE(next.claim(), Claim::First);
        QVERIFY(next.listen());
        QVERIFY(next.errorString().isEmpty());
        SingleInstance later(runtime(), settings());
        QCOMPARE(claimBeside(later), Claim::HandedOver);
        QCOMPARE(shown.count(), 1);
    }

    // A copy on its way out no longer answers; a later start waits for it
    // and gives up when it does not end.
    void endingCopyDoesNotAnswer()
    {
        SingleInstance first(runtime(), settings());
        QCOMPARE(first.claim(), Claim::First);
        QVERIFY(first.listen());
        first.stopListening();
        SingleInstance second(runtime(), settings());
        QCOMPARE(second.claim(LaunchRequest{}, 300), Claim::NoAnswer);
        QVERIFY(second.errorString().contains(first.socketPath()));
    }

    // Without a runtime folder there is nowhere to keep the lock: the
    // program runs without one rather than put it in the working folder.
    void noRuntimeFolder()
    {
        SingleInstance alone(QString(), settings());
        QCOMPARE(alone.claim(), Claim::Unavailable);
        QVERIFY(!alone.errorString().isEmpty());
        QVERIFY(!alone.listen());
    }

    // The running copy acts on well-formed messages only, however they
    // arrive, and answers them.
    void messages_data()
    {
        QTest::addColumn<QByteArrayList>("chunks");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArray>("startupId");
        QTest::addColumn<QByteArray>("activationToken");
        const QByteArray message = SingleInstance::kShowMessage;
        const int show = int(LaunchAction::ShowWindow);
        QTest::newRow("0.1.0's message") << QByteArrayList{message} << true << show << QByteArray() << QByteArray();
        QTest::newRow("in pieces") << QByteArrayList{message.left(3), message.mid(3, 5), message.mid(8)} << true << show
                                   << QByteArray() << QByteArray();
        QTest::newRow("with a startup id and a token")
            << QByteArrayList{"morrowtone show startup-id=host%2F1%20x_TIME42 activation-token=abc-123\n"} << true
            << show << QByteArray("host/1 x_TIME42") << QByteArray("abc-123");
        QTest::newRow("stop-alarm") << QByteArrayList{"morrowtone stop-alarm activation-token=t\n"} << true
                                    << int(LaunchAction::StopAlarm) << QByteArray() << QByteArray("t");
        QTest::newRow("snooze") << QByteArrayList{"morrowtone snooze\n"} << true << int(LaunchAction::Snooze)
                                << QByteArray() << QByteArray();
        QTest::newRow("something else") << QByteArrayList{"morrowtone quit\n"} << false << 0 << QByteArray()
                                        << QByteArray();
        QTest::newRow("the message and more")
            << QByteArrayList{message + "rm -rf /\n"} << false << 0 << QByteArray() << QByteArray();
        QTest::newRow("an unknown field")
            << QByteArrayList{"morrowtone show path=/etc\n"} << false << 0 << QByteArray() << QByteArray();
        QTest::newRow("a field twice") << QByteArrayList{"morrowtone show startup-id=a startup-id=b\n"} << false << 0
                                       << QByteArray() << QByteArray();
        QTest::newRow("an empty value") << QByteArrayList{"morrowtone show startup-id=\n"} << false << 0 << QByteArray()
                                        << QByteArray();
        QTest::newRow("a control character")
            << QByteArrayList{"morrowtone show activation-token=a%0Ab\n"} << false << 0 << QByteArray() << QByteArray();
        QTest::newRow("a value too long")
            << QByteArrayList{"morrowtone show activation-token=" + QByteArray(kMaxLaunchTokenLength + 1, 'a') + "\n"}
            << false << 0 << QByteArray() << QByteArray();
        QTest::newRow("no line end within the limit")
            << QByteArrayList{QByteArray(SingleInstance::kMaxMessageLength + 10, 'm')} << false << 0 << QByteArray()
            << QByteArray();
        QTest::newRow("half the message")
            << QByteArrayList{message.left(5)} << false << 0 << QByteArray() << QByteArray();
        QTest::newRow("nothing") << QByteArrayList{} << false << 0 << QByteArray() << QByteArray();
    }
    void messages()
    {
        QFETCH(QByteArrayList, chunks);
        QFETCH(bool, taken);
        QFETCH(int, action);
        QFETCH(QByteArray, startupId);
        QFETCH(QByteArray, activationToken);
        SingleInstance first(runtime(), settings());
        QSignalSpy requested(&first, &LaunchRequests::requested);
        QCOMPARE(first.claim(), Claim::First);
        QVERIFY(first.listen());

        QLocalSocket client;
        client.connectToServer(first.socketPath());
        QVERIFY(client.waitForConnected(5000));
        for (const QByteArray &chunk : chunks) {
            client.write(chunk);
            QVERIFY(client.waitForBytesWritten(5000));
            QTest::qWait(20);
        }
        if (taken) {
            QTRY_COMPARE_WITH_TIMEOUT(requested.count(), 1, 5000);
            QCOMPARE(requested[0][0].value<LaunchAction>(), LaunchAction(action));
            const auto token = requested[0][1].value<LaunchToken>();
            QCOMPARE(token.startupId, startupId);
            QCOMPARE(token.activationToken, activationToken);
            QVERIFY(client.bytesAvailable() > 0 || client.waitForReadyRead(5000));
            QCOMPARE(client.readAll(), QByteArray("ok\n"));
        } else {
            client.disconnectFromServer();
            QTest::qWait(300);
            QCOMPARE(requested.count(), 0);
        }
    }

    // A later start hands over what it asks and what its launcher gave it,
    // the message built as the running copy reads it.
    void handsOverTheLaunch()
    {
        SingleInstance first(runtime(), settings());
        QSignalSpy requested(&first, &LaunchRequests::requested);
        QCOMPARE(first.claim(), Claim::First);
        QVERIFY(first.listen());
        LaunchRequest launch;
        launch.action = LaunchAction::Snooze;
        launch.token.startupId = R"(xfce4-panel/a "b" \c_TIME1234)";
        launch.token.activationToken = QByteArray(kMaxLaunchTokenLength, '%');
        SingleInstance second(runtime(), settings());
        QCOMPARE(claimBeside(second, launch), Claim::HandedOver);
        QTRY_COMPARE_WITH_TIMEOUT(requested.count(), 1, 5000);
        QCOMPARE(requested[0][0].value<LaunchAction>(), LaunchAction::Snooze);
        QCOMPARE(requested[0][1].value<LaunchToken>().startupId, launch.token.startupId);
        QCOMPARE(requested[0][1].value<LaunchToken>().activationToken, launch.token.activationToken);
    }

    // A copy of 0.1.0 still running after an upgrade knows only its own
    // message, and closes the connection on anything longer: it is sent
    // that, and shows its window.
    void handsOverToAnOlderCopy()
    {
        SingleInstance probe(runtime(), settings());
        const int lock = ::open(QFile::encodeName(probe.lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(lock >= 0);
        QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);
        const QByteArray path = QFile::encodeName(probe.socketPath());
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::listen(listener, 8), 0);
        // The older copy, reading as it did: at most one byte more than its
        // message, dropping the connection at the first byte that differs.
        QByteArrayList shown;
        std::thread olderCopy([&] {
            const QByteArray message = SingleInstance::kShowMessage;
            for (int connections = 0; connections < 2 && shown.isEmpty(); ++connections) {
                const int fd = ::accept(listener, nullptr, nullptr);
                if (fd < 0)
                    return;
                QByteArray received;
                for (;;) {
                    char buffer[64];
                    const ssize_t n = ::recv(fd, buffer, std::size_t(message.size() + 1 - received.size()), 0);
                    if (n <= 0)
                        break;
                    received.append(buffer, n);
                    if (!message.startsWith(received))
                        break;
                    if (received == message) {
                        shown << received;
                        break;
                    }
                }
                ::close(fd);
            }
        });
        LaunchRequest launch;
        launch.token.startupId = "launcher_TIME99";
        SingleInstance second(runtime(), settings());
        const Claim claimed = second.claim(launch, 5000);
        ::shutdown(listener, SHUT_RDWR);
        olderCopy.join();
        ::close(listener);
        ::close(lock);
        QCOMPARE(claimed, Claim::HandedOver);
        QCOMPARE(shown, QByteArrayList{SingleInstance::kShowMessage});
    }

    // A process of another user that reaches the socket is not listened to.
    void anotherUserIsRefused()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to run a process as another user");
        // Let the other user reach the socket, as a badly kept runtime
        // folder would.
        QVERIFY(QFile::setPermissions(runtime(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                          | QFile::ExeOther | QFile::WriteOther));
        QVERIFY(QFile::setPermissions(
            dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        SingleInstance first(runtime(), settings());
        QSignalSpy shown(&first, &LaunchRequests::requested);
        QCOMPARE(first.claim(), Claim::First);
        QVERIFY(first.listen());
        QVERIFY(QFile::setPermissions(first.socketPath(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));

        const QByteArray path = QFile::encodeName(first.socketPath());
        const pid_t child = ::fork();
        if (child == 0) {
            // As nobody: connect and send the message.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(10);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
            if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
                ::_exit(11);
            const QByteArray &message = SingleInstance::kShowMessage;
            ::_exit(::write(fd, message.constData(), static_cast<std::size_t>(message.size())) == message.size() ? 0
                                                                                                                 : 12);
        }
        QVERIFY(child > 0);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0); // it got through to the socket
        QVERIFY(!shown.wait(300));
    }

    // A flood of connections from this user, with the descriptors to spare
    // or none: the running copy holds a handful of them, does not spin, and
    // a later start hands over once the flood ends.
    void flood_data()
    {
        QTest::addColumn<int>("spareDescriptors");
        QTest::newRow("descriptors to spare") << 1000;
        QTest::newRow("at the descriptor limit") << 2;
    }
    void flood()
    {
        QFETCH(int, spareDescriptors);
        SingleInstance first(runtime(), settings());
        QSignalSpy shown(&first, &LaunchRequests::requested);
        QCOMPARE(first.claim(), Claim::First);
        QVERIFY(first.listen());

        const int before = openDescriptors() - 1; // less the listing's own
        const pid_t flooder = startFlood(QFile::encodeName(first.socketPath()));
        QVERIFY(flooder > 0);
        rlimit oldLimit{};
        ::getrlimit(RLIMIT_NOFILE, &oldLimit);
        rlimit limit = oldLimit;
        limit.rlim_cur = static_cast<rlim_t>(before + spareDescriptors);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);

        // A window shorter than a connection's timeout, so that the held
        // connections are not let go meanwhile.
        QTest::qWait(200);
        const double cpuBefore = cpuSeconds();
        QTest::qWait(1500);
        const double cpu = cpuSeconds() - cpuBefore;
        ::setrlimit(RLIMIT_NOFILE, &oldLimit);
        const int held = openDescriptors() - 1 - before;
        ::kill(flooder, SIGKILL);
        QCOMPARE(::waitpid(flooder, nullptr, 0), flooder);

        QVERIFY2(cpu < 0.15, qPrintable(QStringLiteral("%1 s of CPU in 1.5 s").arg(cpu)));
        QVERIFY2(held <= 4, qPrintable(QStringLiteral("%1 connections held").arg(held)));
        QCOMPARE(shown.count(), 0);

        // A later start, another process in truth: its claim blocks, so it
        // runs beside this copy's event loop.
        Claim claimed = Claim::Unavailable;
        std::unique_ptr<QThread> later(QThread::create([&] {
            SingleInstance second(runtime(), settings());
            claimed = second.claim();
        }));
        later->start();
        QTRY_VERIFY_WITH_TIMEOUT(later->isFinished(), 10000);
        QCOMPARE(claimed, Claim::HandedOver);
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 5000);
    }

private:
    // The later start's claim, as another process makes it: it waits for
    // the answer, so it runs beside the running copy's event loop.
    static Claim claimBeside(SingleInstance &later, const LaunchRequest &launch = LaunchRequest{})
    {
        Claim claimed = Claim::Unavailable;
        std::unique_ptr<QThread> thread(QThread::create([&] { claimed = later.claim(launch); }));
        thread->start();
        QTest::qWaitFor([&] { return thread->isFinished(); }, 20000);
        thread->wait();
        return claimed;
    }

    QString runtime() const { return dir_->filePath(QStringLiteral("run")); }
    QString settings() const { return dir_->filePath(QStringLiteral("config/real/settings.txt")); }

    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
