// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulse_connection.h"

#include <pulse/context.h>
#include <pulse/mainloop-api.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <cstdint>

#include <sys/eventfd.h>
#include <unistd.h>

namespace morrowtone {

namespace {
// One second, in microseconds, between reconnection attempts.
constexpr pa_usec_t kRetryDelayUsec = 1000 * 1000;
}

// Kept on the heap so its address stays fixed while libpulse holds it as the time event's
// userdata. timedTasks_ owns it until it fires or the connection goes.
struct PulseConnection::TimedTask {
    PulseConnection *connection;
    pa_time_event *event = nullptr;
    std::function<void()> task;
};

PulseConnection::PulseConnection(const QString &server, const QString &applicationId)
    : server_(server.toUtf8()), applicationId_(applicationId.toUtf8())
{
    mainloop_ = pa_threaded_mainloop_new();
    if (!mainloop_)
        return;
    pa_threaded_mainloop_set_name(mainloop_, "morrowtone-snd");
    api_ = pa_threaded_mainloop_get_api(mainloop_);
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd_ >= 0)
        wake_ = api_->io_new(api_, wakeFd_, PA_IO_EVENT_INPUT, &PulseConnection::onWake, this);
    // If the wake-up event or the thread cannot be set up, everything is undone and mainloop_ is
    // left null. Every public method checks that, so post() then drops its tasks and
    // waitUntilConnected() returns false.
    if (!wake_ || pa_threaded_mainloop_start(mainloop_) < 0) {
        if (wake_)
            api_->io_free(wake_);
        wake_ = nullptr;
        if (wakeFd_ >= 0)
            ::close(wakeFd_);
        wakeFd_ = -1;
        pa_threaded_mainloop_free(mainloop_);
        mainloop_ = nullptr;
        api_ = nullptr;
    }
}

PulseConnection::~PulseConnection()
{
    if (!mainloop_)
        return;
    // Teardown runs under the lock. Pending timers are freed, so their tasks never run. The lock
    // is released before pa_threaded_mainloop_stop(), which must not be called while holding it.
    pa_threaded_mainloop_lock(mainloop_);
    dropContext();
    if (retry_)
        api_->time_free(retry_);
    retry_ = nullptr;
    for (const auto &timed : timedTasks_)
        api_->time_free(timed->event);
    timedTasks_.clear();
    api_->io_free(wake_);
    wake_ = nullptr;
    pa_threaded_mainloop_unlock(mainloop_);
    pa_threaded_mainloop_stop(mainloop_);
    pa_threaded_mainloop_free(mainloop_);
    ::close(wakeFd_);
    // Once the thread has stopped, tasks still queued are destroyed unrun, along with whatever
    // they captured.
    std::lock_guard guard(taskMutex_);
    tasks_.clear();
}

// The sound thread already holds the lock while it runs callbacks and tasks,
// and libpulse forbids taking it there again.
void PulseConnection::lock()
{
    if (mainloop_ && !pa_threaded_mainloop_in_thread(mainloop_))
        pa_threaded_mainloop_lock(mainloop_);
}

void PulseConnection::unlock()
{
    if (mainloop_ && !pa_threaded_mainloop_in_thread(mainloop_))
        pa_threaded_mainloop_unlock(mainloop_);
}

void PulseConnection::post(std::function<void()> task)
{
    if (!mainloop_)
        return;
    {
        std::lock_guard guard(taskMutex_);
        // The task is queued before the eventfd write, so the wake-up that follows always finds
        // it.
        tasks_.push_back(std::move(task));
    }
    const std::uint64_t one = 1;
    // Cannot block (non-blocking eventfd); a full counter still wakes.
    [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
}

void PulseConnection::onWake(pa_mainloop_api *, pa_io_event *, int fd, pa_io_event_flags_t, void *self)
{
    auto *connection = static_cast<PulseConnection *>(self);
    std::uint64_t count = 0;
    // Reading resets the eventfd counter, so one wake-up serves any number of posts made before
    // it.
    [[maybe_unused]] const auto read = ::read(fd, &count, sizeof count);
    // Tasks may post more tasks; those run on the next wake-up.
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard guard(connection->taskMutex_);
        tasks.swap(connection->tasks_);
    }
    // Tasks run after taskMutex_ is released, so a task can call post() without deadlocking.
    for (auto &task : tasks)
        task();
}

