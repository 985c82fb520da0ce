// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_reader.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morrowtone {

namespace {
constexpr qsizetype kChunkBytes = 64 * 1024;
// Room for the CRs that end a line at the length bound (CR CR LF).
constexpr qsizetype kLineEndSlack = 2;
} // namespace

LineReader::LineReader(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK keeps open() from waiting on a fifo; the type check below
    // then refuses everything but an ordinary file.
    fd_ = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd_ < 0)
        return;
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // The first chunk is read in the constructor so that isEmpty() is known, and a read error
    // leaves the reader closed.
    buffer_.resize(kChunkBytes);
    if (fill() == Fill::Error) {
        ::close(fd_);
        fd_ = -1;
    }
}

LineReader::~LineReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

LineReader::Fill LineReader::fill()
{
    if (atEnd_ || fd_ < 0)
        return Fill::End;
    // The limit is checked before each read, so scanned_ can pass kMaxTotalBytes by up to one
    // chunk.
    if (scanned_ >= kMaxTotalBytes) {
        atEnd_ = true;
        return Fill::End;
    }
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data(), static_cast<size_t>(buffer_.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Setting atEnd_ on both end and error makes every later fill() return End without
            // touching the file.
            atEnd_ = true;
            return n == 0 ? Fill::End : Fill::Error;
        }
        pos_ = 0;
        len_ = n;
        scanned_ += n;
        return Fill::Data;
    }
}

LineReader::Result LineReader::next(QByteArray &line)
{
    line.clear();
    bool any = false;
    bool tooLong = false;
    bool ended = false;
    while (!ended) {
        if (pos_ >= len_ && fill() != Fill::Data)
            break;
        const char *start = buffer_.constData() + pos_;
        const auto available = static_cast<size_t>(len_ - pos_);
        const void *lf = std::memchr(start, '\n', available);
        const qsizetype take = lf ? static_cast<const char *>(lf) - start : qsizetype(available);
        any = true;
        if (!tooLong) {
            // The slack keeps a line of exactly kMaxLineBytes that ends in CR CR LF: 1 MiB + 2
            // passes here, and the CRs are chopped below.
            if (line.size() + take > kMaxLineBytes + kLineEndSlack) {
                tooLong = true;
                // Once a line is too long, its memory is freed, but scanning continues to its LF
                // so the next call starts on a fresh line.
                line.clear();
                line.squeeze();
            } else {
                line.append(start, take);
            }
        }
        pos_ += take;
        if (lf) {
            ++pos_;
            ended = true;
        }
    }
    // any stays false only when no bytes were left, so a file ending in LF gives End after its
    // last line rather than an empty line.
    if (!any)
        return Result::End;

    // Only the very first call checks for the mark, even when that line turns out too long.
    if (firstLine_) {
        firstLine_ = false;
        if (line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
    }
    if (tooLong)
        return Result::TooLong;
    while (line.endsWith('\r'))
        line.chop(1);
    // CR chopping cannot bring a line within the limit when more than two bytes over it are not
    // CRs.
    if (line.size() > kMaxLineBytes) {
        line.clear();
        return Result::TooLong;
    }
    return Result::Line;
}

} // namespace morrowtone
