// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per settings file: the lock, the hand-over, and what the
// running copy accepts over its socket.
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
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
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
        QSignalSpy shown(&first, &SingleInstance::activationRequested);
        QCOMPARE(first.claim(), Claim::First);

        SingleInstance second(runtime(), dir_->filePath(secondName));
        QCOMPARE(second.claim(), handedOver ? Claim::HandedOver : Claim::First);
        if (handedOver)
            QVERIFY(shown.wait(5000));
        else
            QVERIFY(!shown.wait(200));
    }

    // Asked only to find out (a start at login), the later start sends
    // nothing.
    void findOutOnly()
    {
        SingleInstance first(runtime(), settings());
        QSignalSpy shown(&first, &SingleInstance::activationRequested);
        QCOMPARE(first.claim(), Claim::First);
        SingleInstance second(runtime(), settings());
        QCOMPARE(second.claim(false), Claim::Running);
        QVERIFY(!shown.wait(200));
    }

    // When the holder goes, the lock is free; a socket file left behind is
    // replaced.
    void lockFreedWithItsHolder()
    {
        auto first = std::make_unique<SingleInstance>(runtime(), settings());
        QCOMPARE(first->claim(), Claim::First);
        const QString socketPath = first->socketPath();
        first.reset();
        QFile stale(socketPath);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        SingleInstance next(runtime(), settings());
        QSignalSpy shown(&next, &SingleInstance::activationRequested);
        QCOMPARE(next.claim(), Claim::First);
        QVERIFY(next.errorString().isEmpty());
        SingleInstance later(runtime(), settings());
        QCOMPARE(later.claim(), Claim::HandedOver);
        QVERIFY(shown.wait(5000));
    }

    // A copy on its way out no longer answers; a later start waits for it
    // and gives up when it does not end.
    void endingCopyDoesNotAnswer()
    {
        SingleInstance first(runtime(), settings());
        QCOMPARE(first.claim(), Claim::First);
        first.stopListening();
        SingleInstance second(runtime(), settings());
        QCOMPARE(second.claim(true, 300), Claim::NoAnswer);
        QVERIFY(second.errorString().contains(first.socketPath()));
    }

    // Without a runtime folder there is nowhere to keep the lock: the
    // program runs without one rather than put it in the working folder.
    void noRuntimeFolder()
    {
        SingleInstance alone(QString(), settings());
        QCOMPARE(alone.claim(), Claim::Unavailable);
        QVERIFY(!alone.errorString().isEmpty());
    }

    // The running copy acts on its one message only, however it arrives.
    void messages_data()
    {
        QTest::addColumn<QByteArrayList>("chunks");
        QTest::addColumn<bool>("shows");
        const QByteArray message = SingleInstance::kShowMessage;
        QTest::newRow("the message") << QByteArrayList{message} << true;
        QTest::newRow("in pieces") << QByteArrayList{message.left(3), message.mid(3, 5), message.mid(8)} << true;
        QTest::newRow("something else") << QByteArrayList{"morrowtone quit\n"} << false;
        QTest::newRow("the message and more") << QByteArrayList{message + "rm -rf /\n"} << false;
        QTest::newRow("half the message") << QByteArrayList{message.left(5)} << false;
        QTest::newRow("nothing") << QByteArrayList{} << false;
    }
    void messages()
    {
        QFETCH(QByteArrayList, chunks);
        QFETCH(bool, shows);
        SingleInstance first(runtime(), settings());
        QSignalSpy shown(&first, &SingleInstance::activationRequested);
        QCOMPARE(first.claim(), Claim::First);

        QLocalSocket client;
        client.connectToServer(first.socketPath());
        QVERIFY(client.waitForConnected(5000));
        for (const QByteArray &chunk : chunks) {
            client.write(chunk);
            QVERIFY(client.waitForBytesWritten(5000));
            QTest::qWait(20);
        }
        client.disconnectFromServer();
        if (shows) {
            QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 5000);
        } else {
            QTest::qWait(300);
            QCOMPARE(shown.count(), 0);
        }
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
        QSignalSpy shown(&first, &SingleInstance::activationRequested);
        QCOMPARE(first.claim(), Claim::First);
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
        QSignalSpy shown(&first, &SingleInstance::activationRequested);
        QCOMPARE(first.claim(), Claim::First);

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
    QString runtime() const { return dir_->filePath(QStringLiteral("run")); }
    QString settings() const { return dir_->filePath(QStringLiteral("config/real/settings.txt")); }

    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
