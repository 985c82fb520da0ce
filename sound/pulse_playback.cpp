// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulse_playback.h"

#include "pulse_connection.h"

#include <pulse/channelmap.h>
#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>

#include <algorithm>
#include <vector>

namespace morrowtone {

namespace {
// How far ahead of the speaker the stream is kept filled: long enough to
// ride out a busy machine without a gap. On the loaded build machine the
// program was seen held back for a third of a second now and then, which
// 250 ms did not cover (PulseAudio and PipeWire both grant a stream about
// half of what it asks for as margin). A stop or a new sound disconnects
// the stream, so neither waits for what is buffered.
constexpr pa_usec_t kTargetLatencyUsec = 1000 * 1000;
constexpr qint64 kChunkFrames = 4096;
} // namespace

// Lives on the sound thread: every member is used there only (or under the
// mainloop lock when it is closed).
struct PulsePlayback::State final : PulseClient {
    using PulseClient::PulseClient;

    std::shared_ptr<PcmSource> source;
    // Keep the source while there is no server: an alarm's sound, whose
    // output is reported to the connection's clients (alarmSoundOn()).
    bool waitForServer = true;
    pa_stream *stream = nullptr;
    int channels = 0;
    bool draining = false;
    // The server's promise to say when the stream has played out; cancelled
    // with the stream, so its answer never reaches a State that is gone.
    pa_operation *drain = nullptr;
    std::vector<qint16> buffer;

    void onReady() override
    {
        if (source && !stream)
            createStream();
    }
    void onLost() override { streamLost(); }
    bool wantsConnection() const override { return source && !stream && waitForServer; }
    void onClosed() override { halt(); }

    void start(std::shared_ptr<PcmSource> next, bool wait)
    {
        dropStream();
        source = std::move(next);
        waitForServer = wait;
        if (!source)
            return;
        if (connection().context())
            createStream();
        else if (waitForServer)
            connection().ensureConnected();
        else
            source.reset();
    }

    // The stream could not be made or went away: a source that waits for
    // the server resumes on a new stream when possible.
    void streamLost()
    {
        dropStream();
        if (waitForServer)
            connection().retryLater();
        else
            source.reset();
    }

    void halt()
    {
        dropStream();
        source.reset();
    }

