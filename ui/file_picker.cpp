/*
 * Defines the two name filters of DayFilePickers and bodies for the dialog and day-picker methods.
 * As shown, each pick returns no file and lastChosen returns an empty string.
 */
#include "file_picker.h"

namespace morrowtone {

const QString DayFilePickers::kWaveFilter = QStringLiteral("*.wav");
const QString DayFilePickers::kAnyFilter = QStringLiteral("All Files");

std::optional<QString> DialogFilePicker::getOpenFileName(QWidget *, const QString &, const QString &)
{
    return std::nullopt;
}

std::optional<QString> DayFilePickers::pickWaveFile(QWidget *, int) { return std::nullopt; }
std::optional<QString> DayFilePickers::pickRunFile(QWidget *, int) { return std::nullopt; }
QString DayFilePickers::lastChosen(int) const { return {}; }

} // namespace morrowtone
