/*
 * Only sets the parent; notifier_ stays null, so isActive() is false.
 */
#include "signal_watcher.h"

namespace morrowtone {

SignalWatcher::SignalWatcher(QObject *parent) : QObject(parent) {}
SignalWatcher::~SignalWatcher() = default;
void SignalWatcher::readSignal() {}

} // namespace morrowtone
