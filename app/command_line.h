// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace morrowtone {

// What the program's command line asks for.
struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Fail };
    Action action = Action::Run;
    // --settings FILE, as given (empty when not given).
    QString settingsFile;
    // --hidden: start minimised to the tray.
    bool hidden = false;
    // --stop-alarm, --snooze: the desktop entry's actions, for the running
    // copy (which shows its window when no alarm rings); a start with no
    // copy running runs as without them.
    bool stopAlarm = false;
    bool snooze = false;
    // What to print: the help or the version on standard output, or the
    // error and the usage on standard error (Fail).
    QString output;

    // 0 for the help and the version, 2 for a command line that is wrong.
    int exitCode() const { return action == Action::Fail ? 2 : 0; }
};

// Reads the arguments (the first names the program). It needs a
// QCoreApplication for the usage text, but no display.
CommandLine parseCommandLine(const QStringList &arguments);

} // namespace morrowtone
