// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace morrowtone {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread. The
// handler only writes one byte (the signal number) to a socket pair; the
// reading end is watched by a QSocketNotifier, so everything else happens in
// the event loop. The destructor puts the previous handlers back, or, for the
// program's own watcher, leaves the signals ignored: once the watcher goes,
// the program is shutting down, and a further termination request must not
// cut the rest of that short.
//
// One instance per process: while one is active, another constructed
// alongside it installs nothing and stays silent (isActive() is false).
class SignalWatcher : public QObject {
    Q_OBJECT
public:
    // What the destructor leaves the watched signals to.
    enum class Afterwards { RestoreHandlers, Ignore };

    explicit SignalWatcher(QObject *parent = nullptr);
    explicit SignalWatcher(Afterwards afterwards, QObject *parent = nullptr);
    ~SignalWatcher() override;

    bool isActive() const { return notifier_ != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();
    Afterwards afterwards_ = Afterwards::RestoreHandlers;
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace morrowtone
