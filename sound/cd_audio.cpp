// SPDX-License-Identifier: GPL-3.0-or-later
#include "cd_audio.h"

namespace morrowtone {

std::uint32_t ControlCdAudio(CdAudioDevice &device, std::int16_t track, bool stopOnly)
{
    // Stop and close come first on both paths. Each call overwrites status, so only the last
    // command's code reaches the caller; an earlier failure does not stop the sequence.
    std::uint32_t status = device.sendCommand(QStringLiteral("stop cdaudio"));
    status = device.sendCommand(QStringLiteral("close cdaudio"));
    if (stopOnly)
        return status;
    status = device.sendCommand(QStringLiteral("status cdaudio position track ") + QString::number(track));
    status = device.sendCommand(QStringLiteral("open cdaudio"));
    status = device.sendCommand(QStringLiteral("set cdaudio time format milliseconds"));
    status = device.sendCommand(QStringLiteral("play cdaudio"));
    return status;
}

} // namespace morrowtone
