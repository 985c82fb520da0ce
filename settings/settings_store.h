// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/week_schedule.h"

#include <QLocale>
#include <QString>

namespace morrowtone {

// The settings file (settings.txt): 73 lines, CR LF after each, UTF-8.
// Lines 1-3 hold the options (fade, autosave, volume); then ten lines per day,
// Monday to Sunday, in the field order of DaySchedule.
class SettingsStore {
public:
    static constexpr int kLineCount = 73;

    // path: the settings file. locale: the user's locale, for the time lines.
    explicit SettingsStore(QString path, QLocale locale = QLocale::system());

    QString path() const { return path_; }
    // True only for an ordinary, non-hidden file at path(); a folder of that
    // name or a hidden file counts as missing.
    bool settingsFileExists() const;

    // Creates the file with the 73 default lines (332 bytes). Never replaces
    // anything already at path().
    void WriteDefaultSettings() const;
    // Reads the file into the model. A line that cannot be read sets its
    // field to 0, midnight or empty text; a line that does not convert, or a
    // value the field refuses, keeps the field as it was.
    void LoadSettings(ScheduleModel &model) const;
    // Writes the 73 lines from the model, atomically: the old file stays
    // whole until the new one is complete on disk. Returns false on failure
    // (callers may ignore it).
    bool SaveSettings(const ScheduleModel &model) const;

private:
    QString path_;
    QLocale locale_;
};

} // namespace morrowtone
