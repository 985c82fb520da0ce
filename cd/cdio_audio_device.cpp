// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdio_audio_device.h"

#include "disc_pcm_source.h"

#include <QStringList>

namespace morrowtone {

CdioAudioDevice::CdioAudioDevice(PulseConnection &connection, QString devicePath)
    : devicePath_(std::move(devicePath)), playback_(connection)
{}

std::uint32_t CdioAudioDevice::sendCommand(const QString &command)
{
    const QStringList words = command.simplified().toLower().split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2 || words.at(1) != u"cdaudio")
        return kCdAudioUnknownCommand;
    const QString &verb = words.at(0);
    const QStringList rest = words.mid(2);

    if (verb == u"open" && rest.isEmpty()) {
        // The drive is not looked at here: an alarm's play command follows
        // at once and must not wait on the file system, and a drive that has
        // gone since start-up then rings with the built-in sound (the
        // worker finds nothing to read) instead of refusing to play.
        if (devicePath_.isEmpty())
            return kCdAudioNoDevice;
        open_ = true;
        return 0;
    }
    if (verb == u"close" && rest.isEmpty()) {
        playback_.stop();
        const bool wasOpen = open_;
        open_ = false;
        return wasOpen ? 0u : std::uint32_t(kCdAudioNotOpen);
    }
    if (verb == u"stop" && rest.isEmpty()) {
        if (!open_)
            return kCdAudioNotOpen;
        playback_.stop();
        return 0;
    }
    if (verb == u"play" && rest.isEmpty()) {
        if (!open_)
            return kCdAudioNotOpen;
        playback_.play(std::make_unique<DiscPcmSource>(devicePath_, track_));
        return 0;
    }
    if (verb == u"set" && rest.size() == 3 && rest.at(0) == u"time" && rest.at(1) == u"format") {
        if (rest.at(2) != u"milliseconds" && rest.at(2) != u"ms")
            return kCdAudioBadParameter;
        return open_ ? 0u : std::uint32_t(kCdAudioNotOpen);
    }
    if (verb == u"status" && rest.size() == 3 && rest.at(0) == u"position" && rest.at(1) == u"track") {
        // Remembered for the next play; the reply (the track's position) is
        // not produced, and reading the disc here would block the caller.
        bool ok = false;
        const int track = rest.at(2).toInt(&ok);
        if (!ok)
            return kCdAudioBadParameter;
        track_ = track;
        return 0;
    }
    return kCdAudioUnknownCommand;
}

} // namespace morrowtone
