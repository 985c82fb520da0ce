// SPDX-License-Identifier: GPL-3.0-or-later
#include "sink_volume.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>

#include <QProcess>

namespace {
// Holds one sink's answer; done tells the wait loop in querySink that the server has finished
// replying.
struct Query {
    std::vector<pa_volume_t> volumes;
    std::optional<bool> muted;
    bool done = false;
};

// The server calls this once per matching sink and then once more with eol nonzero, which is also
// how an error is reported, so either case ends the wait.
void onSinkInfo(pa_context *, const pa_sink_info *info, int eol, void *userdata)
{
    auto *query = static_cast<Query *>(userdata);
    if (info) {
        // One entry per channel in channel order, so a stereo sink yields two volumes.
        for (int c = 0; c < info->volume.channels; ++c)
            query->volumes.push_back(info->volume.values[c]);
        query->muted = info->mute != 0;
    }
    if (eol != 0)
        query->done = true;
}

Query querySink(const char *server, const char *sink)
{
    pa_mainloop *loop = pa_mainloop_new();
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "morrowtone-test-volume");
    Query query;
    // NOAUTOSPAWN makes a missing server fail here rather than start one; the query then stays
    // empty and muted unset.
    if (pa_context_connect(context, server, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        pa_context_state_t state;
        // Steps the private loop until the context is ready, or stops once it fails or terminates.
        while ((state = pa_context_get_state(context)) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state))
            pa_mainloop_iterate(loop, 1, nullptr);
        if (state == PA_CONTEXT_READY) {
            if (pa_operation *op = pa_context_get_sink_info_by_name(context, sink, &onSinkInfo, &query)) {
                // Also gives up if the connection drops before the reply, returning whatever was
                // filled in.
                while (!query.done && PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
                    pa_mainloop_iterate(loop, 1, nullptr);
                pa_operation_unref(op);
            }
        }
    }
    // Teardown runs on every path, including a failed connect.
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(loop);
    return query;
}
} // namespace

// Each call opens its own connection, so reading volumes and mute takes two separate queries.
std::vector<pa_volume_t> sinkVolumes(const char *server, const char *sink) { return querySink(server, sink).volumes; }

std::optional<bool> sinkMuted(const char *server, const char *sink) { return querySink(server, sink).muted; }

bool setSinkMuted(const char *server, bool muted, const char *sink)
{
    // True only when pactl exits with status 0; a pactl that cannot start or crashes gives false.
    return QProcess::execute(QStringLiteral("pactl"),
                             {QStringLiteral("-s"), QString::fromUtf8(server), QStringLiteral("set-sink-mute"),
                              QString::fromUtf8(sink), muted ? QStringLiteral("1") : QStringLiteral("0")})
        == 0;
}

bool resetSinkVolume(const char *server, const char *sink)
{
    return QProcess::execute(QStringLiteral("pactl"),
                             {QStringLiteral("-s"), QString::fromUtf8(server), QStringLiteral("set-sink-volume"),
                              QString::fromUtf8(sink), QStringLiteral("100%")})
        == 0;
}
