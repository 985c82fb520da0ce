// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/links.h"

#include <QTest>
#include <QUrlQuery>

using namespace morrowtone;

// Qt Test case for the link builders: each private slot runs as a separate test, and
// linksAreBuiltExactly runs once for every row its _data slot adds.
class TestLinks : public QObject {
    Q_OBJECT

private slots:
    void linksAreBuiltExactly_data();
    void linksAreBuiltExactly();
    void configuredTargetsGiveWorkingLinks();
    void injectedValuesStayInsideTheirField();
};

// Each row gives the three targets as text and the exact encoded bytes expected for each link; an
// empty QByteArray means the builder must return an empty QUrl, which encodes to no bytes.
void TestLinks::linksAreBuiltExactly_data()
{
    QTest::addColumn<QString>("mail");
    QTest::addColumn<QString>("web");
    QTest::addColumn<QString>("donation");
    QTest::addColumn<QByteArray>("mailLink");
    QTest::addColumn<QByteArray>("webLink");
    QTest::addColumn<QByteArray>("donationLink");

    // The donation link appends business, set to the address, and item_name, whose space is
    // encoded as %20 rather than +.
    QTest::newRow("plain") << "morrowtone@example.org"
                           << "https://morrowtone.example.org/"
                           << "https://donate.example.org/"
                           << QByteArray("mailto:morrowtone@example.org?subject=Morrowtone")
                           << QByteArray("https://morrowtone.example.org/")
                           << QByteArray("https://donate.example.org/?business=morrowtone@example.org"
                                         "&item_name=Morrowtone%20Donation");
    // A query already on either page survives: the web link passes through unchanged, and the
    // donation link keeps cmd and x, with %26 still encoded, and adds its two items after them.
    QTest::newRow("page query kept") << "me@example.org"
                                     << "http://example.org/alarm?lang=en"
                                     << "https://pay.example.org/cgi-bin/go?cmd=_donations&x=a%26b"
                                     << QByteArray("mailto:me@example.org?subject=Morrowtone")
                                     << QByteArray("http://example.org/alarm?lang=en")
                                     << QByteArray("https://pay.example.org/cgi-bin/go?cmd=_donations&x=a%26b"
                                                   "&business=me@example.org&item_name=Morrowtone%20Donation");
    // Existing business and item_name items are removed before the new ones are appended, so
    // currency moves ahead of them and each name appears exactly once.
    QTest::newRow("receiver and item replaced, not repeated")
        << "me@example.org"
        << "https://example.org/"
        << "https://pay.example.org/?business=old@example.org&item_name=Old&currency=EUR"
        << QByteArray("mailto:me@example.org?subject=Morrowtone") << QByteArray("https://example.org/")
        << QByteArray("https://pay.example.org/?currency=EUR&business=me@example.org"
                      "&item_name=Morrowtone%20Donation");
    // The plus becomes %2B inside the donation query, where a bare + would read as a space, but
    // stays literal in the mailto path; the blank is %20 in both.
    QTest::newRow("plus and blank encoded")
        << "a+b c@example.org"
        << "https://example.org/"
        << "https://pay.example.org/" << QByteArray("mailto:a+b%20c@example.org?subject=Morrowtone")
        << QByteArray("https://example.org/")
        << QByteArray("https://pay.example.org/?business=a%2Bb%20c@example.org"
                      "&item_name=Morrowtone%20Donation");
    // Non-ASCII characters are percent-encoded as UTF-8 bytes: ö gives %C3%B6.
    QTest::newRow("non-ascii address") << QString::fromUtf8("jö@example.org") << "https://example.org/"
                                       << "https://pay.example.org/"
                                       << QByteArray("mailto:j%C3%B6@example.org?subject=Morrowtone")
                                       << QByteArray("https://example.org/")
                                       << QByteArray("https://pay.example.org/?business=j%C3%B6@example.org"
                                                     "&item_name=Morrowtone%20Donation");
    // With an empty address, the mail and donation links come out empty while the web link is
    // still built.
    QTest::newRow("no address: no mail or donation link")
        << ""
        << "https://example.org/"
        << "https://pay.example.org/" << QByteArray() << QByteArray("https://example.org/") << QByteArray();
    // Only http and https pages are accepted: a file or javascript URL gives an empty link, and
    // refusing the pages leaves the mail link untouched.
    QTest::newRow("other schemes refused")
        << "me@example.org"
        << "file:///etc/passwd"
        << "javascript:alert(1)" << QByteArray("mailto:me@example.org?subject=Morrowtone") << QByteArray()
        << QByteArray();
    QTest::newRow("web address without host refused")
        << "me@example.org"
        << "https:relative"
        << "http:///nohost" << QByteArray("mailto:me@example.org?subject=Morrowtone") << QByteArray() << QByteArray();
}

