// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>

namespace morrowtone {

// What a launcher hands the program it starts, so that the window that
// answers may come forward and the launcher's busy feedback end: the X11
// startup notification id (DESKTOP_STARTUP_ID, whose "_TIME<n>" is the X
// server time of the user's click), a Wayland activation token
// (XDG_ACTIVATION_TOKEN), both, or neither.
struct LaunchToken {
    QByteArray startupId;
    QByteArray activationToken;

    bool isEmpty() const { return startupId.isEmpty() && activationToken.isEmpty(); }
    // This process's own, from its environment (ill-formed values are
    // dropped).
    static LaunchToken fromEnvironment();
};

// The longest startup id or activation token passed on.
constexpr int kMaxLaunchTokenLength = 255;
// Whether a startup id or token may be passed on: 1 to
// kMaxLaunchTokenLength printable ASCII characters.
bool isWellFormedLaunchToken(const QByteArray &text);

// What a launch asks of the running copy: its window (a later start, the
// launcher's Activate), or one of the desktop entry's actions.
enum class LaunchAction { ShowWindow, StopAlarm, Snooze };

// A launch: what it asks, and what its launcher handed it.
struct LaunchRequest {
    LaunchAction action = LaunchAction::ShowWindow;
    LaunchToken token;
};

// Launches that reach the running copy, from wherever they come.
class LaunchRequests : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // At the start of shutting down: from then on no launch is taken, so that
    // a later start waits for this copy to end and then runs, rather than
    // hand over to a copy about to end.
    virtual void stopListening() = 0;

signals:
    void requested(morrowtone::LaunchAction action, const morrowtone::LaunchToken &token);
};

// Several sources of launches as one: each one's requests, and
// stopListening() stops them all.
class CombinedLaunchRequests final : public LaunchRequests {
    Q_OBJECT
public:
    using LaunchRequests::LaunchRequests;
    void add(LaunchRequests &source);
    void stopListening() override;

private:
    QList<LaunchRequests *> sources_;
};

} // namespace morrowtone

Q_DECLARE_METATYPE(morrowtone::LaunchToken)
Q_DECLARE_METATYPE(morrowtone::LaunchAction)
