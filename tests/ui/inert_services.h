// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/alarm_notifier.h"
#include "desktop/autostart.h"
#include "desktop/file_opener.h"
#include "desktop/file_picker.h"
#include "desktop/launch_requests.h"
#include "desktop/links.h"
#include "desktop/save_failure_reporter.h"
#include "desktop/sleep_watcher.h"
#include "desktop/tray_availability.h"
#include "desktop/wake_timer.h"
#include "desktop/wall_clock_timer.h"
#include "engine/clock.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <optional>

namespace morrowtone::test {

// A clock that reads whatever the test sets.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(6, 30, 0))) : now_(std::move(now)) {}
    QDateTime now() const override { return now_; }
    void set(const QDateTime &now) { now_ = now; }

private:
    QDateTime now_;
};

class RecordingFileOpener final : public FileOpener {
public:
    bool open(const QString &path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

class RecordingLinkOpener final : public LinkOpener {
public:
    void openLink(const QUrl &url) override { opened << url; }
    QList<QUrl> opened;
};

// Answers each dialog with the next prepared result (nothing: cancelled).
class FakeFilePicker final : public FilePicker {
public:
    std::optional<QString> getOpenFileName(QWidget *, const QString &startPath, const QString &filter) override
    {
        starts << startPath;
        filters << filter;
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }
    QList<std::optional<QString>> answers;
    QStringList starts;
    QStringList filters;
};

// Writes what the window asks of the notifications into a log ("alarm
// <body>", "close", "missed <body>", "end" or "end, quit notice"); the test plays the user's actions by
// emitting stopRequested() and snoozeRequested().
class RecordingNotifier final : public AlarmNotifier {
public:
    void showAlarm(const QString &body) override { log << QStringLiteral("alarm ") + body; }
    void closeAlarm() override { log << QStringLiteral("close"); }
    void showMissed(const QString &body) override { log << QStringLiteral("missed ") + body; }
    void programEnding(bool tellQuit) override
    {
        log << (tellQuit ? QStringLiteral("end, quit notice") : QStringLiteral("end"));
    }
    QStringList log;
};

// Keeps the wake time asked for; the test sets whether it can wake.
class FakeWakeTimer final : public WakeTimer {
public:
    void wakeAt(std::optional<std::int64_t> epochSecond) override
    {
        if (known && epochSecond == wakeTime)
            return;
        known = true;
        wakeTime = epochSecond;
        ++settings;
    }
    void forgetWakeTime() override { known = false; }
    WakeSupport support() const override { return support_; }
    void setSupport(WakeSupport support)
    {
        support_ = support;
        emit supportChanged();
    }

    bool known = false;
    std::optional<std::int64_t> wakeTime;
    int settings = 0; // how many times a wake time was set

private:
    WakeSupport support_ = WakeSupport::Unknown;
};

// Keeps the second it is aimed at; the test plays the kernel: fire() when
// the clock reaches it, setClock() when the clock is set.
class FakeWallClockTimer final : public WallClockTimer {
public:
    void fireAt(std::optional<std::int64_t> epochSecond) override
    {
        armedAt = epochSecond;
        ++settings;
    }
    // The armed second came: fires (and is spent); false when unarmed.
    bool fire()
    {
        if (!armedAt)
            return false;
        armedAt.reset();
        emit fired();
        return true;
    }
    void setClock()
    {
        if (!armedAt)
            return; // nothing armed: the kernel tells nobody
        armedAt.reset();
        emit clockSet();
    }

    std::optional<std::int64_t> armedAt;
    int settings = 0; // how many times it was aimed
};

// A resumption on the test's command: emit resumed().
class FakeSleepWatcher final : public SleepWatcher {};

// A system tray that is there or not as the test says.
class FakeTrayAvailability final : public TrayAvailability {
public:
    explicit FakeTrayAvailability(bool available = true) : available_(available) {}
    bool isAvailable() const override { return available_; }
    bool acceptsIcon() const override { return available_ && accepts; }
    void set(bool available)
    {
        available_ = available;
        emit changed();
    }

    bool accepts = true;

private:
    bool available_;
};

// "Start at Login" kept in memory; setEnabled fails with `failure` when set.
class FakeAutostart final : public AutostartSetting {
public:
    bool isEnabled() const override { return enabled; }
    QString setEnabled(bool on) override
    {
        calls << on;
        if (failure.isEmpty())
            enabled = on;
        return failure;
    }
    bool enabled = true;
    QString failure;
    QList<bool> calls;
};

// Writes down each report; leaveAnyway() answers `leave`.
class RecordingSaveFailures final : public SaveFailureReporter {
public:
    void saveFailed(QWidget *, const QString &path, const QString &reason) override
    {
        reports << QStringLiteral("saveFailed %1: %2").arg(path, reason);
    }
    bool leaveAnyway(QWidget *, const QString &path, const QString &reason) override
    {
        reports << QStringLiteral("leaveAnyway %1: %2").arg(path, reason);
        return leave;
    }
    void saveFailedUnattended(const QString &path, const QString &reason) override
    {
        reports << QStringLiteral("unattended %1: %2").arg(path, reason);
    }
    QStringList reports;
    bool leave = true;
};

// Launches on the test's command: emit requested(); counts stopListening()
// (and calls atStop then, when set).
class FakeLaunchRequests final : public LaunchRequests {
public:
    void stopListening() override
    {
        ++stops;
        if (atStop)
            atStop();
    }
    int stops = 0;
    std::function<void()> atStop;
};

} // namespace morrowtone::test
