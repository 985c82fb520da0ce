// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/autostart.h"

#include "desktop/private_folder.h"
#include "settings/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace morrowtone {

namespace {

// The keys of the [Desktop Entry] group that say an entry is turned off.
bool entryTurnedOff(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // an entry that cannot be read starts nothing
    bool inMainGroup = false;
    // Entries are small; a huge file is no entry of ours.
    for (int lines = 0; lines < 10000 && !file.atEnd(); ++lines) {
        // readLine stops at 64 KiB, so a longer line is read in pieces, and each piece is taken as
        // a line of its own.
        const QByteArray line = file.readLine(64 * 1024).trimmed();
        if (line.startsWith('[')) {
            // Any other group header ends the main group, so keys in groups such as [Desktop
            // Action x] are ignored.
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        const int equals = line.indexOf('=');
        // Blank lines, comments and anything else without "=" carry no key.
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        // Only exact values count after trimming, so "Hidden=True" does not turn the entry off.
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return true;
    }
    return false;
}

} // namespace

QString desktopExecArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument is quoted as "" so that it still counts as one argument.
    bool quote = argument.isEmpty();
    for (const QChar c : argument)
        quote = quote || reserved.contains(c);
    QString quoted;
    if (quote) {
        quoted += QLatin1Char('"');
        for (const QChar c : argument) {
            // Within the quotes these four characters get a backslash: a$b becomes "a\$b", and
            // desktopStringValue then doubles that backslash to give "a\\$b".
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        quoted += QLatin1Char('"');
    } else {
        quoted = argument;
    }
    // Then the escapes of a string value, and "%" that would start a field code.
    return desktopStringValue(quoted).replace(QLatin1Char('%'), QStringLiteral("%%"));
}

QString desktopStringValue(const QString &value)
{
    QString escaped;
    // Each of these four characters becomes a two-character escape; every other character passes
    // through unchanged.
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            escaped += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return escaped;
}

XdgAutostart::XdgAutostart(QString userFolder, QStringList systemFolders, QString entryName, QString executable)
    : userFolder_(std::move(userFolder)), systemFolders_(std::move(systemFolders)), entryName_(std::move(entryName)),
      executable_(std::move(executable))
{}

QString XdgAutostart::userEntryPath() const { return QDir(userFolder_).filePath(entryName_); }

bool XdgAutostart::isEnabled() const
{
    QStringList folders = systemFolders_;
    folders.prepend(userFolder_);
    // The user folder comes first, then the system folders in order; the first folder holding the
    // entry decides, and with no entry anywhere the program does not start at login.
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(entryName_);
        if (QFileInfo::exists(path))
            return !entryTurnedOff(path);
    }
    return false;
}

QString XdgAutostart::setEnabled(bool enabled)
{
    QFile userEntry(userEntryPath());
    // The user entry is removed in every case, even when the state is already as asked, so
    // isEnabled() below sees only the system entries; if the removal fails, nothing else is done.
    if (userEntry.exists() && !userEntry.remove())
        return QStringLiteral("cannot remove %1: %2").arg(userEntryPath(), userEntry.errorString());
    // For example, turning it off while a system entry starts the program compares true against
    // false, so a user entry with Hidden=true is written.
    if (isEnabled() == enabled)
        return QString();
    // Off with a system entry in force, or on with none.
    return writeUserEntry(!enabled);
}

QString XdgAutostart::enableOnFirstStart(const QString &markerPath)
{
    // The marker alone decides: once it exists, nothing is ever written here again.
    if (QFileInfo::exists(markerPath))
        return QString();
    const QString folderError = createPrivateFolder(QFileInfo(markerPath).path());
    if (!folderError.isEmpty())
        return folderError;
    // The marker is written before the entry, so if writing the entry fails, a later start does
    // not try again.
    const FileOutcome marked = createFile(
        markerPath, QByteArrayLiteral("Start at Login was turned on at the first start; it is not done again.\n"));
    if (!marked.ok)
        return QStringLiteral("cannot write %1: %2").arg(markerPath, marked.reason);
    // Any user entry, even one with Hidden=true, or a system entry in force, leaves things as they
    // are.
    if (QFileInfo::exists(userEntryPath()) || isEnabled())
        return QString();
    return writeUserEntry(false);
}

QString XdgAutostart::writeUserEntry(bool hidden) const
{
    const QString folderError = createPrivateFolder(userFolder_);
    if (!folderError.isEmpty())
        return folderError;
    // Exec gets the quoted argument, while TryExec, a plain string, gets only the string escapes.
    QString entry = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=Morrowtone\n"
                                   "Comment=Start the alarm clock in the tray at login\n"
                                   "Exec=%1 --hidden\n"
                                   "TryExec=%2\n"
                                   "Terminal=false\n"
                                   "NoDisplay=true\n")
                        .arg(desktopExecArgument(executable_), desktopStringValue(executable_));
    if (entryName_.endsWith(QStringLiteral(".desktop")))
        entry += QStringLiteral("Icon=%1\n").arg(entryName_.chopped(8));
    if (hidden)
        entry += QStringLiteral("Hidden=true\n");
    const FileOutcome written = replaceFile(userEntryPath(), entry.toUtf8());
    if (!written.ok)
        return QStringLiteral("cannot write %1: %2").arg(userEntryPath(), written.reason);
    return QString();
}

} // namespace morrowtone
