// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace morrowtone {

// Where the wake helper is installed, from the folder of the installed
// executable (as the install rules lay them out).
inline constexpr char kWakeHelperFromBin[] = MORROWTONE_WAKE_HELPER_FROM_BINDIR;

// What the location rule looks at.
struct ProgramFileFacts {
    QString executableFolder;
    // blank.wav lies beside the executable (the build tree, an unpacked copy).
    bool blankBesideExecutable = false;
    // blank.wav lies in ../share/morrowtone/ from the executable (installed).
    bool blankInstalled = false;
    // The user's configuration folder ($XDG_CONFIG_HOME, ~/.config).
    QString configFolder;
    // The folder a relative --settings path starts from.
    QString workingFolder;
    // --settings FILE (empty when not given).
    QString settingsOption;
};

// Where the program keeps its files.
struct ProgramFiles {
    QString settingsFile;
    // Where blank.wav lives.
    QString dataFolder;
    // A folder to create, private to the user (mode 0700), before the
    // settings are read; empty when there is none to create.
    QString privateFolder;
    // The wake helper morrowtone-wake (which may be missing).
    QString wakeHelper;
    // An installed copy: the file that records, in the configuration
    // folder's morrowtone/, that its first start turned "Start at Login" on
    // (empty when run from its own folder, which writes no autostart entry
    // of its own accord).
    QString autostartMarker;
};

// The location rule. Run from its own folder (blank.wav beside the
// executable), the program keeps settings.txt beside the executable;
// installed (blank.wav in ../share/morrowtone/), in the configuration
// folder's morrowtone/; --settings names the file in either case. A copy with
// blank.wav in neither place keeps everything beside the executable. The
// wake helper lies beside the executable, or installed in libexec/morrowtone/
// (kWakeHelperFromBin from the executable's folder). Only an installed copy
// has an autostart marker, whatever --settings says.
ProgramFiles locateProgramFiles(const ProgramFileFacts &facts);

} // namespace morrowtone
