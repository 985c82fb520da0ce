// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/clock.h"
#include "ui/file_opener.h"
#include "ui/file_picker.h"
#include "ui/links.h"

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

} // namespace morrowtone::test
