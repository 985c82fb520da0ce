// SPDX-License-Identifier: GPL-3.0-or-later
//
// morrowtone-wake: holds the timer that wakes the computer from sleep for
// Morrowtone's next alarm.
//
// The kernel wakes a suspended machine for a timer on CLOCK_REALTIME_ALARM,
// and only a process with CAP_WAKE_ALARM may have one. This helper is the
// one part of Morrowtone that holds that capability (given to the installed
// file with `setcap cap_wake_alarm+ep`, never setuid). At start it sets
// no_new_privs, makes its timer, and drops every other capability from its
// permitted, effective, inheritable, ambient and (where it may) bounding
// sets. It reads no environment and no file, and keeps nothing open but its
// standard input, output and error and the timer.
//
// Protocol. Morrowtone starts the helper without arguments and writes
// commands to its standard input, one per line: printable ASCII ending in
// LF, at most 63 characters before the LF.
//
//   arm <second>    Arm the timer for that second since the epoch (UTC),
//                   written in decimal without sign or leading zero, from 1
//                   to 253402300799 (the last second of the year 9999). It
//                   replaces an earlier arming. A second already past fires
//                   at once.
//   disarm          Disarm the timer.
//
// Each command gets exactly one answer line, in the order of the commands:
//
//   ok                The timer is armed or disarmed as asked.
//   cannot <reason>   The helper holds no wake timer, so it can do neither:
//                     "no-permission" (it lacks CAP_WAKE_ALARM) or
//                     "unsupported" (the kernel or the machine has no alarm
//                     timer, e.g. no real-time clock that can wake it).
//   error <reason>    The line was refused and nothing changed:
//                     "malformed" (not one of the commands above),
//                     "too-long" (64 characters or more before the LF),
//                     "out-of-range" (a second outside the range above), or
//                     "settime" (the kernel refused the arming).
//
// Between answers, unasked:
//
//   fired <second>    The armed second came (the computer woke for it, or
//                     was awake); the timer is disarmed.
//
// The helper ends when its standard input closes (Morrowtone ended), when it
// cannot read it or write its standard output, and at once when started
// with arguments.

#include <linux/capability.h>
#include <sys/poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxLine = 64;               // characters before the LF, plus one
constexpr std::int64_t kLastSecond = 253402300799; // 9999-12-31 23:59:59 UTC

