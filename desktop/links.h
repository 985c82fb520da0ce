// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

namespace morrowtone {

// The about area's mail, web page and donation links.
struct LinkTargets {
    QString mailAddress; // shown by the mail label
    QUrl webPage;        // shown by the web label
    QUrl donationPage;   // base page of the donation service
};

// The targets the build was configured with (MORROWTONE_MAIL_ADDRESS,
// MORROWTONE_WEB_PAGE, MORROWTONE_DONATION_PAGE).
LinkTargets configuredLinkTargets();

// The links are assembled with QUrl/QUrlQuery, never by pasting text, so no
// target value can add query items or change a link's scheme. A link that
// cannot be built safely is an empty QUrl, which openLink() ignores.

// "mailto:ADDRESS?subject=Morrowtone"; empty when there is no address.
QUrl mailLink(const LinkTargets &targets);
// The web page; empty unless it is an http or https address.
QUrl webLink(const LinkTargets &targets);
// The donation page with a query naming the receiver (business=the mail
// address) and the item (item_name="Morrowtone Donation"), percent-encoded.
// Other query items of the page are kept. Empty unless the page is an http or
// https address and there is a mail address.
QUrl donationLink(const LinkTargets &targets);

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void openLink(const QUrl &url) = 0;
};

// Hands a link to the desktop (QDesktopServices). Empty or invalid links are
// ignored; a link the desktop cannot open fails silently.
class DesktopLinkOpener final : public LinkOpener {
public:
    void openLink(const QUrl &url) override;
};

} // namespace morrowtone
