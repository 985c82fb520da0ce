// SPDX-License-Identifier: GPL-3.0-or-later
// Notes every opening of a file, as inotify reports it:
//
//   bench_open_watcher FILE
//
// It prints "ready" once the watch is in place, then one line for each
// opening: the wall-clock time at which it was seen, in seconds since the
// epoch with nine decimals. It runs until it is ended (SIGTERM, SIGINT).

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <sys/inotify.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_open_watcher FILE\n");
        return 2;
    }
    const int fd = inotify_init1(IN_CLOEXEC);
    if (fd < 0 || inotify_add_watch(fd, argv[1], IN_OPEN) < 0) {
        std::fprintf(stderr, "bench_open_watcher: cannot watch %s: %s\n", argv[1], std::strerror(errno));
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        timespec seen{};
        clock_gettime(CLOCK_REALTIME, &seen);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            std::perror("bench_open_watcher: read");
            return 1;
        }
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->mask & IN_OPEN)
                std::printf("%lld.%09ld\n", static_cast<long long>(seen.tv_sec), seen.tv_nsec);
            if (event->mask & IN_IGNORED)
                return 0; // the file is gone
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        std::fflush(stdout);
    }
}
