/*
 * Defines DesktopFileOpener::open, which returns false for any path.
 */
#include "file_opener.h"

namespace morrowtone {

bool DesktopFileOpener::open(const QString &) { return false; }

} // namespace morrowtone
