// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulse_mixer.h"

#include <pulse/context.h>
#include <pulse/introspect.h>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace morrowtone {

namespace {
constexpr const char *kDefaultSink = "@DEFAULT_SINK@";

void dropOperation(pa_operation *&op)
{
    if (op) {
        pa_operation_cancel(op);
        pa_operation_unref(op);
    }
    op = nullptr;
}
} // namespace

pa_volume_t PulseMixer::toPulseVolume(std::uint32_t value)
{
    const std::uint64_t v = std::min(value, kFullScale);
    return static_cast<pa_volume_t>((v * PA_VOLUME_NORM + kFullScale / 2) / kFullScale);
}

// Sound-thread side of the mixer: the value waiting to be sent and the one
// request on its way.
struct PulseMixer::State final : PulseClient {
    using PulseClient::PulseClient;

    std::optional<std::uint32_t> pending;
    std::optional<std::uint32_t> sending;
    pa_operation *operation = nullptr;
    // Channels of the default sink; 0 until known.
    std::uint8_t channels = 0;
    // The value on its way was refused once already (and sent again with
    // the channel count asked anew).
    bool refusedOnce = false;

    // FindVolumeControl()'s answer, read by the caller's thread.
    std::mutex findMutex;
    std::condition_variable findDone;
    unsigned findsAnswered = 0;
    bool sinkFound = false;
    pa_operation *findOperation = nullptr;
    bool findAnswered = false;

    void onReady() override { pump(); }
    void onLost() override
    {
        // The request on its way is lost with the context: send it again,
        // unless a newer value is already waiting. The next server may have
        // another default sink.
        dropOperation(operation);
        dropOperation(findOperation);
        if (sending && !pending)
            pending = sending;
        sending.reset();
        channels = 0;
    }
    bool wantsConnection() const override { return pending.has_value(); }
    void onClosed() override
    {
        dropOperation(operation);
        dropOperation(findOperation);
    }

    void pump()
    {
        if (sending || !pending)
            return;
        if (!connection().context()) {
            connection().ensureConnected();
            return;
        }
        sending = pending;
        pending.reset();
        refusedOnce = false;
        send();
    }

    // Sends `sending`, first asking for the channel count when it is not
    // known.
    void send()
    {
        pa_context *context = connection().context();
        if (!context)
            return sent();
        if (channels == 0) {
            operation = pa_context_get_sink_info_by_name(context, kDefaultSink, &State::onSinkInfo, this);
        } else {
            pa_cvolume volume;
            pa_cvolume_set(&volume, channels, toPulseVolume(*sending));
            operation = pa_context_set_sink_volume_by_name(context, kDefaultSink, &volume, &State::onSet, this);
        }
        if (!operation)
            sent();
    }

    // The request ended, done or not: the next value may go.
    void sent()
    {
        if (operation)
            pa_operation_unref(operation);
        operation = nullptr;
        sending.reset();
        pump();
    }

    static void onSinkInfo(pa_context *, const pa_sink_info *info, int eol, void *self)
    {
        auto *state = static_cast<State *>(self);
        if (info) {
            state->channels = info->volume.channels;
            return;
        }
        if (eol == 0)
            return;
        // End of the list. Without a sink (or on error) this value is lost,
        // as a failed write is.
        pa_operation_unref(state->operation);
        state->operation = nullptr;
        if (state->channels == 0)
            state->sent();
        else
            state->send();
    }

    static void onSet(pa_context *, int success, void *self)
    {
        auto *state = static_cast<State *>(self);
        if (!success && !state->refusedOnce) {
            // Most likely the default sink changed to one with other
            // channels: learn them and send the value again, once.
            state->refusedOnce = true;
            state->channels = 0;
            pa_operation_unref(state->operation);
            state->operation = nullptr;
            state->send();
            return;
        }
        state->sent();
    }

    void find()
    {
        pa_context *context = connection().context();
        if (!context || findOperation) {
            answerFind(false);
            return;
        }
        findAnswered = false;
        findOperation = pa_context_get_sink_info_by_name(context, kDefaultSink, &State::onFindInfo, this);
        if (!findOperation)
            answerFind(false);
    }

    static void onFindInfo(pa_context *, const pa_sink_info *info, int eol, void *self)
    {
        auto *state = static_cast<State *>(self);
        if (info && !state->findAnswered) {
            state->findAnswered = true;
            state->channels = info->volume.channels;
            state->answerFind(true);
        }
        if (!info && eol != 0) {
            if (state->findOperation)
                pa_operation_unref(state->findOperation);
            state->findOperation = nullptr;
            if (!state->findAnswered)
                state->answerFind(false);
        }
    }

    void answerFind(bool found)
    {
        {
            std::lock_guard guard(findMutex);
            ++findsAnswered;
            sinkFound = found;
        }
        findDone.notify_all();
    }
};

PulseMixer::PulseMixer(PulseConnection &connection)
    : state_(connection)
{
}

PulseMixer::~PulseMixer() = default;

bool PulseMixer::open()
{
    return state_.connection().waitUntilConnected(kOpenTimeout);
}

bool PulseMixer::FindVolumeControl()
{
    if (!state_.connection().isReady())
        return false;
    State &state = state_.client();
    unsigned before = 0;
    {
        std::lock_guard guard(state.findMutex);
        before = state.findsAnswered;
    }
    state_.post([](State &s) { s.find(); });
    std::unique_lock guard(state.findMutex);
    if (!state.findDone.wait_for(guard, kFindTimeout, [&] { return state.findsAnswered != before; }))
        return false;
    return state.sinkFound;
}

bool PulseMixer::SetVolumeValue(std::uint32_t value)
{
    state_.post([value](State &state) {
        state.pending = value;
        state.pump();
    });
    return state_.connection().isReady();
}

} // namespace morrowtone
