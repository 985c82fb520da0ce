// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulse_mixer.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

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

    // The alarm's outputs, between alarmSoundStarting() and
    // alarmSoundEnded().
    bool alarmOn = false;
    std::optional<std::uint32_t> raiseSilentTo;
    struct AlarmSink {
        std::uint32_t index;
        bool examined = false; // looked at for this alarm
        bool unmuted = false;  // unmuted for it, and muted by nothing else since
        bool shownUnmuted = false;
    };
    std::vector<AlarmSink> alarmSinks;
    pa_operation *sinkList = nullptr; // the look at the sinks on its way
    bool listAgain = false;           // and another wanted after it
    pa_subscription_mask_t subscribed = PA_SUBSCRIPTION_MASK_NULL;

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
        // The server's sink numbers went with it; an alarm's streams report
        // their outputs again on the next one.
        dropOperation(sinkList);
        listAgain = false;
        alarmSinks.clear();
        subscribed = PA_SUBSCRIPTION_MASK_NULL;
    }
    bool wantsConnection() const override { return pending.has_value(); }
    void onAlarmSoundOn(std::uint32_t index) override { alarmSoundOn(index); }
    void onClosed() override
    {
        dropOperation(operation);
        dropOperation(findOperation);
        dropOperation(sinkList);
        if (following && following == connection().context())
            pa_context_set_subscribe_callback(following, nullptr, nullptr);
        following = nullptr;
    }

    // Hears the server's own events (a new default sink is one; they are
    // rare, and nothing is sent for volume changes), so that the default
    // sink is asked for again after the default output changed; and, while
    // an alarm has outputs to follow, the sinks' events.
    void follow(pa_context *context)
    {
        if (following != context) {
            following = context;
            subscribed = PA_SUBSCRIPTION_MASK_NULL;
            pa_context_set_subscribe_callback(context, &State::onServerEvent, this);
        }
        const auto mask = static_cast<pa_subscription_mask_t>(
            PA_SUBSCRIPTION_MASK_SERVER | (alarmSinks.empty() ? PA_SUBSCRIPTION_MASK_NULL : PA_SUBSCRIPTION_MASK_SINK));
        if (mask == subscribed)
            return;
        subscribed = mask;
        if (pa_operation *op = pa_context_subscribe(context, mask, nullptr, nullptr))
            pa_operation_unref(op);
    }

    static void onServerEvent(pa_context *, pa_subscription_event_type_t type, std::uint32_t index, void *self)
    {
        auto *state = static_cast<State *>(self);
        switch (type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) {
        case PA_SUBSCRIPTION_EVENT_SERVER:
            state->sink.reset();
            break;
        case PA_SUBSCRIPTION_EVENT_SINK:
            state->alarmSinkChanged(index);
            break;
        default:
            break;
        }
    }

    // The alarm's side.
    AlarmSink *alarmSink(std::uint32_t index)
    {
        for (AlarmSink &s : alarmSinks) {
            if (s.index == index)
                return &s;
        }
        return nullptr;
    }

    void alarmSoundOn(std::uint32_t index)
    {
        pa_context *context = connection().context();
        if (!alarmOn || !context || alarmSink(index))
            return;
        alarmSinks.push_back({index});
        follow(context);
        lookAtSinks();
    }

    void alarmSinkChanged(std::uint32_t index)
    {
        const AlarmSink *s = alarmSink(index);
        if (s && s->unmuted)
            lookAtSinks();
    }

    // One look at every sink at a time (there are few); a look wanted
    // meanwhile follows it, so the last change is always seen.
    void lookAtSinks()
    {
        pa_context *context = connection().context();
        if (!context)
            return;
        if (sinkList) {
            listAgain = true;
            return;
        }
        listAgain = false;
        sinkList = pa_context_get_sink_info_list(context, &State::onSinkListInfo, this);
    }

    static void onSinkListInfo(pa_context *, const pa_sink_info *info, int eol, void *self)
    {
        auto *state = static_cast<State *>(self);
        if (info) {
            state->lookedAt(*info);
            return;
        }
        if (eol == 0)
            return;
        if (state->sinkList)
            pa_operation_unref(state->sinkList);
        state->sinkList = nullptr;
        if (state->listAgain)
            state->lookAtSinks();
    }

    void lookedAt(const pa_sink_info &info)
    {
        AlarmSink *s = alarmSink(info.index);
        pa_context *context = connection().context();
        if (!s || !context)
            return;
        if (!s->examined) {
            s->examined = true;
            if (info.mute) {
                if (pa_operation *op = pa_context_set_sink_mute_by_index(context, info.index, 0, nullptr, nullptr))
                    pa_operation_unref(op);
                s->unmuted = true;
            }
            if (raiseSilentTo && pa_cvolume_max(&info.volume) < PA_VOLUME_NORM / 100) {
                pa_cvolume volume;
                pa_cvolume_set(&volume, info.volume.channels, toPulseVolume(*raiseSilentTo));
                if (pa_operation *op
                    = pa_context_set_sink_volume_by_index(context, info.index, &volume, nullptr, nullptr))
                    pa_operation_unref(op);
            }
            return;
        }
        // A look asked for before the unmute took effect may still show the
        // sink muted (PipeWire's pulse service applies it a moment later):
        // only a mute after the sink was seen unmuted is someone else's.
        if (!s->unmuted)
            return;
        if (!info.mute)
            s->shownUnmuted = true;
        else if (s->shownUnmuted)
            s->unmuted = false;
    }

    void endAlarm()
    {
        pa_context *context = connection().context();
        for (const AlarmSink &s : alarmSinks) {
            if (s.unmuted && context) {
                if (pa_operation *op = pa_context_set_sink_mute_by_index(context, s.index, 1, nullptr, nullptr))
                    pa_operation_unref(op);
            }
        }
        alarmOn = false;
        raiseSilentTo.reset();
        alarmSinks.clear();
        dropOperation(sinkList);
        listAgain = false;
        if (context && following == context)
            follow(context);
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

void PulseMixer::alarmSoundStarting(std::optional<std::uint32_t> raiseSilentTo)
{
    state_.post([raiseSilentTo](State &state) {
        state.alarmOn = true;
        state.raiseSilentTo = raiseSilentTo;
    });
}

void PulseMixer::alarmSoundEnded()
{
    state_.post([](State &state) { state.endAlarm(); });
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
