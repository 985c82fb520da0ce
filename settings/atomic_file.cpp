// SPDX-License-Identifier: GPL-3.0-or-later
#include "atomic_file.h"

#include "settings/file_ops.h"
#include "settings/in_place_rewrite.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morrowtone {

FileOutcome FileOutcome::failed(int error) { return {false, qt_error_string(error)}; }

namespace {

// As the kernel allows in one path.
constexpr int kMaxLinkHops = 40;
// Temporary files are named "<file>.new-<random number in base 36>".
constexpr QLatin1String kTemporaryInfix(".new-");
constexpr qsizetype kMaxTemporarySuffix = 13; // 2^64 in base 36

QByteArray native(const QString &path) { return QFile::encodeName(path); }

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameOf(const QString &path) { return path.mid(path.lastIndexOf(u'/') + 1); }

// The file a chain of symbolic links starting at path finally names, which
// need not exist; path itself when it is no link. Empty, with error set,
// when the chain cannot be followed.
QString finalTarget(const QString &path, int &error)
{
    QString current = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(native(current).constData(), &st) != 0) {
            if (errno == ENOENT)
                return current;
            error = errno;
            return {};
        }
        if (!S_ISLNK(st.st_mode))
            return current;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(native(current).constData(), buffer, sizeof buffer);
        if (n < 0 || n == ssize_t(sizeof buffer)) {
            error = n < 0 ? errno : ENAMETOOLONG;
            return {};
        }
        const QString next = QFile::decodeName(QByteArray(buffer, n));
        current = next.startsWith(u'/') ? next : folderOf(current) + u'/' + next;
    }
    error = ELOOP;
    return {};
}

// Whether fd is still the file named path (not deleted or replaced since).
bool isNamed(int fd, const QByteArray &path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

// Makes a completed rename in folder survive a crash.
void syncFolder(const QString &folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A new file beside target holding data, synced to disk, open and locked so
// that no start-up clean-up removes it while it is in use.
struct Temporary {
    QString path;
    int fd = -1;
};

// 0 with the temporary made, or the errno value of the step that failed
// (nothing is then left behind).
int makeTemporary(const QString &target, const QByteArray &data, std::optional<mode_t> mode, Temporary &out)
{
    const QString stem = folderOf(target) + u'/' + nameOf(target) + kTemporaryInfix;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = stem + QString::number(QRandomGenerator::global()->generate64(), 36);
        const QByteArray nativeName = native(name);
        const int fd = ::open(nativeName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        // A clean-up that took the lock first deletes the file: try a new one.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !isNamed(fd, nativeName)) {
            ::close(fd);
            continue;
        }
        int error = 0;
        if (mode && ::fchmod(fd, *mode) != 0)
            error = errno;
        if (!error)
            error = writeAt(fd, data, 0);
        if (!error && ::fsync(fd) != 0)
            error = errno;
        if (error) {
            ::unlink(nativeName.constData());
            ::close(fd);
            return error;
        }
        out = {name, fd};
        return 0;
    }
    return EEXIST;
}

// Writes data straight into a file that must not exist yet, for file systems
// that cannot rename without replacing. A failure removes the partial file.
FileOutcome createDirectly(const QString &path, const QByteArray &data)
{
    const QByteArray nativePath = native(path);
    const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return FileOutcome::failed(errno);
    int error = writeAt(fd, data, 0);
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (error) {
        ::unlink(nativePath.constData());
        return FileOutcome::failed(error);
    }
    return FileOutcome::done();
}

bool isTemporaryOf(const QString &name, const QString &prefix)
{
    if (!name.startsWith(prefix))
        return false;
    const qsizetype length = name.size() - prefix.size();
    if (length < 1 || length > kMaxTemporarySuffix)
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
        const QChar c = name[i];
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')))
            return false;
    }
    return true;
}

// Deletes the ordinary files named like the temporaries of target that no
// one holds locked.
void removeStaleTemporariesOf(const QString &target)
{
    const QString folder = folderOf(target);
    const QString prefix = nameOf(target) + kTemporaryInfix;
    const QStringList names
        = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!isTemporaryOf(name, prefix))
            continue;
        const QByteArray nativeName = native(folder + u'/' + name);
        const int fd = ::open(nativeName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && isNamed(fd, nativeName))
            ::unlink(nativeName.constData());
        ::close(fd);
    }
}

} // namespace

FileOutcome replaceFile(const QString &path, const QByteArray &data)
{
    int error = 0;
    const QString target = finalTarget(path, error);
    if (target.isEmpty())
        return FileOutcome::failed(error);

    // The new file takes the old one's permissions.
    std::optional<mode_t> mode;
    struct stat st {};
    if (::lstat(native(target).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return FileOutcome::failed(EISDIR);
        if (!S_ISREG(st.st_mode))
            return FileOutcome::notOrdinaryFile();
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return FileOutcome::failed(errno);
    }

    Temporary temporary;
    error = makeTemporary(target, data, mode, temporary);
    if ((error == EACCES || error == EPERM) && mode)
        return rewriteInPlace(target, data);
    if (error)
        return FileOutcome::failed(error);

    const QByteArray nativeTemporary = native(temporary.path);
    if (::rename(nativeTemporary.constData(), native(target).constData()) != 0) {
        error = errno;
        ::unlink(nativeTemporary.constData());
        ::close(temporary.fd);
        return FileOutcome::failed(error);
    }
    ::close(temporary.fd);
    syncFolder(folderOf(target));
    return FileOutcome::done();
}

FileOutcome createFile(const QString &path, const QByteArray &data)
{
    int error = 0;
    const QString target = finalTarget(path, error);
    if (target.isEmpty())
        return FileOutcome::failed(error);
    struct stat st {};
    if (::lstat(native(target).constData(), &st) == 0)
        return FileOutcome::failed(EEXIST);
    if (errno != ENOENT)
        return FileOutcome::failed(errno);

    Temporary temporary;
    error = makeTemporary(target, data, std::nullopt, temporary);
    if (error)
        return FileOutcome::failed(error);
    const QByteArray nativeTemporary = native(temporary.path);
    const QByteArray nativeTarget = native(target);
    if (::renameat2(AT_FDCWD, nativeTemporary.constData(), AT_FDCWD, nativeTarget.constData(), RENAME_NOREPLACE) == 0) {
        ::close(temporary.fd);
        syncFolder(folderOf(target));
        return FileOutcome::done();
    }
    error = errno;
    ::unlink(nativeTemporary.constData());
    ::close(temporary.fd);
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
        const FileOutcome direct = createDirectly(target, data);
        if (direct.ok)
            syncFolder(folderOf(target));
        return direct;
    }
    return FileOutcome::failed(error);
}

void removeStaleTemporaries(const QString &path)
{
    removeStaleTemporariesOf(path);
    int error = 0;
    const QString target = finalTarget(path, error);
    if (!target.isEmpty() && target != path)
        removeStaleTemporariesOf(target);
}

} // namespace morrowtone
