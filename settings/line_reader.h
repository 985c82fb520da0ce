// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace morrowtone {

// Reads a text file line by line with bounded memory. Lines end with LF; the
// CRs before it (CR LF, or CR CR LF from a file converted twice) are dropped,
// as are CRs at the very end of the file, and a last line without an end
// still counts. A UTF-8 byte-order mark at the start of the file is dropped;
// one anywhere else is part of its line. Only ordinary files are read, so a
// fifo or a device at the path can neither block nor flood the reader.
class LineReader {
public:
    // Longest line kept (without its line end); longer ones are skipped up
    // to their end.
    static constexpr qsizetype kMaxLineBytes = 1 << 20;
    // Bytes scanned at most; past this the file counts as ended.
    static constexpr qint64 kMaxTotalBytes = qint64(256) << 20;

    enum class Result {
        Line,    // a line was read
        TooLong, // a line was there but exceeded kMaxLineBytes
        End,     // no further line (end of file, read error, not opened)
    };

    // Opens the file and reads its first bytes.
    explicit LineReader(const QString &path);
    ~LineReader();
    LineReader(const LineReader &) = delete;
    LineReader &operator=(const LineReader &) = delete;

    // False when the file is missing, no ordinary file, or cannot be opened
    // or read at all; an empty file is open.
    bool isOpen() const { return fd_ >= 0; }
    // True for an open file that holds no bytes at all.
    bool isEmpty() const { return isOpen() && scanned_ == 0; }
    Result next(QByteArray &line);

private:
    enum class Fill { Data, End, Error };
    Fill fill();

    int fd_ = -1;
    bool atEnd_ = false;
    bool firstLine_ = true;
    qint64 scanned_ = 0;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    qsizetype len_ = 0;
};

} // namespace morrowtone
