// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace morrowtone {

// Tells the user that the settings could not be saved, naming the file and
// the system's reason, so a failed save never passes for a good one.
class SaveFailureReporter {
public:
    virtual ~SaveFailureReporter() = default;
    // "Save Settings" failed.
    virtual void saveFailed(QWidget *window, const QString &path, const QString &reason) = 0;
    // AutoSave failed on the way out ("Exit", the close box): true to leave
    // all the same, false to stay.
    virtual bool leaveAnyway(QWidget *window, const QString &path, const QString &reason) = 0;
    // AutoSave failed with no one to ask (a termination signal, the end of
    // the session): one line on standard error, which the journal keeps.
    virtual void saveFailedUnattended(const QString &path, const QString &reason) = 0;
};

// Message boxes, and standard error.
class MessageBoxSaveFailureReporter final : public SaveFailureReporter {
public:
    void saveFailed(QWidget *window, const QString &path, const QString &reason) override;
    bool leaveAnyway(QWidget *window, const QString &path, const QString &reason) override;
    void saveFailedUnattended(const QString &path, const QString &reason) override;
};

// The one sentence all three tell.
QString saveFailureText(const QString &path, const QString &reason);

} // namespace morrowtone
