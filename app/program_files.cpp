// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_files.h"

#include <QDir>

namespace morrowtone {

ProgramFiles locateProgramFiles(const ProgramFileFacts &facts)
{
    const QDir executableFolder(facts.executableFolder);
    ProgramFiles files;
    // The installed layout is used only when blank.wav is under share and not beside the
    // executable. A copy with blank.wav in both places, or in neither, takes the else branch.
    if (facts.blankInstalled && !facts.blankBesideExecutable) {
        files.dataFolder = QDir::cleanPath(executableFolder.filePath(QStringLiteral("../share/morrowtone")));
        files.privateFolder = QDir::cleanPath(QDir(facts.configFolder).filePath(QStringLiteral("morrowtone")));
        files.settingsFile = files.privateFolder + QStringLiteral("/settings.txt");
        files.wakeHelper = QDir::cleanPath(
            executableFolder.filePath(QString::fromUtf8(kWakeHelperFromBin) + QStringLiteral("/morrowtone-wake")));
        files.autostartMarker = files.privateFolder + QStringLiteral("/autostart-offered");
    } else {
        // This branch sets no private folder and no autostart marker; both stay empty.
        files.dataFolder = QDir::cleanPath(facts.executableFolder);
        files.settingsFile = QDir(files.dataFolder).filePath(QStringLiteral("settings.txt"));
        files.wakeHelper = QDir(files.dataFolder).filePath(QStringLiteral("morrowtone-wake"));
    }
    // A relative option is resolved against the working folder: "s.txt" run from /home/u gives
    // /home/u/s.txt. Clearing the private folder means no folder is created, but an installed copy
    // keeps its autostart marker.
    if (!facts.settingsOption.isEmpty()) {
        files.settingsFile = QDir(facts.workingFolder).absoluteFilePath(facts.settingsOption);
        files.privateFolder.clear();
    }
    return files;
}

} // namespace morrowtone