void PulseConnection::postAfter(std::chrono::milliseconds delay, std::function<void()> task)
{
    // The deadline is fixed now, on the monotonic clock in microseconds, with a negative delay
    // counted as 0. For example, 250 ms gives now + 250000.
    const std::uint64_t due = pa_rtclock_now() + std::uint64_t(std::max<std::int64_t>(0, delay.count())) * 1000;
    post([this, due, task = std::move(task)]() mutable { startTimedTask(due, std::move(task)); });
}

void PulseConnection::startTimedTask(std::uint64_t dueUsec, std::function<void()> task)
{
    // The main loop takes wall-clock times (and keeps to the interval even
    // if the clock is set meanwhile).
    const pa_usec_t now = pa_rtclock_now();
    timeval when{};
    // Only the time still left is turned into a wall-clock deadline, so the time the task spent
    // queued is not counted twice. If time_new fails, the task is dropped.
    pa_timeval_add(pa_gettimeofday(&when), dueUsec > now ? dueUsec - now : 0);
    auto timed = std::make_unique<TimedTask>(TimedTask{this, nullptr, std::move(task)});
    timed->event = api_->time_new(api_, &when, &PulseConnection::onTimedTask, timed.get());
    if (timed->event)
        timedTasks_.push_back(std::move(timed));
}

void PulseConnection::onTimedTask(pa_mainloop_api *api, pa_time_event *event, const struct timeval *, void *self)
{
    auto *timed = static_cast<TimedTask *>(self);
    PulseConnection *connection = timed->connection;
    api->time_free(event);
    auto &tasks = connection->timedTasks_;
    const auto at = std::find_if(tasks.begin(), tasks.end(), [&](const auto &t) { return t.get() == timed; });
    if (at == tasks.end())
        return;
    // The task is moved out before erase() destroys its TimedTask, and runs only after the erase.
    // The task may therefore add new timed tasks without breaking the vector being searched.
    const std::function<void()> task = std::move((*at)->task);
    tasks.erase(at);
    task();
}

pa_context *PulseConnection::context() const { return ready_.load() ? context_ : nullptr; }

void PulseConnection::dropContext()
{
    if (!context_)
        return;
    // The state callback is removed first, so the TERMINATED state that disconnecting produces
    // does not reach contextStateChanged() and start a retry. Clients are not told onLost() here.
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
    ready_ = false;
}

