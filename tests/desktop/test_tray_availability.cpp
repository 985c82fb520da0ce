// SPDX-License-Identifier: GPL-3.0-or-later
// The tray's presence against a StatusNotifier watcher the test plays on a
// private bus: the item listed in each form watchers use, a watcher that
// ends and starts again, an item the host drops, and only a tray of the
// kind of the program's icon counting. (The real hosts: test_tray_hosts_*.)
#include "tests/support/test_bus.h"

#include "desktop/status_notifier_watcher.h"
#include "desktop/tray_availability.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

#include <memory>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

// org.kde.StatusNotifierWatcher with the host and the items the test sets.
class FakeWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    explicit FakeWatcher(QDBusConnection bus) : bus_(std::move(bus)) {}
    ~FakeWatcher() override { stop(); }

    bool start(bool host, const QStringList &items)
    {
        host_ = host;
        items_ = items;
        return bus_.registerObject(kWatcherPath, this,
                                   QDBusConnection::ExportAllProperties | QDBusConnection::ExportAllSignals)
            && bus_.registerService(kWatcherService);
    }
    void stop()
    {
        bus_.unregisterService(kWatcherService);
        bus_.unregisterObject(kWatcherPath);
    }
    void setItems(const QStringList &items)
    {
        const QStringList before = items_;
        items_ = items;
        for (const QString &item : before) {
            if (!items.contains(item))
                emit StatusNotifierItemUnregistered(item);
        }
        for (const QString &item : items) {
            if (!before.contains(item))
                emit StatusNotifierItemRegistered(item);
        }
    }

    bool hostRegistered() const { return host_; }
    QStringList items() const { return items_; }
    int protocolVersion() const { return 0; }

signals:
    void StatusNotifierItemRegistered(const QString &service);
    void StatusNotifierItemUnregistered(const QString &service);
    void StatusNotifierHostRegistered();

private:
    QDBusConnection bus_;
    bool host_ = false;
    QStringList items_;
};

QDBusConnection testBus(const QString &name)
{
    return connectTestBus(QStringLiteral(MORROWTONE_TEST_BARE_BUS_DIR), name);
}

} // namespace

