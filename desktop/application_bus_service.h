// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/launch_requests.h"

#include <QDBusConnection>
#include <QString>

namespace morrowtone {

class ApplicationBusObject;

// The desktop's own way to reach a running program: org.freedesktop.Application
// at /<application id, dots as slashes> under the application id as a
// well-known name on the session bus, which the desktop entry's
// DBusActivatable=true and the D-Bus service file point launchers at (the
// bus starts the program when no one owns the name). Activate and Open ask
// for the window; ActivateAction for "stop-alarm" or "snooze" (the desktop
// entry's actions); each with the launcher's "desktop-startup-id" or
// "activation-token" in its platform data. Only the bus name's owner can be
// reached this way, so a second copy that asks for it finds it taken.
//
// Nothing here waits for the bus: the name is asked for and let go, and each
// caller's user is checked, asynchronously; a call from a process of another
// user is refused, as is one beyond kMaxPendingCalls waiting for that check.
class ApplicationBusService final : public LaunchRequests {
    Q_OBJECT
public:
    ApplicationBusService(const QDBusConnection &bus, const QString &applicationId, QObject *parent = nullptr);
    ~ApplicationBusService() override;

    // Puts the object on the bus and asks for the name. False when there is
    // no bus or the object cannot be registered.
    bool listen();
    // Lets the name go and takes the object off the bus; calls still waiting
    // for their caller's check are refused.
    void stopListening() override;

    // "/org/example/Morrowtone" for "org.example.Morrowtone".
    static QString objectPath(const QString &applicationId);
    static constexpr int kMaxPendingCalls = 16;

signals:
    // The bus answered the request for the name: owned, or held by another
    // connection (reason says which, or why the request failed).
    void nameRequestAnswered(bool owned, const QString &reason);

private:
    QDBusConnection bus_;
    QString applicationId_;
    ApplicationBusObject *object_ = nullptr;
    bool listening_ = false;
};

} // namespace morrowtone
