// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace morrowtone {

// A "cdaudio" device driven by command strings ("open cdaudio", "play
// cdaudio", ...). Every command returns at once with 0 for success or a
// non-zero error code; the device never blocks its caller.
class CdAudioDevice {
public:
    virtual ~CdAudioDevice() = default;
    virtual std::uint32_t sendCommand(const QString &command) = 0;
};

// Error codes of the command layer (0 is success).
enum CdAudioError : std::uint32_t {
    kCdAudioUnknownCommand = 261, // not a command of this device
    kCdAudioNoDevice = 262,       // no drive to open
    kCdAudioNoMedia = 263,        // no audio disc in the drive
    kCdAudioNotOpen = 264,        // the command needs "open cdaudio" first
    kCdAudioBadTrack = 265,       // no such track on the disc
    kCdAudioOutputFailed = 266,   // the sound could not be played
    kCdAudioBadParameter = 267,   // a value the command does not take
};

// A device with no drive behind it: every command fails.
class NoCdAudioDevice final : public CdAudioDevice {
public:
    std::uint32_t sendCommand(const QString &) override { return kCdAudioNoDevice; }
};

// Stops CD audio and releases the device (stopOnly), or stops it and starts
// playback again from the given track. Sends every command of its sequence
// whatever the others return, and returns the code of the last one.
std::uint32_t ControlCdAudio(CdAudioDevice &device, std::int16_t track, bool stopOnly);

} // namespace morrowtone