class TestTrayAvailability : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(fakeBus_.isConnected(), "no test bus");
        QVERIFY(trayBus_.isConnected());
        pid_ = QCoreApplication::applicationPid();
    }

    // The watcher lists the item as one entry; whether it is this process's:
    // a service name of Qt's form names the process, any other name is asked
    // of the bus. (The items here are the test's own connections.)
    void itemForms_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("seenFromAnotherProcess");
        QTest::addColumn<bool>("ownItem");
        const QString unique = fakeBus_.baseService();
        const QString service = QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(pid_);
        QTest::newRow("service name") << service << false << true;
        QTest::newRow("service name and path") << service + QStringLiteral("/StatusNotifierItem") << false << true;
        QTest::newRow("service name of another process")
            << QStringLiteral("org.kde.StatusNotifierItem-1-1/StatusNotifierItem") << false << false;
        QTest::newRow("unique name") << unique << false << true;
        QTest::newRow("unique name and path") << unique + QStringLiteral("/StatusNotifierItem") << false << true;
        QTest::newRow("unique name, @ and path") << unique + QStringLiteral("@/StatusNotifierItem") << false << true;
        QTest::newRow("unique name, @ and path, of another process")
            << unique + QStringLiteral("@/StatusNotifierItem") << true << false;
        QTest::newRow("unique name of a connection gone")
            << QStringLiteral(":1.99999@/StatusNotifierItem") << false << false;
        QTest::newRow("other service name and path")
            << QStringLiteral("org.example.Tray/org/ayatana/NotificationItem/tray") << false << true;
    }
    void itemForms()
    {
        QFETCH(QString, entry);
        QFETCH(bool, seenFromAnotherProcess);
        QFETCH(bool, ownItem);
        QVERIFY(fakeBus_.registerService(QStringLiteral("org.example.Tray")));
        StatusNotifierWatcher watcher(trayBus_, seenFromAnotherProcess ? pid_ + 1 : pid_);
        QVERIFY(!watcher.hostRegistered());
        FakeWatcher fake(fakeBus_);
        QVERIFY(fake.start(true, {QStringLiteral("org.kde.StatusNotifierItem-1-2"), entry}));
        QTRY_VERIFY(watcher.hostRegistered());
        QTRY_COMPARE(watcher.listsOwnItem(), ownItem);
        QTest::qWait(100); // and no later answer changes it
        QCOMPARE(watcher.listsOwnItem(), ownItem);
        fakeBus_.unregisterService(QStringLiteral("org.example.Tray"));
    }

    // An entry in no known form is logged once, however often it is read,
    // and counts as possibly the program's.
    void unreadableEntry()
    {
        StatusNotifierWatcher watcher(trayBus_, pid_);
        FakeWatcher fake(fakeBus_);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot read: \"1\\.22@@/Item\"")));
        QVERIFY(fake.start(true, {QStringLiteral("1.22@@/Item")}));
        QTRY_VERIFY(watcher.hostRegistered());
        QTRY_VERIFY(watcher.listsOwnItem());
        QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot read")));
        fake.setItems({QStringLiteral("1.22@@/Item"), QStringLiteral(":2..3")});
        QTest::qWait(100);
        QVERIFY(watcher.listsOwnItem());
    }

    // A watcher too slow to answer the first read (here one that cannot
    // answer while the program waits for it) is read again without
    // waiting, and then counts.
    void watcherSlowAtTheStart()
    {
        FakeWatcher fake(fakeBus_);
        QVERIFY(fake.start(true, {QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(pid_)}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("did not answer at the start")));
        StatusNotifierWatcher watcher(trayBus_, pid_);
        QVERIFY(!watcher.hostRegistered());
        QTRY_VERIFY(watcher.hostRegistered());
        QVERIFY(watcher.listsOwnItem());
    }

    // The watcher ends (the panel ends) and starts again: no host, then a
    // host without the item, then the item once the program registers it.
    void watcherRestarts()
    {
        StatusNotifierWatcher watcher(trayBus_, pid_);
        QSignalSpy changes(&watcher, &StatusNotifierWatcher::changed);
        const QString item = fakeBus_.baseService() + QStringLiteral("/StatusNotifierItem");
        auto fake = std::make_unique<FakeWatcher>(fakeBus_);
        QVERIFY(fake->start(true, {item}));
        QTRY_VERIFY(watcher.listsOwnItem());
        QVERIFY(watcher.hostRegistered());

        fake.reset();
        QTRY_VERIFY(!watcher.hostRegistered());
        QVERIFY(!watcher.listsOwnItem());

        changes.clear();
        fake = std::make_unique<FakeWatcher>(fakeBus_);
        QVERIFY(fake->start(true, {}));
        QTRY_VERIFY(watcher.hostRegistered());
        QVERIFY(!watcher.listsOwnItem());
        QCOMPARE(changes.size(), 1);
        fake->setItems({item});
        QTRY_VERIFY(watcher.listsOwnItem());
    }

    // The host drops the item: the program is told, and the item no longer
    // counts.
    void itemDropped()
    {
        StatusNotifierWatcher watcher(trayBus_, pid_);
        FakeWatcher fake(fakeBus_);
        const QString item = fakeBus_.baseService() + QStringLiteral("@/StatusNotifierItem");
        QVERIFY(fake.start(true, {QStringLiteral("org.kde.StatusNotifierItem-1-1"), item}));
        QTRY_VERIFY(watcher.listsOwnItem());
        QSignalSpy changes(&watcher, &StatusNotifierWatcher::changed);
        fake.setItems({QStringLiteral("org.kde.StatusNotifierItem-1-1")});
        QTRY_COMPARE(changes.size(), 1);
        QVERIFY(!watcher.listsOwnItem());
        QVERIFY(watcher.hostRegistered());
    }

    // Before the icon is made, either kind of tray counts; once Qt has made
    // it, only a tray of its kind: a StatusNotifier host holds a
    // StatusNotifier item, never an XEmbed icon. (Here, as on any platform
    // but X11 without a StatusNotifier host when the icon is made, Qt makes
    // its X11 icon, which no StatusNotifier host shows.)
    void onlyATrayOfTheIconsKind()
    {
        SystemTrayAvailability availability(trayBus_);
        SystemTrayAvailability another(trayBus_);
        FakeWatcher fake(fakeBus_);
        QVERIFY(fake.start(true, {QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(pid_)}));
        QTRY_VERIFY(availability.acceptsIcon());
        QTRY_VERIFY(another.acceptsIcon());
        QVERIFY(availability.isAvailable());
        QCOMPARE(availability.iconKind(), TrayIconKind::Unknown);

        availability.setIconKind(TrayIconKind::StatusNotifier);
        QVERIFY(availability.isAvailable());
        QVERIFY(availability.acceptsIcon());

        QPixmap pixels(16, 16);
        pixels.fill(Qt::red);
        QSystemTrayIcon icon{QIcon(pixels)};
        icon.show();
        QSignalSpy changes(&another, &TrayAvailability::changed);
        another.iconMade(icon);
        QCOMPARE(another.iconKind(), TrayIconKind::XEmbed);
        QVERIFY(!another.isAvailable());
        QVERIFY(!another.acceptsIcon());
        QTRY_COMPARE(changes.size(), 1);
    }

private:
    QDBusConnection fakeBus_ = testBus(QStringLiteral("fake-watcher"));
    QDBusConnection trayBus_ = testBus(QStringLiteral("tray-availability"));
    qint64 pid_ = 0;
};

QTEST_MAIN(TestTrayAvailability)
#include "test_tray_availability.moc"
