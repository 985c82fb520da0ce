// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_ops.h"

#include <cerrno>

#include <unistd.h>

namespace morrowtone {

const FileOps &systemFileOps()
{
    // A function-local static, so it is built on first use and every caller shares the one table
    // of system functions.
    static const FileOps ops{::pwrite, ::ftruncate, ::fsync};
    return ops;
}

int writeAt(int fd, const QByteArray &data, off_t offset, const FileOps &ops)
{
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ops.pwrite(fd, p, static_cast<size_t>(left), offset);
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte write for a nonzero count would otherwise loop forever, so it is reported as
        // EIO.
        if (n <= 0)
            return n < 0 ? errno : EIO;
        // Advancing the pointer and the offset together makes a short write resume exactly where
        // it stopped.
        p += n;
        left -= n;
        offset += n;
    }
    return 0;
}

} // namespace morrowtone
