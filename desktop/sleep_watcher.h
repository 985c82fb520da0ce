// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace morrowtone {

// Tells when the system has resumed from sleep (suspend or hibernation).
// Where that cannot be known, it never does.
class SleepWatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void resumed();
};

} // namespace morrowtone