void TestLinks::linksAreBuiltExactly()
{
    QFETCH(QString, mail);
    QFETCH(QString, web);
    QFETCH(QString, donation);
    QFETCH(QByteArray, mailLink);
    QFETCH(QByteArray, webLink);
    QFETCH(QByteArray, donationLink);

    // StrictMode makes QUrl mark malformed text invalid instead of correcting it, so the builders
    // see each row's text as written.
    const LinkTargets targets{mail, QUrl(web, QUrl::StrictMode), QUrl(donation, QUrl::StrictMode)};
    // Comparing encoded bytes checks exactly which characters are percent-encoded, not just that
    // the URLs mean the same.
    QCOMPARE(morrowtone::mailLink(targets).toEncoded(), mailLink);
    QCOMPARE(morrowtone::webLink(targets).toEncoded(), webLink);
    QCOMPARE(morrowtone::donationLink(targets).toEncoded(), donationLink);
}

void TestLinks::configuredTargetsGiveWorkingLinks()
{
    // Whatever the build configured, the three links come out whole.
    const LinkTargets targets = configuredLinkTargets();
    QVERIFY(!targets.mailAddress.isEmpty());

    const QUrl mail = mailLink(targets);
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    // Decoded, the mailto path must give back the configured address unchanged.
    QCOMPARE(mail.path(QUrl::FullyDecoded), targets.mailAddress);
    QCOMPARE(mail.query(QUrl::FullyEncoded), QStringLiteral("subject=Morrowtone"));

    // The web link is the configured page itself, unaltered.
    QCOMPARE(webLink(targets), targets.webPage);
    QVERIFY(webLink(targets).scheme().startsWith(QStringLiteral("http")));

    const QUrl donation = donationLink(targets);
    // Only the query may differ: scheme, host and path of the donation link match the configured
    // page.
    QCOMPARE(donation.adjusted(QUrl::RemoveQuery), targets.donationPage.adjusted(QUrl::RemoveQuery));
    const QUrlQuery query(donation);
    QCOMPARE(query.queryItemValue(QStringLiteral("business"), QUrl::FullyDecoded), targets.mailAddress);
    QCOMPARE(query.queryItemValue(QStringLiteral("item_name"), QUrl::FullyDecoded),
             QStringLiteral("Morrowtone Donation"));
}

void TestLinks::injectedValuesStayInsideTheirField()
{
    // An address crafted to start a query, add items or a fragment of its own
    // stays one value: the mail link keeps one subject, the donation link
    // names the whole text as its receiver.
    const QString crafted = QStringLiteral("me@example.org?cc=spy@example.org&subject=x#frag");
    const LinkTargets targets{crafted, QUrl(QStringLiteral("https://example.org/")),
                              QUrl(QStringLiteral("https://pay.example.org/"))};

    const QUrl mail = mailLink(targets);
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    // The whole crafted text, ? and # included, decodes back as the path, so those characters were
    // percent-encoded rather than read as a query or fragment.
    QCOMPARE(mail.path(QUrl::FullyDecoded), crafted);
    QCOMPARE(mail.query(QUrl::FullyEncoded), QStringLiteral("subject=Morrowtone"));
    QVERIFY(!mail.hasFragment());

    const QUrl donation = donationLink(targets);
    const QUrlQuery query(donation);
    // Exactly two items: the crafted & and = were encoded within the business value instead of
    // splitting off cc or subject items.
    QCOMPARE(query.queryItems().size(), 2);
    QCOMPARE(query.queryItemValue(QStringLiteral("business"), QUrl::FullyDecoded), crafted);
    QVERIFY(!donation.hasFragment());
    // The host stays the configured one, so nothing in the address changed where the link points.
    QCOMPARE(donation.host(), QStringLiteral("pay.example.org"));
}

// Runs the tests under a QCoreApplication with no GUI; the .moc include supplies meta-object code
// for the Q_OBJECT class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestLinks)
#include "test_links.moc"
