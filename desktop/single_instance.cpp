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
// How long it waits for the answer: the running copy reads the message when
// its event loop comes to it.
constexpr int kAnswerTimeoutMs = kMessageTimeoutMs;

const QByteArray kAnswer = QByteArrayLiteral("ok\n");
const QByteArray kProgramWord = QByteArrayLiteral("morrowtone");
const QByteArray kStartupIdKey = QByteArrayLiteral("startup-id=");
const QByteArray kActivationTokenKey = QByteArrayLiteral("activation-token=");

QByteArray actionWord(LaunchAction action)
{
    switch (action) {
    case LaunchAction::StopAlarm:
        return QByteArrayLiteral("stop-alarm");
    case LaunchAction::Snooze:
        return QByteArrayLiteral("snooze");
    case LaunchAction::ShowWindow:
        break;
    }
    return QByteArrayLiteral("show");
}

// A whole message (its line end included) read back; nothing when it is not
// one a later start sends.
std::optional<LaunchRequest> parseMessage(const QByteArray &message)
{
    if (!message.endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> words = message.chopped(1).split(' ');
    if (words.size() < 2 || words.size() > 4 || words[0] != kProgramWord)
        return std::nullopt;
    LaunchRequest handOver;
    bool known = false;
    for (LaunchAction action : {LaunchAction::ShowWindow, LaunchAction::StopAlarm, LaunchAction::Snooze}) {
        if (words[1] == actionWord(action)) {
            handOver.action = action;
            known = true;
        }
    }
    if (!known)
        return std::nullopt;
    for (qsizetype i = 2; i < words.size(); ++i) {
        const QByteArray &word = words[i];
        QByteArray *value = nullptr;
        qsizetype keyLength = 0;
        if (word.startsWith(kStartupIdKey)) {
            value = &handOver.token.startupId;
            keyLength = kStartupIdKey.size();
        } else if (word.startsWith(kActivationTokenKey)) {
            value = &handOver.token.activationToken;
            keyLength = kActivationTokenKey.size();
        }
        if (!value || !value->isEmpty())
            return std::nullopt; // unknown, or given twice
        *value = QByteArray::fromPercentEncoding(word.mid(keyLength));
        if (!isWellFormedLaunchToken(*value))
            return std::nullopt;
    }
    return handOver;
}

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

SingleInstance::SingleInstance(QString runtimeFolder, const QString &settingsFile, QObject *parent)
    : LaunchRequests(parent)
{
    const QByteArray hash
        = QCryptographicHash::hash(QFile::encodeName(canonicalSettingsPath(settingsFile)), QCryptographicHash::Sha256);
    base_ = QDir(runtimeFolder).filePath(QStringLiteral("morrowtone-") + QString::fromLatin1(hash.toHex().left(32)));
}

QByteArray SingleInstance::message(const LaunchRequest &handOver)
{
    QByteArray message = kProgramWord + ' ' + actionWord(handOver.action);
    if (isWellFormedLaunchToken(handOver.token.startupId))
        message += ' ' + kStartupIdKey + handOver.token.startupId.toPercentEncoding();
    if (isWellFormedLaunchToken(handOver.token.activationToken))
        message += ' ' + kActivationTokenKey + handOver.token.activationToken.toPercentEncoding();
    return message + '\n';
}

SingleInstance::~SingleInstance()
{
    stopListening();
    if (lockFd_ >= 0)
        ::close(lockFd_); // releases the lock
}

SingleInstance::Claim SingleInstance::claim(const std::optional<LaunchRequest> &handOver, int waitMs)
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
            locked_ = true;
            return Claim::First;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_ = QStringLiteral("cannot lock %1: %2").arg(lockPath(), systemError());
            return Claim::Unavailable;
        }
        if (!handOver)
            return Claim::Running;
        const Sent sent = send(message(*handOver));
        // No answer to a message that reached it: a copy of 0.1.0, which
        // takes only its own.
        if (sent == Sent::Answered || (sent == Sent::ClosedUnanswered && send(kShowMessage) != Sent::Failed))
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
    if (listenFd_ >= 0)
        return true;
    if (!locked_) {
        error_ = QStringLiteral("cannot listen at %1: the lock is not held").arg(socketPath());
        return false;
    }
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

SingleInstance::Sent SingleInstance::send(const QByteArray &message)
{
    sockaddr_un address{};
    if (!socketAddress(socketPath(), address))
        return Sent::Failed;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Sent::Failed;
    Sent sent = Sent::Failed;
    int result = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    if (result != 0 && (errno == EINPROGRESS || errno == EAGAIN) && waitFor(fd, POLLOUT, kSendTimeoutMs)) {
        int error = 0;
        socklen_t length = sizeof error;
        result = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0 ? 0 : -1;
    }
    if (result == 0 && peerIsThisUser(fd)) {
        qsizetype written = 0;
        while (written < message.size() && waitFor(fd, POLLOUT, kSendTimeoutMs)) {
            const ssize_t n = ::send(fd, message.constData() + written,
                                     static_cast<std::size_t>(message.size() - written), MSG_NOSIGNAL);
            if (n < 0 && errno != EINTR && errno != EAGAIN)
                break;
            written += std::max<ssize_t>(n, 0);
        }
        // Then the answer, or the end of the connection.
        QByteArray answer;
        const QDeadlineTimer deadline(kAnswerTimeoutMs);
        while (written == message.size() && answer.size() < kAnswer.size()
               && waitFor(fd, POLLIN, static_cast<int>(deadline.remainingTime()))) {
            char buffer[8];
            const ssize_t n
                = ::recv(fd, buffer, std::min(sizeof buffer, std::size_t(kAnswer.size() - answer.size())), 0);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            // Closed, or reset with part of the message unread.
            if (n == 0 || (n < 0 && errno == ECONNRESET)) {
                sent = Sent::ClosedUnanswered;
                break;
            }
            if (n < 0)
                break;
            answer.append(buffer, n);
        }
        if (answer == kAnswer)
            sent = Sent::Answered;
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
    // Read no more than one message; anything longer, or not a message,
    // ends the talk, and so does the end of the connection.
    char buffer[256];
    const qsizetype want = std::min<qsizetype>(kMaxMessageLength - c->received.size(), qsizetype(sizeof buffer));
    const ssize_t n = ::recv(c->fd, buffer, static_cast<std::size_t>(want), 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (n <= 0) {
        drop(c);
        return;
    }
    const char *newline = static_cast<const char *>(std::memchr(buffer, '\n', static_cast<std::size_t>(n)));
    const qsizetype end = newline ? newline - buffer : -1;
    c->received.append(buffer, end < 0 ? n : end + 1);
    if (end < 0 && c->received.size() < kMaxMessageLength)
        return;
    const std::optional<LaunchRequest> handOver = end == n - 1 ? parseMessage(c->received) : std::nullopt;
    if (handOver)
        ::send(c->fd, kAnswer.constData(), static_cast<std::size_t>(kAnswer.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    drop(c);
    if (handOver)
        emit requested(handOver->action, handOver->token);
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
