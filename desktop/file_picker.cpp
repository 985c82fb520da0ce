// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/file_picker.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace morrowtone {

const QString DayFilePickers::kWaveFilter = QStringLiteral("*.wav (*.wav)");
namespace {
// QT_TRANSLATE_NOOP only marks the English text for translation under this context. The raw
// pointer is kept so that pickRunFile() can translate it at each call.
const char *const kAnyFilterText = QT_TRANSLATE_NOOP("morrowtone::DayFilePickers", "All Files (*)");
} // namespace

// The English form; the dialog shows the translation.
const QString DayFilePickers::kAnyFilter = QString::fromLatin1(kAnyFilterText);

std::optional<QString> DialogFilePicker::getOpenFileName(QWidget *parent, const QString &startPath,
                                                         const QString &filter)
{
    // An empty title gives the dialog the platform's own title. A cancelled dialog returns an
    // empty string, which becomes nothing here.
    const QString chosen = QFileDialog::getOpenFileName(parent, QString(), startPath, filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

std::optional<QString> DayFilePickers::pickWaveFile(QWidget *parent, int dayIndex)
{
    return pick(parent, dayIndex, kWaveFilter);
}

std::optional<QString> DayFilePickers::pickRunFile(QWidget *parent, int dayIndex)
{
    // The filter is translated at call time, so it follows whatever translator is loaded then;
    // kAnyFilter keeps the English form.
    return pick(parent, dayIndex, QCoreApplication::translate("morrowtone::DayFilePickers", kAnyFilterText));
}

QString DayFilePickers::lastChosen(int dayIndex) const
{
    if (dayIndex < 0 || dayIndex >= kDays)
        return {};
    return lastChosen_[static_cast<size_t>(dayIndex)];
}

std::optional<QString> DayFilePickers::pick(QWidget *parent, int dayIndex, const QString &filter)
{
    if (dayIndex < 0 || dayIndex >= kDays)
        return std::nullopt;
    QString &last = lastChosen_[static_cast<size_t>(dayIndex)];
    // Both of a day's buttons share this slot. For example, picking a wave file for day 2 makes
    // day 2's file-to-run dialog open on that file too.
    std::optional<QString> chosen = picker_.getOpenFileName(parent, last, filter);
    // An empty path from any picker counts as a cancel and leaves the remembered file unchanged.
    if (chosen && !chosen->isEmpty())
        last = *chosen;
    else
        chosen.reset();
    return chosen;
}

} // namespace morrowtone
