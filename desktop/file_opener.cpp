// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/file_opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace morrowtone {

DesktopFileOpener::DesktopFileOpener() : desktopOpen_([](const QUrl &url) { return QDesktopServices::openUrl(url); }) {}

DesktopFileOpener::DesktopFileOpener(DesktopOpen desktopOpen) : desktopOpen_(std::move(desktopOpen)) {}

bool DesktopFileOpener::open(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Made absolute by hand rather than through QFileInfo::absoluteFilePath(),
    // which may clean '..' and so name another file behind a symbolic link.
    // An absolute program path also keeps QProcess from searching PATH.
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path;
    const QFileInfo info(absolute);
    if (!info.exists())
        return false;

    if (info.isFile() && info.isExecutable()) {
        const qsizetype slash = absolute.lastIndexOf(u'/');
        const QString folder = slash == 0 ? QStringLiteral("/") : absolute.left(slash);
        if (QProcess::startDetached(absolute, {}, folder))
            return true;
    }
    return desktopOpen_ && desktopOpen_(QUrl::fromLocalFile(absolute));
}

} // namespace morrowtone
