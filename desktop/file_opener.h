// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QUrl;

namespace morrowtone {

// Opens the file of "Run A File".
class FileOpener {
public:
    virtual ~FileOpener() = default;
    // An executable regular file is started directly as a detached process,
    // with no shell between the path and the system; anything else is opened
    // with the desktop's default application. Fails quietly (returns false)
    // on an empty or missing path.
    virtual bool open(const QString &path) = 0;
};

// The path is used exactly as given: no trimming, no expansion, no search of
// PATH (a relative path is taken from the current folder). A program starts
// with no arguments in its own folder. An executable file the system cannot
// start as a program (a document with its execute bit set, as on a FAT
// stick) is handed to the desktop instead.
class DesktopFileOpener final : public FileOpener {
public:
    // How a file URL is handed to the desktop; QDesktopServices::openUrl
    // unless another opener is given.
    using DesktopOpen = std::function<bool(const QUrl &)>;

    DesktopFileOpener();
    explicit DesktopFileOpener(DesktopOpen desktopOpen);

    bool open(const QString &path) override;

private:
    DesktopOpen desktopOpen_;
};

} // namespace morrowtone
