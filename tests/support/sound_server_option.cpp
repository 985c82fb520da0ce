// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_server_option.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace morrowtone::test {

namespace {
// A function-local static, so the build's default address is in place on first use and
// takeSoundServerOptions can overwrite it before any test reads it.
std::string &server()
{
    static std::string address = MORROWTONE_TEST_PULSE_SERVER;
    return address;
}

QString &script()
{
    static QString path = QStringLiteral(MORROWTONE_TEST_PULSE_SCRIPT);
    return path;
}
} // namespace

// The pointer stays valid only until takeSoundServerOptions assigns a new address.
const char *pulseServer() { return server().c_str(); }

QString pulseServerScript() { return script(); }

void takeSoundServerOptions(int &argc, char **argv)
{
    // Compacts argv in place: argv[0] stays, other arguments shift down and each option is dropped
    // with its value, so "t --pulse-server A -v2" leaves "t -v2" and argc 2.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const bool isServer = std::strcmp(argv[i], "--pulse-server") == 0;
        const bool isScript = std::strcmp(argv[i], "--pulse-server-script") == 0;
        if (!isServer && !isScript) {
            argv[kept++] = argv[i];
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s: %s needs a value\n", argv[0], argv[i]);
            std::exit(2);
        }
        if (isServer)
            server() = argv[++i];
        else
            script() = QString::fromLocal8Bit(argv[++i]);
    }
    // kept never exceeds the old argc, and argv[argc] always exists, so this restores the null
    // entry that ends argv.
    argv[kept] = nullptr;
    argc = kept;
}

} // namespace morrowtone::test
