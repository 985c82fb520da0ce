// SPDX-License-Identifier: GPL-3.0-or-later
#include "wave_file_source.h"

#include <QFile>

#include <pulse/sample.h>
#include <algorithm>
#include <cmath>
#include <sndfile.h>

namespace morrowtone {

std::unique_ptr<WaveFileSource> WaveFileSource::open(const QString &path, bool loop)
{
    if (path.isEmpty())
        return nullptr;
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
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
        new WaveFileSource(file, PcmFormat{info.samplerate, info.channels}, loop, floatData));
}

WaveFileSource::WaveFileSource(SNDFILE *file, PcmFormat format, bool loop, bool floatData)
    : file_(file), format_(format), loop_(loop), floatData_(floatData)
{
}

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

WaveFileSource::~WaveFileSource()
{
    sf_close(file_);
}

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
