// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/cd_audio.h"
#include "sound/pulse_playback.h"

#include <QString>

namespace morrowtone {

class PulseConnection;

// The "cdaudio" device on a CD drive (or a disc image): takes the command
// strings "open cdaudio", "close cdaudio", "stop cdaudio", "play cdaudio",
// "set cdaudio time format milliseconds" and "status cdaudio position track
// N" (words in any case, blanks collapsed). "play" plays the disc digitally
// through the sound server from the track named by the last status query
// (the first track when that names no audio track of the disc) to the end
// of the disc. Every command returns at once: the drive is only read on a
// worker thread, so a missing disc or drive shows as the built-in alarm
// sound (see DiscPcmSource), not as an error code. Only "open" with no
// device at all fails.
class CdioAudioDevice final : public CdAudioDevice {
public:
    CdioAudioDevice(PulseConnection &connection, QString devicePath);

    std::uint32_t sendCommand(const QString &command) override;

private:
    QString devicePath_;
    PulsePlayback playback_;
    bool open_ = false;
    int track_ = 0;
};

} // namespace morrowtone
