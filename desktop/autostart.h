// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace morrowtone {

// Whether the program starts with the desktop session ("Start at Login").
class AutostartSetting {
public:
    virtual ~AutostartSetting() = default;
    virtual bool isEnabled() const = 0;
    // Returns an empty string on success, else what went wrong.
    virtual QString setEnabled(bool enabled) = 0;
};

// The freedesktop autostart entries: an entry named entryName in the user's
// autostart folder takes the place of one of that name in the system's. The
// program starts at login when the entry in force exists and is not turned
// off (Hidden=true, or GNOME's X-GNOME-Autostart-enabled=false). Read anew
// at every call, so changes made elsewhere show.
class XdgAutostart final : public AutostartSetting {
public:
    // userFolder: $XDG_CONFIG_HOME/autostart. systemFolders: the autostart
    // folders of $XDG_CONFIG_DIRS, most important first. entryName: the
    // application id followed by ".desktop". executable: the program, as a
    // user entry starts it.
    XdgAutostart(QString userFolder, QStringList systemFolders, QString entryName, QString executable);

    bool isEnabled() const override;
    // Off: writes a user entry with Hidden=true. On: removes the user entry,
    // and writes one that starts the program when no system entry does.
    QString setEnabled(bool enabled) override;

    QString userEntryPath() const;

private:
    QString writeUserEntry(bool hidden) const;

    QString userFolder_;
    QStringList systemFolders_;
    QString entryName_;
    QString executable_;
};

// One argument of a desktop entry's Exec key, quoted and escaped as the
// Desktop Entry Specification asks (a path with blanks, quotes, "$" or "%"
// stays one argument and is taken literally).
QString desktopExecArgument(const QString &argument);

} // namespace morrowtone
