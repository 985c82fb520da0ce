/*
 * Every link function here returns an empty value, and the desktop opener ignores its URL.
 */
#include "links.h"

namespace morrowtone {

LinkTargets configuredLinkTargets() { return {}; }
QUrl mailLink(const LinkTargets &) { return {}; }
QUrl webLink(const LinkTargets &) { return {}; }
QUrl donationLink(const LinkTargets &) { return {}; }
void DesktopLinkOpener::openLink(const QUrl &) {}

} // namespace morrowtone
