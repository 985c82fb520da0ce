// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace morrowtone {

const QByteArray SingleInstance::kShowMessage = QByteArrayLiteral("morrowtone show\n");

namespace {

// A connection must deliver its message within this time.
constexpr int kMessageTimeoutMs = 2000;
// Connections read at once; a later start sends one message and goes, so
// more than this at a time is a flood, left waiting in the socket's queue.
constexpr std::size_t kMaxConnections = 4;
// How long accepting rests when the process runs out of descriptors, or the
// kernel of memory: the listening socket stays readable meanwhile, and
// trying again at once would only spin.
constexpr int kAcceptPauseMs = 500;
// How long a later start waits to reach the running copy and to hand over
// its message.
constexpr int kSendTimeoutMs = 500;

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// True when the process at the other end of the connected local socket runs
// as this process's user.
bool peerIsThisUser(qintptr fd)
{
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return length == sizeof credentials && credentials.uid == ::geteuid();
}

// The address of a socket file; false when the path is too long for one.
bool socketAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return true;
}

// Waits until fd is ready for `events`, at most timeoutMs.
bool waitFor(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&p, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready == 1 && (p.revents & events);
}

} // namespace

// One connection to the running copy: what it sent so far, and how long it
// may take to send the rest.
struct SingleInstance::Connection {
    int fd = -1;
    QByteArray received;
    QSocketNotifier *notifier = nullptr;
    QTimer *deadline = nullptr;
};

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

SingleInstance::SingleInstance(QString runtimeFolder, const QString &settingsFile, QObject *parent) : QObject(parent)
{
    const QByteArray hash
        = QCryptographicHash::hash(QFile::encodeName(canonicalSettingsPath(settingsFile)), QCryptographicHash::Sha256);
    base_ = QDir(runtimeFolder).filePath(QStringLiteral("morrowtone-") + QString::fromLatin1(hash.toHex().left(32)));
}

SingleInstance::~SingleInstance()
{
    stopListening();
    if (lockFd_ >= 0)
        ::close(lockFd_); // releases the lock
}

SingleInstance::Claim SingleInstance::claim(bool activateRunning, int waitMs)
{
    if (!QDir::isAbsolutePath(base_)) {
        error_ = QStringLiteral("no runtime folder to keep the lock in");
        return Claim::Unavailable;
    }
    if (lockFd_ < 0) {
        lockFd_ = ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (lockFd_ < 0) {
            error_ = QStringLiteral("cannot open %1: %2").arg(lockPath(), systemError());
            return Claim::Unavailable;
        }
    }
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
            listen();
            return Claim::First;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_ = QStringLiteral("cannot lock %1: %2").arg(lockPath(), systemError());
            return Claim::Unavailable;
        }
        if (!activateRunning)
            return Claim::Running;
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
    const QByteArray path = QFile::encodeName(socketPath());
    ::unlink(path.constData());
    sockaddr_un address{};
    if (!socketAddress(socketPath(), address)) {
        error_ = QStringLiteral("cannot listen at %1: the path is too long").arg(socketPath());
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Only this user may connect: the socket is made so, not only its
    // folder.
    const mode_t oldMask = ::umask(0077);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::umask(oldMask);
    if (!bound || ::listen(fd, 8) != 0) {
        error_ = QStringLiteral("cannot listen at %1: %2").arg(socketPath(), systemError());
        if (fd >= 0)
            ::close(fd);
        if (bound)
            ::unlink(path.constData());
        return false;
    }
    listenFd_ = fd;
    listener_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listener_, &QSocketNotifier::activated, this, &SingleInstance::accept);
    acceptPause_ = new QTimer(this);
    acceptPause_->setSingleShot(true);
    acceptPause_->setInterval(kAcceptPauseMs);
    connect(acceptPause_, &QTimer::timeout, this, &SingleInstance::updateListener);
    return true;
}

void SingleInstance::stopListening()
{
    for (const auto &connection : connections_) {
        delete connection->notifier;
        delete connection->deadline;
        ::close(connection->fd);
    }
    connections_.clear();
    if (listenFd_ < 0)
        return;
    delete listener_;
    listener_ = nullptr;
    delete acceptPause_;
    acceptPause_ = nullptr;
    ::close(listenFd_);
    listenFd_ = -1;
    ::unlink(QFile::encodeName(socketPath()).constData());
}

bool SingleInstance::sendShow()
{
    sockaddr_un address{};
    if (!socketAddress(socketPath(), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool sent = false;
    int result = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    if (result != 0 && (errno == EINPROGRESS || errno == EAGAIN) && waitFor(fd, POLLOUT, kSendTimeoutMs)) {
        int error = 0;
        socklen_t length = sizeof error;
        result = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0 ? 0 : -1;
    }
    if (result == 0 && peerIsThisUser(fd)) {
        const QByteArray &message = kShowMessage;
        qsizetype written = 0;
        while (written < message.size() && waitFor(fd, POLLOUT, kSendTimeoutMs)) {
            const ssize_t n = ::send(fd, message.constData() + written,
                                     static_cast<std::size_t>(message.size() - written), MSG_NOSIGNAL);
            if (n < 0 && errno != EINTR && errno != EAGAIN)
                break;
            written += std::max<ssize_t>(n, 0);
        }
        sent = written == message.size();
    }
    ::close(fd);
    return sent;
}

void SingleInstance::updateListener()
{
    if (listener_)
        listener_->setEnabled(!acceptPause_->isActive() && connections_.size() < kMaxConnections);
}

void SingleInstance::accept()
{
    while (connections_.size() < kMaxConnections) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                acceptPause_->start();
                updateListener();
            }
            return; // none left (EAGAIN), or nothing to be done about it
        }
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        Connection *c = connection.get();
        c->fd = fd;
        c->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        c->deadline = new QTimer(this);
        c->deadline->setSingleShot(true);
        connect(c->deadline, &QTimer::timeout, this, [this, c] { drop(c); });
        connect(c->notifier, &QSocketNotifier::activated, this, [this, c] { read(c); });
        c->deadline->start(kMessageTimeoutMs);
        connections_.push_back(std::move(connection));
    }
    updateListener(); // full: the rest wait until a connection goes
}

void SingleInstance::read(Connection *c)
{
    // Read no more than the message; anything else ends the talk, and so
    // does the end of the connection.
    char buffer[64];
    const qsizetype want = std::min<qsizetype>(kShowMessage.size() + 1 - c->received.size(), qsizetype(sizeof buffer));
    const ssize_t n = ::recv(c->fd, buffer, static_cast<std::size_t>(want), 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (n <= 0) {
        drop(c);
        return;
    }
    c->received.append(buffer, n);
    if (!kShowMessage.startsWith(c->received)) {
        drop(c);
        return;
    }
    if (c->received == kShowMessage) {
        drop(c);
        emit activationRequested();
    }
}

void SingleInstance::drop(Connection *c)
{
    const auto at = std::find_if(connections_.begin(), connections_.end(),
                                 [c](const auto &connection) { return connection.get() == c; });
    if (at == connections_.end())
        return;
    // Called from the connection's own notifier or timer: they go later.
    c->notifier->setEnabled(false);
    c->notifier->deleteLater();
    c->deadline->stop();
    c->deadline->deleteLater();
    ::close(c->fd);
    connections_.erase(at);
    updateListener();
}

} // namespace morrowtone