void PulseConnection::ensureConnected()
{
    if (!mainloop_)
        return;
    if (context_) {
        const pa_context_state_t state = pa_context_get_state(context_);
        // A context that is still connecting or is ready is kept, so repeated calls never start
        // two attempts at once.
        if (state != PA_CONTEXT_FAILED && state != PA_CONTEXT_TERMINATED)
            return;
        dropContext();
    }
    pa_proplist *props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Morrowtone");
    if (!applicationId_.isEmpty())
        pa_proplist_sets(props, PA_PROP_APPLICATION_ID, applicationId_.constData());
    pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "alarm-clock");
    context_ = pa_context_new_with_proplist(api_, "Morrowtone", props);
    pa_proplist_free(props);
    if (!context_) {
        // A context that could not be made, or a connect that fails at once, goes through the same
        // path as a failure: context_ null reads as FAILED, waiters wake and a retry is armed.
        contextStateChanged();
        return;
    }
    pa_context_set_state_callback(context_, &PulseConnection::onContextState, this);
    const char *server = server_.isEmpty() ? nullptr : server_.constData();
    if (pa_context_connect(context_, server, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        contextStateChanged();
}

// A call may unregister clients, so the loop runs over a copy and skips
// those no longer registered.
template<class Call> void PulseConnection::forEachClient(Call call)
{
    // A copy of clients_ is iterated, because a call may unregister clients and change the real
    // list.
    const auto clients = clients_;
    for (PulseClient *client : clients) {
        if (std::find(clients_.begin(), clients_.end(), client) != clients_.end())
            call(client);
    }
}

void PulseConnection::onContextState(pa_context *, void *self)
{
    static_cast<PulseConnection *>(self)->contextStateChanged();
}

// The one place that follows the context's state: ready wakes the clients,
// a failure tells them and (when work waits) schedules a new attempt.
void PulseConnection::contextStateChanged()
{
    // Only ready, failed and terminated are acted on; the states in between are ignored.
    const pa_context_state_t state = context_ ? pa_context_get_state(context_) : PA_CONTEXT_FAILED;
    switch (state) {
    case PA_CONTEXT_READY: {
        ready_ = true;
        {
            std::lock_guard guard(waitMutex_);
            // The count is raised under waitMutex_, so a waiter between its predicate check and
            // its wait cannot miss the change.
            ++attemptsEnded_;
        }
        waitCondition_.notify_all();
        forEachClient([](PulseClient *client) { client->onReady(); });
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: {
        // The exchange means onLost() is sent once per ready period. An attempt that never reached
        // ready only ends the wait and schedules a retry.
        const bool wasReady = ready_.exchange(false);
        {
            std::lock_guard guard(waitMutex_);
            ++attemptsEnded_;
        }
        waitCondition_.notify_all();
        if (wasReady)
            forEachClient([](PulseClient *client) { client->onLost(); });
        retryLater();
        break;
    }
    default:
        break;
    }
}

bool PulseConnection::anyClientWantsConnection() const
{
    return std::any_of(clients_.begin(), clients_.end(),
                       [](const PulseClient *client) { return client->wantsConnection(); });
}

void PulseConnection::retryLater()
{
    // At most one retry timer is armed, and none while no client wants a connection.
    if (!mainloop_ || retry_ || !anyClientWantsConnection())
        return;
    timeval when{};
    pa_timeval_add(pa_gettimeofday(&when), kRetryDelayUsec);
    retry_ = api_->time_new(api_, &when, &PulseConnection::onRetry, this);
}

void PulseConnection::onRetry(pa_mainloop_api *api, pa_time_event *event, const struct timeval *, void *self)
{
    auto *connection = static_cast<PulseConnection *>(self);
    api->time_free(event);
    // retry_ is cleared before anything runs, so an attempt that fails at once can arm the next
    // retry.
    connection->retry_ = nullptr;
    if (!connection->anyClientWantsConnection())
        return;
    if (connection->ready_) {
        // Connected, but a client's own attempt failed: let it try again.
        connection->forEachClient([](PulseClient *client) {
            if (client->wantsConnection())
                client->onReady();
        });
        return;
    }
    connection->ensureConnected();
}

void PulseConnection::alarmSoundOn(std::uint32_t sinkIndex)
{
    forEachClient([sinkIndex](PulseClient *client) { client->onAlarmSoundOn(sinkIndex); });
}

void PulseConnection::addClient(PulseClient *client) { clients_.push_back(client); }

void PulseConnection::removeClient(PulseClient *client)
{
    // Removes every entry for that client; a client that is not registered is left a no-op.
    clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
}

bool PulseConnection::waitUntilConnected(std::chrono::milliseconds timeout)
{
    if (!mainloop_)
        return false;
    unsigned before = 0;
    {
        std::lock_guard guard(waitMutex_);
        // The count is taken before the attempt is posted, so an attempt that ends before the wait
        // begins still counts.
        before = attemptsEnded_;
    }
    post([this] { ensureConnected(); });
    std::unique_lock guard(waitMutex_);
    // Returns once the context is ready, once any attempt ends after the snapshot, or when the
    // timeout passes.
    waitCondition_.wait_for(guard, timeout, [&] { return ready_.load() || attemptsEnded_ != before; });
    return ready_.load();
}

} // namespace morrowtone
