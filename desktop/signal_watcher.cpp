// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/signal_watcher.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QVarLengthArray>
#include <QtGlobal>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace morrowtone {

namespace {

// The order here is the index order of g_previous.
constexpr std::array kWatchedSignals{SIGTERM, SIGINT, SIGHUP};

// Shared with the handler. Written only while the handlers are not installed.
volatile sig_atomic_t g_writeFd = -1;
// Non-negative only while an instance is active, which is how the constructor detects a second
// one.
int g_readFd = -1;
struct sigaction g_previous[kWatchedSignals.size()];

// C linkage for use as a signal handler; write() is async-signal-safe, so the handler does nothing
// else.
extern "C" void onTerminationSignal(int signalNumber)
{
    // write() may change errno, and the interrupted code could be reading it.
    const int savedErrno = errno;
    // The watched signal numbers are small enough to fit in one byte.
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Non-blocking: with the buffer full the byte is dropped, which is fine
    // since a termination is already waiting to be read.
    [[maybe_unused]] const ssize_t written = ::write(g_writeFd, &byte, 1);
    errno = savedErrno;
}

void closeFds()
{
    if (g_readFd >= 0)
        ::close(g_readFd);
    if (g_writeFd >= 0)
        ::close(g_writeFd);
    g_readFd = -1;
    g_writeFd = -1;
}

} // namespace

SignalWatcher::SignalWatcher(QObject *parent) : SignalWatcher(Afterwards::RestoreHandlers, parent) {}

SignalWatcher::SignalWatcher(Afterwards afterwards, QObject *parent) : QObject(parent), afterwards_(afterwards)
{
    if (g_readFd >= 0) {
        qWarning("SignalWatcher: another instance is already active");
        return;
    }
    int fds[2];
    // Non-blocking, so the handler's write never stalls and readSignal's loop ends on EAGAIN;
    // close-on-exec keeps both ends out of started programs.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds) != 0) {
        qWarning("SignalWatcher: socketpair failed: %s", strerror(errno));
        return;
    }
    g_readFd = fds[0];
    // Both descriptors are set before any handler is installed, so a signal that arrives right
    // after sigaction() already finds the write end.
    g_writeFd = fds[1];

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted elsewhere resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kWatchedSignals.size(); ++i) {
        if (::sigaction(kWatchedSignals[i], &action, &g_previous[i]) != 0) {
            qWarning("SignalWatcher: sigaction failed: %s", strerror(errno));
            // Puts back the handlers already replaced, leaving the process as it was before the
            // constructor.
            for (size_t j = 0; j < i; ++j)
                ::sigaction(kWatchedSignals[j], &g_previous[j], nullptr);
            closeFds();
            return;
        }
    }

    notifier_ = new QSocketNotifier(g_readFd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalWatcher::readSignal);
}

SignalWatcher::~SignalWatcher()
{
    // An inactive watcher installed nothing, so it must not touch the handlers or the descriptors
    // of the active one.
    if (!notifier_)
        return;
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (size_t i = 0; i < kWatchedSignals.size(); ++i) {
        const bool restore = afterwards_ == Afterwards::RestoreHandlers;
        ::sigaction(kWatchedSignals[i], restore ? &g_previous[i] : &ignore, nullptr);
    }
    // The notifier goes before the descriptors close, so it never watches a closed descriptor.
    delete notifier_;
    notifier_ = nullptr;
    closeFds();
}

void SignalWatcher::readSignal()
{
    // Drain first, then emit: a receiver may delete this watcher.
    QVarLengthArray<unsigned char, 16> received;
    unsigned char bytes[16];
    for (;;) {
        const ssize_t count = ::read(g_readFd, bytes, sizeof bytes);
        if (count > 0) {
            // Two SIGTERMs before the event loop reads give two bytes, so two emissions.
            received.append(bytes, count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        break; // EAGAIN: drained
    }
    // Becomes null once a receiver deletes the watcher, which stops the loop from emitting on a
    // dead object.
    const QPointer<SignalWatcher> self(this);
    for (unsigned char signalNumber : received) {
        if (!self)
            return;
        emit terminationRequested(signalNumber);
    }
}

} // namespace morrowtone
