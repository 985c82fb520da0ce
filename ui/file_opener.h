#pragma once

#include <QString>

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

class DesktopFileOpener final : public FileOpener {
public:
    bool open(const QString &path) override;
};

} // namespace morrowtone
