// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/launch_requests.h"

#include <algorithm>

namespace morrowtone {

bool isWellFormedLaunchToken(const QByteArray &text)
{
    // A token is accepted only if it has 1 to kMaxLaunchTokenLength bytes, each printable ASCII
    // (0x20 to 0x7e). For example, "ab\n" fails because of the newline.
    return !text.isEmpty() && text.size() <= kMaxLaunchTokenLength
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

LaunchToken LaunchToken::fromEnvironment()
{
    LaunchToken token;
    token.startupId = qgetenv("DESKTOP_STARTUP_ID");
    token.activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
    // A token that fails the check is dropped whole, not trimmed.
    if (!isWellFormedLaunchToken(token.startupId))
        token.startupId.clear();
    if (!isWellFormedLaunchToken(token.activationToken))
        token.activationToken.clear();
    return token;
}

void CombinedLaunchRequests::add(LaunchRequests &source)
{
    sources_ << &source;
    // This connects a signal to a signal, so each source's requested() comes out as this object's
    // own.
    connect(&source, &LaunchRequests::requested, this, &LaunchRequests::requested);
}

void CombinedLaunchRequests::stopListening()
{
    // The sources are not owned here; each is told to stop, in the order it was added.
    for (LaunchRequests *source : std::as_const(sources_))
        source->stopListening();
}

} // namespace morrowtone
