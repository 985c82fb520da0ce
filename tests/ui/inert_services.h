// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/clock.h"
#include "ui/autostart.h"
#include "ui/file_opener.h"
#include "ui/file_picker.h"
#include "ui/links.h"
#include "ui/save_failure_reporter.h"
#include "ui/tray_availability.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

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

// A system tray that is there or not as the test says.
class FakeTrayAvailability final : public TrayAvailability {
public:
    explicit FakeTrayAvailability(bool available = true) : available_(available) {}
    bool isAvailable() const override { return available_; }
    void set(bool available)
    {
        available_ = available;
        emit changed();
    }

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

} // namespace morrowtone::test
