// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/links.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace morrowtone {

namespace {

const QString kProductName = QStringLiteral("Morrowtone");

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

// Adds key=value with every character of the value that could be read as a
// delimiter or as a blank ('+' in form decoding) percent-encoded.
void addEncodedItem(QUrlQuery &query, const QString &key, const QString &value)
{
    query.removeAllQueryItems(key);
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value, "@")));
}

} // namespace

LinkTargets configuredLinkTargets()
{
    return {
        QStringLiteral(MORROWTONE_MAIL_ADDRESS),
        QUrl(QStringLiteral(MORROWTONE_WEB_PAGE), QUrl::StrictMode),
        QUrl(QStringLiteral(MORROWTONE_DONATION_PAGE), QUrl::StrictMode),
    };
}

QUrl mailLink(const LinkTargets &targets)
{
    if (targets.mailAddress.isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // Decoded mode: '?', '#' and '%' in the address are encoded as part of
    // the path instead of starting a query or fragment.
    url.setPath(targets.mailAddress, QUrl::DecodedMode);
    QUrlQuery query;
    addEncodedItem(query, QStringLiteral("subject"), kProductName);
    url.setQuery(query);
    return url;
}

QUrl webLink(const LinkTargets &targets) { return isWebAddress(targets.webPage) ? targets.webPage : QUrl(); }

QUrl donationLink(const LinkTargets &targets)
{
    if (!isWebAddress(targets.donationPage) || targets.mailAddress.isEmpty())
        return {};
    QUrl url = targets.donationPage;
    QUrlQuery query(url);
    addEncodedItem(query, QStringLiteral("business"), targets.mailAddress);
    addEncodedItem(query, QStringLiteral("item_name"), kProductName + QStringLiteral(" Donation"));
    url.setQuery(query);
    return url;
}

void DesktopLinkOpener::openLink(const QUrl &url)
{
    if (url.isEmpty() || !url.isValid())
        return;
    QDesktopServices::openUrl(url);
}

} // namespace morrowtone
