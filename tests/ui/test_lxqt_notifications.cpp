// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm's notification as LXQt's notification server draws it, with
// LXQt's stock look, in every shipped language: one "Stop" (the server draws
// the "default" action as a button of its own) and a "Snooze" drawn whole.
// The buttons are found through AT-SPI, as a screen reader finds them, and
// what is drawn on them is read from the screen: the ink of each button's
// label is compared with the same text that the server draws whole, as the
// body of a notification of the test's own.
#include "tests/support/test_bus.h"
#include "window_rig.h"

#include "app/translations.h"
#include "desktop/dbus_alarm_notifier.h"
#include "engine/alarm_texts.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>
#include <utility>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

const QString kServerDir = QStringLiteral(MORROWTONE_TEST_LXQT_NOTIFY_DIR);

// An object on the accessibility bus, and what the test reads of it.
struct Accessible {
    QString service;
    QString path;
    QString role;
    QString name;
    QRect extents; // on the screen
    QList<Accessible> children;
};

// The accessibility bus of the session bus given, read as a screen reader
// reads it.
class Atspi {
public:
    explicit Atspi(const QDBusConnection &session)
    {
        const QDBusMessage reply = session.call(
            QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                           QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        if (reply.type() == QDBusMessage::ReplyMessage)
            bus_ = QDBusConnection::connectToBus(reply.arguments().value(0).toString(), QStringLiteral("atspi"));
    }
    bool isConnected() const { return bus_ && bus_->isConnected(); }

    // The tree of the application of that name; empty when it is not there.
    Accessible application(const QString &name) const
    {
        Accessible root;
        root.service = QStringLiteral("org.a11y.atspi.Registry");
        root.path = QStringLiteral("/org/a11y/atspi/accessible/root");
        for (const Accessible &app : children(root)) {
            if (read(app).name == name)
                return tree(app);
        }
        return {};
    }

private:
    QDBusMessage call(const Accessible &object, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(object.service, object.path, interface, method);
        message.setArguments(arguments);
        return bus_->call(message, QDBus::Block, 5000);
    }

    QList<Accessible> children(const Accessible &object) const
    {
        QList<Accessible> result;
        const QDBusMessage reply
            = call(object, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren"));
        if (reply.type() != QDBusMessage::ReplyMessage)
            return result;
        const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            Accessible child;
            QDBusObjectPath path;
            list.beginStructure();
            list >> child.service >> path;
            list.endStructure();
            child.path = path.path();
            result << child;
        }
        list.endArray();
        return result;
    }

    Accessible read(Accessible object) const
    {
        const QDBusMessage role
            = call(object, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRoleName"));
        object.role = role.arguments().value(0).toString();
        const QDBusMessage name = call(object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                       {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
        object.name = name.arguments().value(0).value<QDBusVariant>().variant().toString();
        const QDBusMessage extents = call(object, QStringLiteral("org.a11y.atspi.Component"),
                                          QStringLiteral("GetExtents"), {QVariant::fromValue(0u)}); // screen
        if (extents.type() == QDBusMessage::ReplyMessage) {
            const QDBusArgument box = extents.arguments().value(0).value<QDBusArgument>();
            int x = 0, y = 0, w = 0, h = 0;
            box.beginStructure();
            box >> x >> y >> w >> h;
            box.endStructure();
            object.extents = QRect(x, y, w, h);
        }
        return object;
    }

    Accessible tree(const Accessible &object) const
    {
        Accessible read = this->read(object);
        for (const Accessible &child : children(object))
            read.children << tree(child);
        return read;
    }

    std::optional<QDBusConnection> bus_;
};

// Every object of the tree that `wanted` picks.
QList<Accessible> find(const Accessible &root, const std::function<bool(const Accessible &)> &wanted)
{
    QList<Accessible> found;
    if (wanted(root))
        found << root;
    for (const Accessible &child : root.children)
        found << find(child, wanted);
    return found;
}

// The action buttons of a notification: the buttons of a row that holds
// nothing else (the close button sits among the texts).
QList<Accessible> actionButtons(const Accessible &app)
{
    const QList<Accessible> rows = find(app, [](const Accessible &a) {
        return !a.children.isEmpty() && std::all_of(a.children.begin(), a.children.end(), [](const Accessible &c) {
            return c.role == u"push button";
        });
    });
    return rows.isEmpty() ? QList<Accessible>() : rows.first().children;
}

// The dark pixels in each column of the area (darker than its row's median
// grey by half, so a button's gradient counts as background), from the
// first column that has one to the last.
QList<int> inkColumns(const QImage &screen, const QRect &area)
{
    QList<int> columns(area.width(), 0);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QList<int> row;
        for (int x = area.left(); x <= area.right(); ++x)
            row << qGray(screen.pixel(x, y));
        QList<int> sorted = row;
        std::sort(sorted.begin(), sorted.end());
        const int background = sorted.at(sorted.size() / 2);
        for (int i = 0; i < row.size(); ++i)
            columns[i] += row.at(i) < background / 2 ? 1 : 0;
    }
    while (!columns.isEmpty() && columns.first() == 0)
        columns.removeFirst();
    while (!columns.isEmpty() && columns.last() == 0)
        columns.removeLast();
    return columns;
}

// The ink of an area of the screen once it is drawn: shown and the same in
// two grabs in a row (a window may be listed before it is painted). Empty
// when it never is.
QList<int> settledInk(const QRect &area)
{
    QList<int> last;
    QList<int> ink;
    const bool drawn = QTest::qWaitFor([&] {
        last = std::exchange(ink, inkColumns(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), area));
        return !ink.isEmpty() && ink == last;
    });
    return drawn ? ink : QList<int>();
}

// How far a drawing of a text differs from another, column by column, as a
// share of the other's ink: over the whole width, and over its last
// kTailColumns (where a cut text ends in "…"). The two are laid over each
// other where they match best (one may stand a fraction of a pixel beside
// the other).
constexpr int kTailColumns = 10;
struct Difference {
    double whole = 1.0;
    double tail = 1.0;
};

// The share from column `from` of `reference` on, `drawn` moved by `shift`
// columns.
double differenceFrom(const QList<int> &drawn, const QList<int> &reference, int shift, int from)
{
    int diff = 0;
    int ink = 0;
    const int end = std::max(int(reference.size()), int(drawn.size()) + shift);
    for (int i = from; i < end; ++i) {
        const int r = i < reference.size() ? reference.at(i) : 0;
        const int d = i - shift >= 0 && i - shift < drawn.size() ? drawn.at(i - shift) : 0;
        diff += std::abs(r - d);
        ink += r;
    }
    return ink == 0 ? 1.0 : double(diff) / ink;
}

Difference difference(const QList<int> &drawn, const QList<int> &reference)
{
    Difference best;
    const int tail = std::max(0, int(reference.size()) - kTailColumns);
    for (int shift = -1; shift <= 1; ++shift) {
        best.whole = std::min(best.whole, differenceFrom(drawn, reference, shift, 0));
        best.tail = std::min(best.tail, differenceFrom(drawn, reference, shift, tail));
    }
    return best;
}

QStringList names(const QList<Accessible> &objects)
{
    QStringList result;
    for (const Accessible &a : objects)
        result << a.name;
    return result;
}

} // namespace

class TestLxqtNotifications : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useEnglishLocale();
        const QString address = testBusAddress(kServerDir);
        QVERIFY2(!address.isEmpty(), "no lxqt-notificationd (run through ctest)");
        bus_.emplace(QDBusConnection::connectToBus(address, QStringLiteral("lxqt")));
        QVERIFY(bus_->isConnected());
        atspi_.emplace(*bus_);
        QVERIFY2(atspi_->isConnected(), "no accessibility bus");
        QTRY_VERIFY2(!atspi_->application(kServer).path.isEmpty(),
                     "lxqt-notificationd is not on the accessibility bus");
    }

    void buttonsDrawnWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString &language : Translations::languagesIn(QStringLiteral(":/i18n")))
            QTest::newRow(qPrintable(language)) << language;
    }
    void buttonsDrawnWhole()
    {
        QFETCH(QString, language);
        Translations translations({QStringLiteral(":/i18n")}, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCOMPARE(translations.install(QLocale(language)), language == u"en" ? QString() : language);

        DbusAlarmNotifier notifier(*bus_, QStringLiteral("morrowtone"));
        notifier.showAlarm(alarmNotificationBody(0, QTime(7, 0), QLocale(language)));
        QList<Accessible> buttons;
        QTRY_VERIFY((buttons = actionButtons(atspi_->application(kServer))).size() > 0);
        // One "Stop", and "Snooze".
        QCOMPARE(names(buttons), QStringList({stopActionLabel(), snoozeActionLabel()}));
        // Inside each button's frame.
        QList<QList<int>> labels;
        for (const Accessible &button : buttons) {
            labels << settledInk(button.extents.adjusted(1, 2, -1, -2));
            QVERIFY2(!labels.last().isEmpty(), qPrintable(button.name));
        }
        notifier.closeAlarm();
        QTRY_VERIFY(actionButtons(atspi_->application(kServer)).isEmpty());

        for (qsizetype i = 0; i < buttons.size(); ++i) {
            const Accessible &button = buttons.at(i);
            const QList<int> &label = labels.at(i);
            const QList<int> whole = drawnWhole(button.name);
            QVERIFY2(!whole.isEmpty(), qPrintable(button.name));
            const Difference differs = difference(label, whole);
            QVERIFY2(std::abs(label.size() - whole.size()) <= 1 && differs.whole < 0.2 && differs.tail < 0.4,
                     qPrintable(QStringLiteral("\"%1\" drawn %2 px wide, whole %3 px; %4% of the ink differs, "
                                               "%5% at its end")
                                    .arg(button.name)
                                    .arg(label.size())
                                    .arg(whole.size())
                                    .arg(qRound(differs.whole * 100))
                                    .arg(qRound(differs.tail * 100))));
        }
    }

private:
    // The ink of `text` as the server draws it in the body of a
    // notification, where it is never cut.
    QList<int> drawnWhole(const QString &text)
    {
        QDBusMessage notify = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
        notify << QStringLiteral("Morrowtone") << 0u << QString() << QStringLiteral("Morrowtone") << text
               << QStringList() << QVariantMap() << 0;
        const QDBusMessage reply = bus_->call(notify);
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {};
        QList<Accessible> labels;
        const bool shown = QTest::qWaitFor([&] {
            labels = find(atspi_->application(kServer),
                          [&](const Accessible &a) { return a.role == u"label" && a.name == text; });
            return labels.size() == 1;
        });
        if (!shown)
            return {};
        const QList<int> ink = settledInk(labels.first().extents);
        QDBusMessage close = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("CloseNotification"));
        close << reply.arguments().value(0).toUInt();
        bus_->call(close);
        const bool gone = QTest::qWaitFor([&] {
            return find(atspi_->application(kServer), [&](const Accessible &a) { return a.name == text; }).isEmpty();
        });
        return gone ? ink : QList<int>();
    }

    const QString kServer = QStringLiteral("lxqt-notificationd");
    std::optional<QDBusConnection> bus_;
    std::optional<Atspi> atspi_;
};

QTEST_MAIN(TestLxqtNotifications)
#include "test_lxqt_notifications.moc"
