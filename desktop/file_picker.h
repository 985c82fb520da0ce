// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <optional>

class QWidget;

namespace morrowtone {

// The open-file dialog.
class FilePicker {
public:
    virtual ~FilePicker() = default;
    // Shows a modal open-file dialog starting on `startPath` (a file: opens in
    // its folder with the file's name filled in; empty: the platform's
    // default) with one Qt name filter ("*.wav (*.wav)" style). Returns the
    // chosen file's full path, or nothing when cancelled.
    virtual std::optional<QString> getOpenFileName(QWidget *parent, const QString &startPath, const QString &filter)
        = 0;
};

// QFileDialog with the platform's title and options (the native dialog where
// the desktop has one).
class DialogFilePicker final : public FilePicker {
public:
    std::optional<QString> getOpenFileName(QWidget *parent, const QString &startPath, const QString &filter) override;
};

// The wave file and file-to-run pickers of the seven days. Each day has one
// dialog state shared by its two buttons: it remembers the last file chosen
// through it and opens on it. A cancelled dialog changes nothing: the caller
// keeps whatever its box holds.
class DayFilePickers {
public:
    static constexpr int kDays = 7;
    static const QString kWaveFilter; // "*.wav (*.wav)": names ending in .wav
    static const QString kAnyFilter;  // "All Files (*)": every file

    explicit DayFilePickers(FilePicker &picker) : picker_(picker) {}

    // Returns the new text for the day's wave box, or nothing to keep it.
    std::optional<QString> pickWaveFile(QWidget *parent, int dayIndex);
    // Returns the new text for the day's file-to-run box, or nothing.
    std::optional<QString> pickRunFile(QWidget *parent, int dayIndex);

    // The last file chosen through the day's dialog; empty before the first
    // choice and for a day index outside 0..6.
    QString lastChosen(int dayIndex) const;

private:
    std::optional<QString> pick(QWidget *parent, int dayIndex, const QString &filter);

    FilePicker &picker_;
    std::array<QString, kDays> lastChosen_{};
};

} // namespace morrowtone
