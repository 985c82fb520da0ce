// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_stream_memory.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

// One connection on a private main loop, driven until each request is done.
class Session {
public:
    // The loop is made first, since the context runs on it. NOAUTOSPAWN keeps a missing server
    // from being started; when connecting fails, ready() reports false.
    explicit Session(const char *server) : loop_(pa_mainloop_new())
    {
        context_ = pa_context_new(pa_mainloop_get_api(loop_), "morrowtone-test-stream-memory");
        if (pa_context_connect(context_, server, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0)
            runUntil([this] { return pa_context_get_state(context_) == PA_CONTEXT_READY; });
    }
    // Teardown goes stream, then context, then loop: each is released before what it was made on.
    ~Session()
    {
        if (stream_) {
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
        }
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        pa_mainloop_free(loop_);
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    bool ready() const { return pa_context_get_state(context_) == PA_CONTEXT_READY; }

    // A playback stream of media.role "alarm" with no level asked for; its
    // sink input's index, or PA_INVALID_INDEX. Nothing is written to it: it
    // waits for data, which is enough for the server to keep it.
    std::uint32_t openAlarmStream()
    {
        // 16-bit native-endian samples, 48 kHz, two channels.
        const pa_sample_spec spec{PA_SAMPLE_S16NE, 48000, 2};
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "alarm");
        stream_ = pa_stream_new_with_proplist(context_, "Alarm sound", &spec, nullptr, props);
        pa_proplist_free(props);
        // A null volume asks for no level, so the server applies the one it keeps for the role.
        if (!stream_ || pa_stream_connect_playback(stream_, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
            return PA_INVALID_INDEX;
        // Waits until the stream is READY, FAILED or TERMINATED, or the context goes bad.
        runUntil([this] {
            const pa_stream_state_t state = pa_stream_get_state(stream_);
            return state != PA_STREAM_CREATING && state != PA_STREAM_UNCONNECTED;
        });
        return pa_stream_get_state(stream_) == PA_STREAM_READY ? pa_stream_get_index(stream_) : PA_INVALID_INDEX;
    }

    // Reads the sink input's level: its loudest channel and its mute flag; nothing if no info
    // arrives.
    std::optional<StreamLevel> levelOf(std::uint32_t input)
    {
        struct Answer {
            std::optional<StreamLevel> level;
            bool done = false;
        } answer;
        wait(pa_context_get_sink_input_info(
                 context_, input,
                 [](pa_context *, const pa_sink_input_info *info, int eol, void *data) {
                     auto *a = static_cast<Answer *>(data);
                     if (info)
                         a->level = StreamLevel{pa_cvolume_max(&info->volume), info->mute != 0};
                     // Any nonzero eol, including an error, ends the wait, so a gone input gives
                     // nullopt rather than a hang.
                     if (eol != 0)
                         a->done = true;
                 },
                 &answer),
             answer.done);
        return answer.level;
    }

    // Sets both channels to the one volume, then the mute, each time waiting for the server's
    // reply.
    void setLevel(std::uint32_t input, StreamLevel level)
    {
        pa_cvolume volume;
        pa_cvolume_set(&volume, 2, level.volume);
        bool volumeSet = false, muteSet = false;
        const auto done = [](pa_context *, int, void *flag) { *static_cast<bool *>(flag) = true; };
        wait(pa_context_set_sink_input_volume(context_, input, &volume, done, &volumeSet), volumeSet);
        wait(pa_context_set_sink_input_mute(context_, input, level.muted, done, &muteSet), muteSet);
    }

private:
    void runUntil(const std::function<bool()> &done)
    {
        // Also stops when the context fails or ends, so a lost server cannot make this loop
        // forever.
        while (!done() && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
            pa_mainloop_iterate(loop_, 1, nullptr);
    }
    void wait(pa_operation *op, const bool &done)
    {
        // A null operation means the request was never sent, and its callback will never set
        // `done`.
        if (!op)
            return;
        runUntil([&] { return done; });
        pa_operation_unref(op);
    }

    pa_mainloop *loop_;
    pa_context *context_ = nullptr;
    pa_stream *stream_ = nullptr;
};

} // namespace

// Each call uses its own session; the stream closes when `session` goes out of scope on return.
std::optional<StreamLevel> levelOfNewAlarmStream(const char *server)
{
    Session session(server);
    if (!session.ready())
        return std::nullopt;
    const std::uint32_t input = session.openAlarmStream();
    if (input == PA_INVALID_INDEX)
        return std::nullopt;
    return session.levelOf(input);
}

bool rememberAlarmStreamLevel(const char *server, StreamLevel level)
{
    {
        Session session(server);
        if (!session.ready())
            return false;
        const std::uint32_t input = session.openAlarmStream();
        if (input == PA_INVALID_INDEX)
            return false;
        session.setLevel(input, level);
        // The server takes note of the change from its own event, a moment
        // after the change itself: the stream stays until it shows.
        for (int i = 0; i < 50 && session.levelOf(input) != level; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Up to 50 tries 100 ms apart, each with a fresh connection and stream.
    for (int i = 0; i < 50; ++i) {
        if (levelOfNewAlarmStream(server) == level)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}