// Writes all of `text` and a LF to standard output; ends the helper when
// that fails (its reader is gone).
void say(const char *text)
{
    char line[96];
    const int length = std::snprintf(line, sizeof line, "%s\n", text);
    const char *at = line;
    std::size_t left = static_cast<std::size_t>(length);
    while (left > 0) {
        const ssize_t written = write(STDOUT_FILENO, at, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            _exit(0);
        at += written;
        left -= static_cast<std::size_t>(written);
    }
}

void sayNumber(const char *word, std::int64_t value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s %lld", word, static_cast<long long>(value));
    say(text);
}

// Keeps CAP_WAKE_ALARM when `keepWake` (and nothing else), or nothing.
bool dropCapabilities(bool keepWake)
{
    // Ambient capabilities would survive an exec; there is none to keep.
    prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    // The bounding set can only shrink with CAP_SETPCAP (a helper started by
    // root has it; one with only its file capability has not, and there
    // no_new_privs already keeps an exec from gaining anything).
    for (int cap = 0; prctl(PR_CAPBSET_READ, cap, 0, 0, 0) >= 0; ++cap)
        prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);

    __user_cap_header_struct header{};
    header.version = _LINUX_CAPABILITY_VERSION_3;
    header.pid = 0;
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (keepWake) {
        const unsigned word = CAP_WAKE_ALARM / 32;
        const std::uint32_t bit = 1u << (CAP_WAKE_ALARM % 32);
        data[word].permitted = bit;
        data[word].effective = bit;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

// "arm <second>": the second, or -1 when malformed, -2 when out of range.
std::int64_t parseArm(const char *line, std::size_t length)
{
    constexpr char prefix[] = "arm ";
    constexpr std::size_t prefixLength = sizeof prefix - 1;
    if (length <= prefixLength || std::memcmp(line, prefix, prefixLength) != 0)
        return -1;
    const char *digits = line + prefixLength;
    const std::size_t count = length - prefixLength;
    if (digits[0] == '0')
        return -1;
    std::int64_t value = 0;
    bool tooBig = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return -1;
        // Past the range, only the digits are still checked.
        if (!tooBig)
            value = value * 10 + (digits[i] - '0');
        tooBig = tooBig || value > kLastSecond;
    }
    return tooBig ? -2 : value;
}

struct Timer {
    int fd = -1;
    const char *cannot = nullptr; // why there is no timer
    std::int64_t armedAt = 0;     // 0: disarmed

    void command(const char *line, std::size_t length)
    {
        const bool disarm = length == 6 && std::memcmp(line, "disarm", 6) == 0;
        const std::int64_t second = disarm ? 0 : parseArm(line, length);
        if (second == -1)
            return say("error malformed");
        if (second == -2)
            return say("error out-of-range");
        if (fd < 0) {
            char text[48];
            std::snprintf(text, sizeof text, "cannot %s", cannot);
            return say(text);
        }
        itimerspec at{};
        at.it_value.tv_sec = static_cast<time_t>(second);
        if (timerfd_settime(fd, TFD_TIMER_ABSTIME, &at, nullptr) != 0)
            return say("error settime");
        armedAt = second;
        say("ok");
    }

    void expired()
    {
        std::uint64_t count = 0;
        if (read(fd, &count, sizeof count) != sizeof count)
            return; // not yet, or re-armed in between
        if (armedAt != 0)
            sayNumber("fired", armedAt);
        armedAt = 0;
    }
};

// Collects standard input into lines of at most kMaxLine - 1 characters.
struct LineReader {
    char line[kMaxLine];
    std::size_t length = 0;
    bool overlong = false;

    // Feeds the bytes read; calls `handle` for each complete line.
    template<class Handle> void feed(const char *bytes, std::size_t count, Handle &&handle)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const char c = bytes[i];
            if (c == '\n') {
                if (overlong)
                    say("error too-long");
                else
                    handle(line, length);
                length = 0;
                overlong = false;
            } else if (overlong) {
                // dropped up to the end of the line
            } else if (length + 1 >= kMaxLine) {
                overlong = true;
            } else if (c < 0x20 || c > 0x7e) {
                // A control character or a byte outside ASCII can never be
                // part of a command; keep the line as malformed.
                line[length++] = '\x7f';
            } else {
                line[length++] = c;
            }
        }
    }
};

} // namespace

int main(int argc, char **)
{
    if (argc != 1)
        return 2;
    // Nothing but standard input, output and error is to be inherited.
    if (syscall(SYS_close_range, 3u, ~0u, 0u) != 0) {
        for (int fd = 3; fd < 1024; ++fd)
            close(fd);
    }
    // A reader that went away ends the helper through write()'s error.
    std::signal(SIGPIPE, SIG_IGN);
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return 1;

    Timer timer;
    timer.fd = timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC | TFD_NONBLOCK);
    if (timer.fd < 0)
        timer.cannot = errno == EPERM ? "no-permission" : "unsupported";
    if (!dropCapabilities(timer.fd >= 0))
        return 1;

    LineReader reader;
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {timer.fd, POLLIN, 0}};
    const nfds_t count = timer.fd >= 0 ? 2 : 1;
    for (;;) {
        if (poll(watched, count, -1) < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        if (count > 1 && (watched[1].revents & POLLIN))
            timer.expired();
        if (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char bytes[256];
            const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
            if (got < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (got <= 0)
                return 0; // the program closed its end, or ended
            reader.feed(bytes, static_cast<std::size_t>(got),
                        [&](const char *line, std::size_t length) { timer.command(line, length); });
        }
    }
}
