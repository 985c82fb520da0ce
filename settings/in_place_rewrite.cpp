// SPDX-License-Identifier: GPL-3.0-or-later
#include "in_place_rewrite.h"

#include <QFile>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morrowtone {

namespace {

// Old bytes kept to put back when rewriting in place fails; the settings file
// is a few hundred bytes, and a larger file is rewritten without that net.
constexpr off_t kMaxKeptBytes = off_t(16) << 20;

std::optional<QByteArray> readWhole(int fd, off_t size)
{
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < out.size()) {
        const ssize_t n = ::pread(fd, out.data() + got, static_cast<size_t>(out.size() - got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += n;
    }
    out.truncate(got);
    return out;
}

// Writes data over the file's first bytes, cuts the file to data's length
// and syncs it: 0, or the errno value of the step that failed.
int overwrite(int fd, const QByteArray &data, const FileOps &ops)
{
    if (const int error = writeAt(fd, data, 0, ops))
        return error;
    if (ops.ftruncate(fd, static_cast<off_t>(data.size())) != 0)
        return errno;
    return ops.fsync(fd) != 0 ? errno : 0;
}

} // namespace

FileOutcome rewriteInPlace(const QString &target, const QByteArray &data, const FileOps &ops)
{
    const QByteArray nativeTarget = QFile::encodeName(target);
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(nativeTarget.constData(), O_RDWR | flags);
    const bool readable = fd >= 0;
    if (fd < 0 && errno == EACCES)
        fd = ::open(nativeTarget.constData(), O_WRONLY | flags);
    if (fd < 0)
        return FileOutcome::failed(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return FileOutcome::failed(error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileOutcome::notOrdinaryFile();
    }
    std::optional<QByteArray> old;
    if (readable && st.st_size <= kMaxKeptBytes)
        old = readWhole(fd, st.st_size);

    // Never cut first: a file truncated to nothing and then killed before
    // the write would lose every byte.
    int error = overwrite(fd, data, ops);
    if (error && old)
        overwrite(fd, *old, ops);
    if (::close(fd) != 0 && !error)
        error = errno;
    return error ? FileOutcome::failed(error) : FileOutcome::done();
}

} // namespace morrowtone