    void createStream()
    {
        pa_context *context = connection().context();
        if (!context || !source)
            return;
        const PcmFormat format = source->format();
        pa_sample_spec spec{};
        spec.format = PA_SAMPLE_S16NE;
        spec.rate = static_cast<uint32_t>(std::max(0, format.sampleRate));
        spec.channels = static_cast<uint8_t>(std::clamp(format.channels, 0, 255));
        pa_channel_map map{};
        if (format.channels <= 0 || format.channels > static_cast<int>(PA_CHANNELS_MAX) || !pa_sample_spec_valid(&spec)
            || !pa_channel_map_init_extend(&map, spec.channels, PA_CHANNEL_MAP_DEFAULT)) {
            source.reset(); // nothing the server could play
            return;
        }
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "alarm");
        stream = pa_stream_new_with_proplist(context, "Alarm sound", &spec, &map, props);
        pa_proplist_free(props);
        if (!stream) {
            streamLost();
            return;
        }
        channels = spec.channels;
        draining = false;
        pa_stream_set_state_callback(stream, &State::onStreamState, this);
        pa_stream_set_write_callback(stream, &State::onWrite, this);
        pa_stream_set_moved_callback(stream, &State::onMoved, this);
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kTargetLatencyUsec, &spec));
        attr.prebuf = static_cast<uint32_t>(-1);
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(-1);
        // Unmuted at full volume, whatever level the server remembers for
        // alarms (PulseAudio's stream-restore honours a volume given here).
        const pa_cvolume full = fullVolume();
        if (pa_stream_connect_playback(
                stream, nullptr, &attr,
                static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_UNMUTED), &full, nullptr)
            < 0)
            streamLost();
    }

    pa_cvolume fullVolume() const
    {
        pa_cvolume volume;
        pa_cvolume_set(&volume, static_cast<unsigned>(channels), PA_VOLUME_NORM);
        return volume;
    }

    // The stream is up: unmuted at full volume once more, since PipeWire's
    // session manager puts the level it remembers for alarms on a new
    // stream as it appears, over the one asked for (and then remembers this
    // one). An alarm's sound tells the connection's clients which output it
    // plays on.
    void streamReady()
    {
        pa_context *context = connection().context();
        const std::uint32_t input = pa_stream_get_index(stream);
        if (context && input != PA_INVALID_INDEX) {
            const pa_cvolume full = fullVolume();
            if (pa_operation *op = pa_context_set_sink_input_volume(context, input, &full, nullptr, nullptr))
                pa_operation_unref(op);
            if (pa_operation *op = pa_context_set_sink_input_mute(context, input, 0, nullptr, nullptr))
                pa_operation_unref(op);
        }
        reportOutput();
    }

    void reportOutput()
    {
        const std::uint32_t sink = pa_stream_get_device_index(stream);
        if (waitForServer && sink != PA_INVALID_INDEX)
            connection().alarmSoundOn(sink);
    }

    void forgetDrain(bool cancel)
    {
        if (!drain)
            return;
        if (cancel)
            pa_operation_cancel(drain);
        pa_operation_unref(drain);
        drain = nullptr;
    }

    void dropStream()
    {
        // The stream's disconnection is answered after any drain the server
        // had already finished: without the cancel, that answer would call
        // onDrained on this State after it was destroyed.
        forgetDrain(true);
        if (!stream)
            return;
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_set_moved_callback(stream, nullptr, nullptr);
        if (pa_stream_get_state(stream) == PA_STREAM_CREATING) {
            // The server has not answered yet, and libpulse cannot
            // disconnect such a stream: it would come up later and stay on
            // the server, unfed, for as long as the connection lasts. Hand
            // it to a callback that ends it once it is up; that callback
            // owns this reference from now on.
            pa_stream_set_state_callback(stream, &State::onAbandonedStreamState, nullptr);
        } else {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        stream = nullptr;
        draining = false;
    }

    // A dropped stream that was still being set up; uses nothing of State.
    static void onAbandonedStreamState(pa_stream *s, void *)
    {
        switch (pa_stream_get_state(s)) {
        case PA_STREAM_READY:
            pa_stream_disconnect(s);
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            pa_stream_set_state_callback(s, nullptr, nullptr);
            pa_stream_unref(s);
            break;
        default:
            break;
        }
    }

    void write(size_t bytes)
    {
        if (!stream || !source || draining)
            return;
        const size_t frameBytes = sizeof(qint16) * static_cast<size_t>(channels);
        qint64 frames = static_cast<qint64>(bytes / frameBytes);
        while (frames > 0) {
            const qint64 wanted = std::min(frames, kChunkFrames);
            buffer.resize(static_cast<size_t>(wanted) * static_cast<size_t>(channels));
            const qint64 got = std::min(source->read(buffer.data(), wanted), wanted);
            if (got <= 0) {
                finish();
                return;
            }
            if (pa_stream_write(stream, buffer.data(), static_cast<size_t>(got) * frameBytes, nullptr, 0,
                                PA_SEEK_RELATIVE)
                < 0)
                return;
            frames -= got;
        }
    }

    // The source has ended: play out what the server holds, then end.
    void finish()
    {
        draining = true;
        drain = pa_stream_drain(stream, &State::onDrained, this);
        if (!drain)
            halt();
    }

    static void onWrite(pa_stream *, size_t bytes, void *self) { static_cast<State *>(self)->write(bytes); }

    static void onDrained(pa_stream *s, int, void *self)
    {
        auto *state = static_cast<State *>(self);
        state->forgetDrain(false);
        if (s == state->stream && state->draining)
            state->halt();
    }

    static void onStreamState(pa_stream *s, void *self)
    {
        auto *state = static_cast<State *>(self);
        if (s != state->stream)
            return;
        const pa_stream_state_t st = pa_stream_get_state(s);
        if (st == PA_STREAM_READY)
            state->streamReady();
        else if (st == PA_STREAM_FAILED || st == PA_STREAM_TERMINATED)
            state->streamLost();
    }

    static void onMoved(pa_stream *s, void *self)
    {
        auto *state = static_cast<State *>(self);
        if (s == state->stream)
            state->reportOutput();
    }
};

PulsePlayback::PulsePlayback(PulseConnection &connection) : state_(connection) {}

PulsePlayback::~PulsePlayback() = default;

void PulsePlayback::play(std::unique_ptr<PcmSource> source) { start(std::move(source), true); }

void PulsePlayback::playIfConnected(std::unique_ptr<PcmSource> source) { start(std::move(source), false); }

void PulsePlayback::start(std::unique_ptr<PcmSource> source, bool waitForServer)
{
    // Shared only because a queued task must be copyable.
    std::shared_ptr<PcmSource> shared(std::move(source));
    state_.post([shared, waitForServer](State &state) mutable { state.start(std::move(shared), waitForServer); });
}

void PulsePlayback::stop()
{
    state_.post([](State &state) { state.halt(); });
}

} // namespace morrowtone
