// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/launch_requests.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace morrowtone {

// One running copy per settings file. The first copy holds a lock file in
// the user's runtime folder and listens on a local socket beside it, both
// named from the settings file's canonical path; a later start finds the
// lock taken and asks the running copy, over the socket, to show its window
// (or to stop or snooze a ringing alarm), handing on its launcher's startup
// id and activation token.
//
// The lock is a flock() on the open lock file, so the kernel drops it when
// the holder dies, even by kill -9; the socket file left behind is removed
// by the next holder. Both sides check that the other end belongs to the
// same user, and the running copy accepts only well-formed messages of at
// most kMaxMessageLength bytes, one per connection:
//   morrowtone <show|stop-alarm|snooze>[ startup-id=<id>][ activation-token=<token>]\n
// (the values percent-encoded), and answers "ok\n". Copies of 0.1.0 know
// only "morrowtone show\n" and answer nothing: a later start that gets no
// answer sends them that.
//
// The running copy reads a handful of connections at a time; later ones wait
// in the socket's queue. When it runs short of file descriptors it stops
// accepting for a moment rather than retrying at once.
class SingleInstance : public LaunchRequests {
    Q_OBJECT
public:
    enum class Claim {
        First,      // this copy holds the lock (and listens, if it could)
        HandedOver, // another copy runs and was asked to show its window
        Running,    // another copy runs; it was not asked for anything
        NoAnswer,   // another copy holds the lock but cannot be reached
        Unavailable // no lock could be taken at all (see errorString())
    };

    // runtimeFolder: the user's private runtime folder ($XDG_RUNTIME_DIR).
    // settingsFile: the settings file this copy serves.
    SingleInstance(QString runtimeFolder, const QString &settingsFile, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or hands over to the copy that holds it (with no
    // handOver, only finds out that it runs). A copy that is ending keeps
    // the lock without listening; claim() waits up to waitMs for it to go.
    // Needs no event loop, and no display.
    Claim claim(const std::optional<LaunchRequest> &handOver = LaunchRequest{}, int waitMs = 5000);
    // Holding the lock, answers later starts from the event loop (requested()
    // tells what they ask); false, with errorString(), when it cannot.
    bool listen();
    // Stops answering later starts (at shutdown), so that they wait for
    // this copy to end instead of handing over to it. The lock stays held
    // until this object goes.
    void stopListening() override;

    QString lockPath() const { return base_ + QStringLiteral(".lock"); }
    QString socketPath() const { return base_ + QStringLiteral(".socket"); }
    QString errorString() const { return error_; }

    // The message a later start sends for handOver.
    static QByteArray message(const LaunchRequest &handOver);
    // The only message copies of 0.1.0 understand.
    static const QByteArray kShowMessage;
    static constexpr int kMaxMessageLength = 2048;

private:
    enum class Sent { Answered, ClosedUnanswered, Failed };
    Sent send(const QByteArray &message);
    struct Connection;
    void accept();
    void read(Connection *connection);
    void drop(Connection *connection);
    void updateListener();

    QString base_;
    QString error_;
    int lockFd_ = -1;
    bool locked_ = false;
    int listenFd_ = -1;
    QSocketNotifier *listener_ = nullptr;
    // Runs while accepting rests after running out of descriptors.
    QTimer *acceptPause_ = nullptr;
    std::vector<std::unique_ptr<Connection>> connections_;
};

// The settings file's path with links and "." or ".." resolved, as far as
// the file or its folder exist.
QString canonicalSettingsPath(const QString &settingsFile);

} // namespace morrowtone
