// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <sys/types.h>

namespace morrowtone {

// The system calls that change a file's bytes, as a rewrite makes them. Each
// behaves like the call of the same name: -1 and errno on failure. Tests put
// their own in place to cut a rewrite short, or fail it, at any step.
struct FileOps {
    ssize_t (*pwrite)(int fd, const void *buffer, size_t count, off_t offset);
    int (*ftruncate)(int fd, off_t length);
    int (*fsync)(int fd);
};

// The system's own calls.
const FileOps &systemFileOps();

// Writes all of data at offset, resuming after short writes and EINTR.
// 0, or the errno value of the write that failed.
int writeAt(int fd, const QByteArray &data, off_t offset, const FileOps &ops = systemFileOps());

} // namespace morrowtone
