#pragma once

#include <QObject>

class QSocketNotifier;

namespace morrowtone {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread. The
// handler only writes one byte to a socket pair; everything else happens in
// the event loop. One instance per process.
class SignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit SignalWatcher(QObject *parent = nullptr);
    ~SignalWatcher() override;

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace morrowtone
