// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Threading model
// ---------------
// One PulseConnection owns one pa_threaded_mainloop (the "sound thread") and
// the one pa_context on it. Every libpulse object (context, streams,
// operations) is created, used and destroyed on the sound thread only, or
// under the mainloop's lock. The program's own threads never wait for the
// sound server nor for the sound thread: they hand work over with post(),
// which queues a task under a small lock of its own and wakes the sound
// thread through an eventfd; the task runs soon on the sound thread, in
// posting order. (The mainloop's own lock is taken from other threads only
// by destructors, to tear their objects down.) Results come back through callbacks on the
// sound thread, never to the caller.
//
// Connecting is asynchronous too. A client that needs the server calls
// ensureConnected() (from a task) and does its work from onReady() when the
// context gets there. When the server goes away the context fails, every
// client hears onLost(), and the next ensureConnected() starts a new context;
// while a client still wantsConnection(), the connection also retries on its
// own once a second. With no server at all every attempt fails quietly.
// Nothing runs on the sound thread while no client wants anything: no timer
// is armed and no stream is kept open.
//
// The one exception is waitUntilConnected(), a bounded wait meant for
// start-up only.

#include <QString>

#include <pulse/mainloop-api.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct pa_context;
struct pa_threaded_mainloop;

namespace morrowtone {

class PulseConnection;

// The sound-thread side of something that uses the context (a playback
// stream, the mixer). It is owned through a PulseClientHandle, which
// registers it with the connection and closes it when the owner goes. All
// calls come on the sound thread (onClosed() under its lock).
class PulseClient {
public:
    explicit PulseClient(PulseConnection &connection) : connection_(connection) {}
    virtual ~PulseClient() = default;
    PulseClient(const PulseClient &) = delete;
    PulseClient &operator=(const PulseClient &) = delete;

    // The context is ready: do the work that waited for it.
    virtual void onReady() = 0;
    // The context failed; its streams and operations are gone.
    virtual void onLost() = 0;
    // Whether work is waiting for a connection (drives the retries).
    virtual bool wantsConnection() const = 0;
    // The owner is gone: let go of everything held on the server. Called
    // once, after the client was unregistered; nothing calls it afterwards.
    virtual void onClosed() {}
    // An alarm's sound began to play on the sink with that index (or was
    // moved there): PulseConnection::alarmSoundOn() passes it to every client.
    virtual void onAlarmSoundOn(std::uint32_t) {}

    PulseConnection &connection() const { return connection_; }
    // Whether the owner is gone (a task queued before that finds it so).
    bool isClosed() const { return closed_; }

private:
    template<class Client> friend class PulseClientHandle;
    PulseConnection &connection_;
    bool closed_ = false;
};

class PulseConnection {
public:
    // server: a libpulse server address such as "unix:/run/user/1000/pulse/
    // native"; empty for the default server. Never spawns a server.
    // applicationId: the program's application id (its desktop entry's
    // name), which the sound server shows with its streams; none when empty.
    explicit PulseConnection(const QString &server, const QString &applicationId = QString());
    ~PulseConnection();
    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    // Any thread (the sound thread included): runs the task on the sound
    // thread, in posting order.
    void post(std::function<void()> task);

    // Any thread: runs the task on the sound thread once `delay` has passed
    // (counted from this call). Meant for rare one-off deadlines: each one
    // is its own timer.
    void postAfter(std::chrono::milliseconds delay, std::function<void()> task);

    // Any thread: whether the context is ready right now.
    bool isReady() const { return ready_.load(); }

    // Any thread but the sound thread, start-up only: starts connecting if
    // needed and waits at most `timeout` for the attempt to succeed or fail.
    // True when ready.
    bool waitUntilConnected(std::chrono::milliseconds timeout);

    // Sound thread (inside a task or callback) from here on.
    // The ready context, or nullptr.
    pa_context *context() const;
    // Starts a connection attempt unless one is live or in progress.
    void ensureConnected();
    // Asks for another attempt in a second (when a client still wants one).
    void retryLater();
    // Tells every client that an alarm's stream plays on that sink.
    void alarmSoundOn(std::uint32_t sinkIndex);
    // Registration, done by PulseClientHandle only.
    void addClient(PulseClient *client);
    void removeClient(PulseClient *client);

    // Any thread: holds off the sound thread, for teardown in destructors
    // (does nothing on the sound thread, which holds it already).
    void lock();
    void unlock();

private:
    static void onContextState(pa_context *context, void *self);
    static void onWake(pa_mainloop_api *api, pa_io_event *event, int fd, pa_io_event_flags_t flags, void *self);
    static void onRetry(pa_mainloop_api *api, pa_time_event *event, const struct timeval *tv, void *self);
    struct TimedTask;
    static void onTimedTask(pa_mainloop_api *api, pa_time_event *event, const struct timeval *tv, void *self);
    void startTimedTask(std::uint64_t dueUsec, std::function<void()> task);
    void dropContext();
    void contextStateChanged();
    bool anyClientWantsConnection() const;
    // Calls `call` on each registered client, in order; a client that an
    // earlier call unregistered is skipped.
    template<class Call> void forEachClient(Call call);

    QByteArray server_;
    QByteArray applicationId_;
    pa_threaded_mainloop *mainloop_ = nullptr;
    pa_mainloop_api *api_ = nullptr;
    int wakeFd_ = -1;
    pa_io_event *wake_ = nullptr;
    pa_time_event *retry_ = nullptr;
    pa_context *context_ = nullptr;
    std::mutex taskMutex_;
    std::vector<std::function<void()>> tasks_;
    std::vector<PulseClient *> clients_;
    std::vector<std::unique_ptr<TimedTask>> timedTasks_;
    std::atomic<bool> ready_{false};

    // For waitUntilConnected().
    std::mutex waitMutex_;
    std::condition_variable waitCondition_;
    unsigned attemptsEnded_ = 0;
};

// Owns a client: makes it, registers it with the connection (from the sound
// thread), and on destruction closes it under the sound thread's lock:
// marks it closed, unregisters it and lets it go of what it holds on the
// server (onClosed()). Tasks queued for it from here (post()) skip it once
// it is closed; the client itself lives on until the last of them is gone.
template<class Client> class PulseClientHandle {
public:
    explicit PulseClientHandle(PulseConnection &connection) : client_(std::make_shared<Client>(connection))
    {
        connection.post([client = client_] {
            if (!client->closed_)
                client->connection().addClient(client.get());
        });
    }
    ~PulseClientHandle()
    {
        PulseConnection &connection = client_->connection();
        connection.lock();
        client_->closed_ = true;
        connection.removeClient(client_.get());
        client_->onClosed();
        connection.unlock();
    }
    PulseClientHandle(const PulseClientHandle &) = delete;
    PulseClientHandle &operator=(const PulseClientHandle &) = delete;

    // Any thread: runs work(client) on the sound thread, unless the client
    // has been closed by then. `work` must be copyable.
    template<class Work> void post(Work work) const
    {
        client_->connection().post([client = client_, work = std::move(work)]() mutable {
            if (!client->closed_)
                work(*client);
        });
    }

    // For the few members a client shares with the owner's thread under
    // locks of their own.
    Client &client() const { return *client_; }
    PulseConnection &connection() const { return client_->connection(); }

private:
    std::shared_ptr<Client> client_;
};

} // namespace morrowtone
