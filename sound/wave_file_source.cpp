// SPDX-License-Identifier: GPL-3.0-or-later
#include "wave_file_source.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <pulse/sample.h>
#include <sndfile.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morrowtone {

namespace {

// Opens a regular file for reading, or returns -1. The type is checked on
// the open descriptor, and the open itself cannot block on a FIFO or a
// device (O_NONBLOCK), which is cleared again for the reads.
int openRegularFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int descriptor(void *file) { return static_cast<WaveFileSource::Descriptor *>(file)->fd; }

// libsndfile reads through these, so the descriptor stays ours: its own
// sf_open_fd() closes the descriptor when it fails, whatever it was asked.
sf_count_t fileLength(void *file)
{
    struct stat st {};
    return ::fstat(descriptor(file), &st) == 0 ? st.st_size : -1;
}

sf_count_t seekFile(sf_count_t offset, int whence, void *file) { return ::lseek(descriptor(file), offset, whence); }

sf_count_t readFile(void *out, sf_count_t count, void *file)
{
    sf_count_t done = 0;
    while (done < count) {
        const ssize_t got
            = ::read(descriptor(file), static_cast<char *>(out) + done, static_cast<size_t>(count - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

sf_count_t writeNothing(const void *, sf_count_t, void *) { return 0; }

sf_count_t tellFile(void *file) { return ::lseek(descriptor(file), 0, SEEK_CUR); }

} // namespace

WaveFileSource::Descriptor::~Descriptor()
{
    if (fd >= 0)
        ::close(fd);
}

std::unique_ptr<WaveFileSource> WaveFileSource::open(const QString &path, bool loop)
{
    if (path.isEmpty())
        return nullptr;
    auto fd = std::make_unique<Descriptor>(openRegularFile(path));
    if (fd->fd < 0)
        return nullptr;
    SF_VIRTUAL_IO io{&fileLength, &seekFile, &readFile, &writeNothing, &tellFile};
    SF_INFO info{};
    SNDFILE *file = sf_open_virtual(&io, SFM_READ, &info, fd.get());
    if (!file)
        return nullptr;
    pa_sample_spec spec{PA_SAMPLE_S16NE, static_cast<uint32_t>(info.samplerate),
                        static_cast<uint8_t>(info.channels > 0 && info.channels <= 255 ? info.channels : 0)};
    if (info.frames <= 0 || info.channels <= 0 || info.channels > static_cast<int>(PA_CHANNELS_MAX)
        || !pa_sample_spec_valid(&spec)) {
        sf_close(file);
        return nullptr;
    }
    const int encoding = info.format & SF_FORMAT_SUBMASK;
    const bool floatData = encoding == SF_FORMAT_FLOAT || encoding == SF_FORMAT_DOUBLE;
    return std::unique_ptr<WaveFileSource>(
        new WaveFileSource(std::move(fd), file, PcmFormat{info.samplerate, info.channels}, loop, floatData));
}

WaveFileSource::WaveFileSource(std::unique_ptr<Descriptor> fd, SNDFILE *file, PcmFormat format, bool loop,
                               bool floatData)
    : fd_(std::move(fd)), file_(file), format_(format), loop_(loop), floatData_(floatData)
{}

qint64 WaveFileSource::readFrames(qint16 *out, qint64 frames)
{
    if (!floatData_)
        return sf_readf_short(file_, out, frames);
    floats_.resize(static_cast<size_t>(frames * format_.channels));
    const sf_count_t got = sf_readf_float(file_, floats_.data(), frames);
    for (qint64 i = 0; i < got * format_.channels; ++i) {
        const float v = std::clamp(floats_[static_cast<size_t>(i)], -1.0f, 1.0f);
        out[i] = static_cast<qint16>(std::lround(v * 32767.0f));
    }
    return got;
}

WaveFileSource::~WaveFileSource() { sf_close(file_); }

qint64 WaveFileSource::read(qint16 *out, qint64 frames)
{
    qint64 done = 0;
    bool rewound = false;
    while (done < frames) {
        const sf_count_t got = readFrames(out + done * format_.channels, frames - done);
        if (got > 0) {
            done += got;
            rewound = false;
            continue;
        }
        // At the end (or a read error): start over when looping, unless
        // nothing could be read right after starting over.
        if (!loop_ || rewound || sf_seek(file_, 0, SEEK_SET) < 0)
            break;
        rewound = true;
    }
    return done;
}

} // namespace morrowtone
