// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace morrowtone {

// One running copy per settings file. The first copy holds a lock file in
// the user's runtime folder and listens on a local socket beside it, both
// named from the settings file's canonical path; a later start finds the
// lock taken and asks the running copy, over the socket, to show its window.
//
// The lock is a flock() on the open lock file, so the kernel drops it when
// the holder dies, even by kill -9; the socket file left behind is removed
// by the next holder. Both sides check that the other end belongs to the
// same user, and the running copy accepts only the one known message.
//
// The running copy reads a handful of connections at a time; later ones wait
// in the socket's queue. When it runs short of file descriptors it stops
// accepting for a moment rather than retrying at once.
class SingleInstance : public QObject {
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

    // Takes the lock, or hands over to the copy that holds it (when
    // activateRunning is false, only finds out that it runs). A copy that
    // is ending keeps the lock without listening; claim() waits up to
    // waitMs for it to go.
    Claim claim(bool activateRunning = true, int waitMs = 5000);
    // Stops answering later starts (at shutdown), so that they wait for
    // this copy to end instead of handing over to it. The lock stays held
    // until this object goes.
    void stopListening();

    QString lockPath() const { return base_ + QStringLiteral(".lock"); }
    QString socketPath() const { return base_ + QStringLiteral(".socket"); }
    QString errorString() const { return error_; }

    // The one message a later start sends.
    static const QByteArray kShowMessage;

signals:
    // A later start asked for the window.
    void activationRequested();

private:
    bool listen();
    bool sendShow();
    struct Connection;
    void accept();
    void read(Connection *connection);
    void drop(Connection *connection);
    void updateListener();

    QString base_;
    QString error_;
    int lockFd_ = -1;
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
