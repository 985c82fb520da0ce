// SPDX-License-Identifier: GPL-3.0-or-later
#include "atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morrowtone {

namespace {

// Makes a completed rename in folder survive a crash.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool writeAll(int fd, const QByteArray &data)
{
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// Creates a new file with a unique name in folder holding data, synced to
// disk. Returns its path, or an empty string on failure (nothing is left).
QString writeTemporary(const QString &folder, const QString &baseName, const QByteArray &data,
                       std::optional<mode_t> mode = std::nullopt)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = folder + QLatin1Char('/') + baseName + QStringLiteral(".new-")
            + QString::number(QRandomGenerator::global()->generate64(), 36);
        const QByteArray native = QFile::encodeName(name);
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        const bool ok = (!mode || ::fchmod(fd, *mode) == 0) && writeAll(fd, data) && ::fsync(fd) == 0;
        const bool closed = ::close(fd) == 0;
        if (ok && closed)
            return name;
        ::unlink(native.constData());
        return {};
    }
    return {};
}

// Writes data straight into a file that must not exist yet, for file systems
// that cannot rename without replacing. A failure removes the partial file.
bool createDirectly(const QString &path, const QByteArray &data)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!(ok && closed)) {
        ::unlink(native.constData());
        return false;
    }
    return true;
}

} // namespace

bool replaceFileAtomically(const QString &path, const QByteArray &data)
{
    // A link stays a link: its target is what gets replaced. A dangling link
    // is replaced by the file itself.
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            target = canonical;
    }
    const QFileInfo targetInfo(target);
    const QByteArray nativeTarget = QFile::encodeName(target);

    // The new file takes the old one's permissions.
    struct stat st {};
    std::optional<mode_t> mode;
    if (::stat(nativeTarget.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return false;
        mode = st.st_mode & 07777;
    }

    const QString temporary = writeTemporary(targetInfo.absolutePath(), targetInfo.fileName(), data, mode);
    if (temporary.isEmpty())
        return false;
    const QByteArray nativeTemporary = QFile::encodeName(temporary);
    if (::rename(nativeTemporary.constData(), nativeTarget.constData()) != 0) {
        ::unlink(nativeTemporary.constData());
        return false;
    }
    syncFolder(targetInfo.absolutePath());
    return true;
}

bool createFileAtomically(const QString &path, const QByteArray &data)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 || errno != ENOENT)
        return false;

    const QString temporary = writeTemporary(folder, info.fileName(), data);
    if (temporary.isEmpty())
        return false;
    const QByteArray nativeTemporary = QFile::encodeName(temporary);
    const QByteArray nativePath = QFile::encodeName(path);
    if (::renameat2(AT_FDCWD, nativeTemporary.constData(), AT_FDCWD, nativePath.constData(), RENAME_NOREPLACE) == 0) {
        syncFolder(folder);
        return true;
    }
    const int error = errno;
    ::unlink(nativeTemporary.constData());
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
        if (!createDirectly(path, data))
            return false;
        syncFolder(folder);
        return true;
    }
    return false;
}

} // namespace morrowtone
