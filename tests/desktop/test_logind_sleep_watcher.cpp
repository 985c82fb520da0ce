// SPDX-License-Identifier: GPL-3.0-or-later
// Resuming as logind tells it, with the test playing logind on a private
// bus: PrepareForSleep(false) from the owner of org.freedesktop.login1
// counts; going to sleep, or the same signal from anyone else, does not.
#include "tests/support/test_bus.h"

#include "desktop/logind_sleep_watcher.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

QDBusConnection bareBus(const QString &name)
{
    return connectTestBus(QStringLiteral(MORROWTONE_TEST_BARE_BUS_DIR), name);
}

void prepareForSleep(QDBusConnection from, bool sleeping)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                     QStringLiteral("org.freedesktop.login1.Manager"),
                                                     QStringLiteral("PrepareForSleep"));
    signal << sleeping;
    from.send(signal);
}

} // namespace

class TestLogindSleepWatcher : public QObject {
    Q_OBJECT
private slots:
    void resumesOnlyFromLogind()
    {
        QDBusConnection logind = bareBus(QStringLiteral("logind"));
        QDBusConnection other = bareBus(QStringLiteral("other"));
        QVERIFY(logind.isConnected());
        QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));
        LogindSleepWatcher watcher(bareBus(QStringLiteral("program")));
        QSignalSpy resumed(&watcher, &SleepWatcher::resumed);

        // Sent at once: it waits until the bus has named the owner.
        prepareForSleep(logind, false);
        QTRY_COMPARE(resumed.size(), 1);
        prepareForSleep(other, false);
        prepareForSleep(logind, true);
        prepareForSleep(logind, false);
        QTRY_COMPARE(resumed.size(), 2);
        QTest::qWait(100);
        QCOMPARE(resumed.size(), 2);
        logind.unregisterService(QStringLiteral("org.freedesktop.login1"));
    }

    void withoutABusItNeverTells()
    {
        LogindSleepWatcher watcher(
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none")));
        QSignalSpy resumed(&watcher, &SleepWatcher::resumed);
        QTest::qWait(50);
        QCOMPARE(resumed.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLogindSleepWatcher)
#include "test_logind_sleep_watcher.moc"
