// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/week_schedule.h"

#include <QLocale>
#include <QString>

namespace morrowtone {

// How a save ended. On failure, path names the file and reason gives the
// system's words for what went wrong ("Permission denied"), so the window
// can tell the user.
struct SaveResult {
    bool ok = false;
    QString path;
    QString reason;

    explicit operator bool() const { return ok; }
};

// The settings file (settings.txt): 73 lines, CR LF after each, UTF-8.
// Lines 1-3 hold the options (fade, autosave, volume); then ten lines per day,
// Monday to Sunday, in the field order of DaySchedule.
class SettingsStore {
public:
    static constexpr int kLineCount = 73;

    // path: the settings file. locale: the user's locale, for the time lines.
    explicit SettingsStore(QString path, QLocale locale = QLocale::system());

    QString path() const { return path_; }
    // True only for an ordinary file at path() (a link is followed) that
    // holds at least one byte; a folder of that name, anything else that is
    // no ordinary file, and an empty file count as missing (no save ever
    // writes an empty file). A name that starts with a dot (--settings
    // ~/.alarms.txt) only keeps the file out of listings: it counts like any
    // other.
    bool settingsFileExists() const;

    // Deletes the temporary files that saves killed half-way left beside
    // the settings file; those a running save still holds are kept. Start-up
    // calls it before the defaults step.
    void removeStaleTemporaryFiles() const;

    // Creates the file with the 73 default lines (332 bytes). Replaces
    // nothing already at path() but an empty ordinary file; a link to a
    // missing file has the file made at its target.
    void WriteDefaultSettings() const;
    // Reads the file into the model. When there is no file to read, it is
    // empty, or it cannot be opened or read at all, the model takes the
    // default file's values. Otherwise a line that is missing (a short file) sets its field
    // to 0, midnight or empty text, and a line that does not convert, or a
    // value the field refuses, keeps the field as it was.
    void LoadSettings(ScheduleModel &model) const;
    // Writes the 73 lines from the model, atomically: the old file stays
    // whole until the new one is complete on disk. When the folder takes no
    // new files but settings.txt is writable, the file is rewritten in place.
    // Only an ordinary file, or nothing, is replaced; a link is followed.
    // Callers may ignore the result.
    SaveResult SaveSettings(const ScheduleModel &model) const;

private:
    QString path_;
    QLocale locale_;
};

} // namespace morrowtone
