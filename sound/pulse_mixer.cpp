// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulse_mixer.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>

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
    // The default sink as last asked for; forgotten whenever the server
    // says its defaults changed.
    struct Sink {
        std::uint32_t index;
        std::uint8_t channels;
    };
    std::optional<Sink> sink;
    // The context whose server events this mixer hears.
    pa_context *following = nullptr;
    // The value on its way was refused once already (and sent again to the
    // default sink asked for anew).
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
        sink.reset();
        following = nullptr;
    }
    bool wantsConnection() const override { return pending.has_value(); }
    void onClosed() override
    {
        dropOperation(operation);
        dropOperation(findOperation);
        if (following && following == connection().context())
            pa_context_set_subscribe_callback(following, nullptr, nullptr);
        following = nullptr;
    }

    // Hears the server's own events (a new default sink is one; they are
    // rare, and nothing is sent for volume changes), so that the default
    // sink is asked for again after the default output changed.
    void follow(pa_context *context)
    {
        if (following == context)
            return;
        following = context;
        pa_context_set_subscribe_callback(context, &State::onServerEvent, this);
        if (pa_operation *op = pa_context_subscribe(context, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr))
            pa_operation_unref(op);
    }

    static void onServerEvent(pa_context *, pa_subscription_event_type_t type, std::uint32_t, void *self)
    {
        if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SERVER)
            static_cast<State *>(self)->sink.reset();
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

    // Sends `sending` to the default sink, first asking which it is when
    // that is not known.
    void send()
    {
        pa_context *context = connection().context();
        if (!context)
            return sent();
        follow(context);
        if (!sink) {
            operation = pa_context_get_sink_info_by_name(context, kDefaultSink, &State::onSinkInfo, this);
        } else {
            pa_cvolume volume;
            pa_cvolume_set(&volume, sink->channels, toPulseVolume(*sending));
            operation = pa_context_set_sink_volume_by_index(context, sink->index, &volume, &State::onSet, this);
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
            state->sink = Sink{info->index, info->volume.channels};
            return;
        }
        if (eol == 0)
            return;
        // End of the list. Without a sink (or on error) this value is lost,
        // as a failed write is.
        pa_operation_unref(state->operation);
        state->operation = nullptr;
        if (state->sink)
            state->send();
        else
            state->sent();
    }

    static void onSet(pa_context *, int success, void *self)
    {
        auto *state = static_cast<State *>(self);
        if (!success && !state->refusedOnce) {
            // Most likely the sink went away: ask for the default sink and
            // send the value again, once.
            state->refusedOnce = true;
            state->sink.reset();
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
        follow(context);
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
            state->sink = Sink{info->index, info->volume.channels};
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

PulseMixer::PulseMixer(PulseConnection &connection) : state_(connection) {}

PulseMixer::~PulseMixer() = default;

bool PulseMixer::open() { return state_.connection().waitUntilConnected(kOpenTimeout); }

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
