// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/private_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace morrowtone {

// The result is an empty string when the folder ends up existing as a folder, otherwise a one-line
// reason naming the path.
QString createPrivateFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    // The missing folders, outermost first.
    QStringList missing;
    // Walks up from the path to the nearest existing ancestor. The break stops at the root, whose
    // parent is itself, so a missing root cannot loop.
    for (QString at = path; !QFileInfo::exists(at); at = QFileInfo(at).path()) {
        missing.prepend(at);
        if (at == QFileInfo(at).path())
            break;
    }
    for (const QString &at : missing) {
        // EEXIST is accepted: a folder created meanwhile by another process does not fail the
        // call.
        if (::mkdir(QFile::encodeName(at).constData(), 0700) != 0 && errno != EEXIST)
            return QStringLiteral("cannot create %1: %2").arg(at, QString::fromLocal8Bit(std::strerror(errno)));
    }
    // Also covers a path that already exists as a plain file, which the walk leaves untouched.
    if (!QFileInfo(path).isDir())
        return QStringLiteral("%1 is not a folder").arg(path);
    return QString();
}

} // namespace morrowtone
