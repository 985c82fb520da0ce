// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace morrowtone {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread. The
// handler only writes one byte (the signal number) to a socket pair; the
// reading end is watched by a QSocketNotifier, so everything else happens in
// the event loop. The destructor puts the previous handlers back.
//
// One instance per process: while one is active, another constructed
// alongside it installs nothing and stays silent (isActive() is false).
class SignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit SignalWatcher(QObject *parent = nullptr);
    ~SignalWatcher() override;

    bool isActive() const { return notifier_ != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace morrowtone
