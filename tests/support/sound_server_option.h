// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTest>

namespace morrowtone::test {

// The sound server a test talks to: the address given on the command line
// with "--pulse-server ADDRESS"; without one, the private PulseAudio server
// that the test fixture starts in the build, so a test can be run by hand.
const char *pulseServer();

// The script that stops and starts that server ("SCRIPT stop|start DIR",
// DIR being the folder of the server's socket): "--pulse-server-script
// PATH", by default the PulseAudio fixture's.
QString pulseServerScript();

// Takes "--pulse-server ADDRESS" and "--pulse-server-script PATH" out of the
// arguments, leaving the rest for QTest. A missing value ends the program.
void takeSoundServerOptions(int &argc, char **argv);

} // namespace morrowtone::test

// QTEST_GUILESS_MAIN for a test that talks to a sound server: the program
// takes the server options, then runs the test class as usual.
#define MORROWTONE_SOUND_SERVER_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        morrowtone::test::takeSoundServerOptions(argc, argv);                                                          \
        QCoreApplication app(argc, argv);                                                                              \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

// The same for a test that needs widgets (QTEST_MAIN's QApplication).
#define MORROWTONE_SOUND_SERVER_TEST_GUI_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        morrowtone::test::takeSoundServerOptions(argc, argv);                                                          \
        QApplication app(argc, argv);                                                                                  \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
