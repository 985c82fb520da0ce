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
    // Shows a modal open-file dialog starting on `startPath` (empty: the
    // platform's default) with one name filter ("*.wav (*.wav)" style).
    // Returns the chosen file's full path, or nothing when cancelled.
    virtual std::optional<QString> getOpenFileName(QWidget *parent, const QString &startPath,
                                                   const QString &filter) = 0;
};

class DialogFilePicker final : public FilePicker {
public:
    std::optional<QString> getOpenFileName(QWidget *parent, const QString &startPath,
                                           const QString &filter) override;
};

// The wave file and file-to-run pickers of the seven days. Each day has one
// dialog state shared by its two buttons: it remembers the last file chosen
// through it and opens on it. A cancelled dialog changes nothing.
class DayFilePickers {
public:
    static const QString kWaveFilter; // "*.wav"
    static const QString kAnyFilter;  // "All Files"

    explicit DayFilePickers(FilePicker &picker) : picker_(picker) {}

    // Returns the new text for the day's wave box, or nothing to keep it.
    std::optional<QString> pickWaveFile(QWidget *parent, int dayIndex);
    // Returns the new text for the day's file-to-run box, or nothing.
    std::optional<QString> pickRunFile(QWidget *parent, int dayIndex);

    QString lastChosen(int dayIndex) const;

private:
    std::optional<QString> pick(QWidget *parent, int dayIndex, const QString &filter);

    FilePicker &picker_;
    std::array<QString, 7> lastChosen_{};
};

} // namespace morrowtone
