// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace morrowtone {

// Qt ends the program with abort() (exit status 134) when its platform
// plugin can reach no display. Held around the making of the
// QApplication, this turns that end into one line on standard error and
// exit status 1: meanwhile Qt's messages are held back; a fatal one prints
// `line` in their place and ends the process, and when the application is
// made they are passed on as they came.
class NoDisplayGuard {
public:
    explicit NoDisplayGuard(const QString &line);
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard &) = delete;
    NoDisplayGuard &operator=(const NoDisplayGuard &) = delete;
};

} // namespace morrowtone
