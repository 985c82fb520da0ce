// SPDX-License-Identifier: GPL-3.0-or-later
#include "single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace morrowtone {

// The receiver accepts only this exact text, built up across reads.
const QByteArray SingleInstance::kShowMessage = QByteArrayLiteral("morrowtone show\n");

namespace {

// A connection must deliver its message within this time.
constexpr int kMessageTimeoutMs = 2000;

// Reads errno, so it must be called before any other call can change it.
QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// True when the process at the other end of the connected local socket runs
// as this process's user.
bool peerIsThisUser(qintptr fd)
{
    // SO_PEERCRED gives the peer's credentials; if the call fails, the peer counts as another
    // user.
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return length == sizeof credentials && credentials.uid == ::geteuid();
}

} // namespace

// Resolves symlinks and "..", so two spellings of one settings file give one lock; for a missing
// file the folder is resolved, else the cleaned absolute path is kept.
QString canonicalSettingsPath(const QString &settingsFile)
{
    const QFileInfo file(QDir::cleanPath(QFileInfo(settingsFile).absoluteFilePath()));
    const QString canonicalFile = file.canonicalFilePath();
    if (!canonicalFile.isEmpty())
        return canonicalFile;
    const QString canonicalFolder = QFileInfo(file.path()).canonicalFilePath();
    if (!canonicalFolder.isEmpty())
        return QDir(canonicalFolder).filePath(file.fileName());
    return file.filePath();
}

SingleInstance::SingleInstance(QString runtimeFolder, const QString &settingsFile, QObject *parent)
    : QObject(parent)
{
    // Each settings file gets its own lock and socket: the first 32 hex digits of the path's
    // SHA-256 follow "morrowtone-" in the runtime folder.
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(canonicalSettingsPath(settingsFile)),
                                                     QCryptographicHash::Sha256);
    base_ = QDir(runtimeFolder).filePath(QStringLiteral("morrowtone-")
                                         + QString::fromLatin1(hash.toHex().left(32)));
}

SingleInstance::~SingleInstance()
{
    stopListening();
    if (lockFd_ >= 0)
        ::close(lockFd_); // releases the lock
}

SingleInstance::Claim SingleInstance::claim(bool activateRunning, int waitMs)
{
    // An empty runtime folder leaves a relative base, which is refused.
    if (!QDir::isAbsolutePath(base_)) {
        error_ = QStringLiteral("no runtime folder to keep the lock in");
        return Claim::Unavailable;
    }
    if (lockFd_ < 0) {
        // Opened once and kept; O_NOFOLLOW refuses a symlink at the lock path.
        lockFd_ = ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (lockFd_ < 0) {
            error_ = QStringLiteral("cannot open %1: %2").arg(lockPath(), systemError());
            return Claim::Unavailable;
        }
    }
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        // flock is non-blocking; whoever holds it is the first copy.
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
            listen();
            return Claim::First;
        }
        // EINTR is retried like a held lock.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_ = QStringLiteral("cannot lock %1: %2").arg(lockPath(), systemError());
            return Claim::Unavailable;
        }
        if (!activateRunning)
            return Claim::Running;
        // The holder may hold the lock before it listens, so a failed hand-over is retried every
        // 20 ms until the deadline; each try can wait up to 500 ms to connect.
        if (sendShow())
            return Claim::HandedOver;
        if (deadline.hasExpired()) {
            error_ = QStringLiteral("the running copy does not answer at %1").arg(socketPath());
            return Claim::NoAnswer;
        }
        QThread::msleep(20);
    }
}

bool SingleInstance::listen()
{
    // Holding the lock, any socket file left here is a dead copy's.
    QLocalServer::removeServer(socketPath());
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath())) {
        error_ = QStringLiteral("cannot listen at %1: %2").arg(socketPath(), server_->errorString());
        delete server_;
        server_ = nullptr;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::stopListening()
{
    if (!server_)
        return;
    server_->close(); // removes the socket file
    delete server_;
    server_ = nullptr;
}

bool SingleInstance::sendShow()
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    // A socket at the path run by another user is not trusted with the message.
    if (!socket.waitForConnected(500) || !peerIsThisUser(socket.socketDescriptor()))
        return false;
    socket.write(kShowMessage);
    if (!socket.waitForBytesWritten(500))
        return false;
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::accept()
{
    while (QLocalSocket *connection = server_->nextPendingConnection()) {
        const auto drop = [connection] {
            connection->abort();
            connection->deleteLater();
        };
        // A peer that hangs up has its connection deleted later.
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        if (!peerIsThisUser(connection->socketDescriptor())) {
            drop();
            continue;
        }
        // The timer belongs to the connection, so it dies with it; a silent peer is dropped after
        // kMessageTimeoutMs.
        QTimer::singleShot(kMessageTimeoutMs, connection, drop);
        connect(connection, &QLocalSocket::readyRead, this, [this, connection, drop] {
            // Read no more than the message; anything else ends the talk.
            const QByteArray received = connection->property("received").toByteArray()
                                        + connection->read(kShowMessage.size() + 1);
            if (!kShowMessage.startsWith(received)) {
                drop();
                return;
            }
            connection->setProperty("received", received);
            // The connection is dropped before the signal, so a slot that runs long holds no
            // socket open.
            if (received == kShowMessage) {
                drop();
                emit activationRequested();
            }
        });
    }
}

} // namespace morrowtone
