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

// The targets the build was configured with.
LinkTargets configuredLinkTargets();

// "mailto:ADDRESS?subject=Morrowtone"
QUrl mailLink(const LinkTargets &targets);
QUrl webLink(const LinkTargets &targets);
// The donation page with a query naming the receiver (the mail address) and
// the item "Morrowtone Donation", percent-encoded.
QUrl donationLink(const LinkTargets &targets);

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void openLink(const QUrl &url) = 0;
};

class DesktopLinkOpener final : public LinkOpener {
public:
    void openLink(const QUrl &url) override;
};

} // namespace morrowtone
