// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulse_mixer.h"

#include "pulse_connection.h"

#include <pulse/context.h>
#include <pulse/introspect.h>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace morrowtone {

namespace {
constexpr const char *kDefaultSink = "@DEFAULT_SINK@";
}

pa_volume_t PulseMixer::toPulseVolume(std::uint32_t value)
{
    const std::uint64_t v = std::min(value, kFullScale);
    return static_cast<pa_volume_t>((v * PA_VOLUME_NORM + kFullScale / 2) / kFullScale);
}

// Sound-thread side of the mixer: the value waiting to be sent and the one
// request on its way.
struct PulseMixer::State final : PulseClient {
    explicit State(PulseConnection &c) : connection(c) {}

    PulseConnection &connection;
    bool closed = false;
    std::optional<std::uint32_t> pending;
    std::optional<std::uint32_t> sending;
    pa_operation *operation = nullptr;
    bool volumeRequested = false; // the sink is known and the volume asked for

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
        // unless a newer value is already waiting.
        dropOperation(operation);
        dropOperation(findOperation);
        if (sending && !pending)
            pending = sending;
        sending.reset();
    }
    bool wantsConnection() const override { return !closed && pending.has_value(); }

    static void dropOperation(pa_operation *&op)
    {
        if (op) {
            pa_operation_cancel(op);
            pa_operation_unref(op);
        }
        op = nullptr;
    }

    void pump()
    {
        if (closed || sending || !pending)
            return;
        pa_context *context = connection.context();
        if (!context) {
            connection.ensureConnected();
            return;
        }
        sending = pending;
        pending.reset();
        volumeRequested = false;
        operation = pa_context_get_sink_info_by_name(context, kDefaultSink, &State::onSinkInfo, this);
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

    static void onSinkInfo(pa_context *context, const pa_sink_info *info, int eol, void *self)
    {
        auto *state = static_cast<State *>(self);
        if (!info) {
            // End of the list: without a sink (or on error) this value is
            // lost, as a failed write is.
            if (eol != 0 && state->sending && !state->volumeRequested)
                state->sent();
            return;
        }
        pa_cvolume volume;
        pa_cvolume_set(&volume, info->volume.channels, toPulseVolume(*state->sending));
        pa_operation *set = pa_context_set_sink_volume_by_index(context, info->index, &volume, &State::onSet, state);
        pa_operation_unref(state->operation);
        state->operation = set;
        state->volumeRequested = true;
        if (!set)
            state->sent();
    }

    static void onSet(pa_context *, int, void *self) { static_cast<State *>(self)->sent(); }

    void find()
    {
        pa_context *context = connection.context();
        if (closed || !context || findOperation) {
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
    : state_(std::make_shared<State>(connection))
{
    connection.post([state = state_] {
        if (!state->closed)
            state->connection.addClient(state.get());
    });
}

PulseMixer::~PulseMixer()
{
    PulseConnection &connection = state_->connection;
    connection.lock();
    state_->closed = true;
    connection.removeClient(state_.get());
    State::dropOperation(state_->operation);
    State::dropOperation(state_->findOperation);
    connection.unlock();
}

bool PulseMixer::open()
{
    return state_->connection.waitUntilConnected(kOpenTimeout);
}

bool PulseMixer::FindVolumeControl()
{
    if (!state_->connection.isReady())
        return false;
    unsigned before = 0;
    {
        std::lock_guard guard(state_->findMutex);
        before = state_->findsAnswered;
    }
    state_->connection.post([state = state_] { state->find(); });
    std::unique_lock guard(state_->findMutex);
    if (!state_->findDone.wait_for(guard, kFindTimeout, [&] { return state_->findsAnswered != before; }))
        return false;
    return state_->sinkFound;
}

bool PulseMixer::SetVolumeValue(std::uint32_t value)
{
    state_->connection.post([state = state_, value] {
        state->pending = value;
        state->pump();
    });
    return state_->connection.isReady();
}

} // namespace morrowtone
