// SPDX-License-Identifier: GPL-3.0-or-later
// morrowtone-wake as a process: it arms a real wake timer and reports when
// it fires, answers that it cannot without the capability, refuses every
// malformed line and goes on, ends when its input closes, and holds only
// its timer, its standard streams and CAP_WAKE_ALARM.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The helper's path is fixed at build time by the MORROWTONE_TEST_WAKE_HELPER macro.
const QString kHelper = QStringLiteral(MORROWTONE_TEST_WAKE_HELPER);

// The helper, started without a shell, optionally through setpriv.
class Helper {
public:
    // With setpriv arguments, setpriv is the program, given those arguments and then the helper's
    // path. When inChild is set, it runs in the child before the helper's program replaces it.
    explicit Helper(const QStringList &setpriv = {}, std::function<void()> inChild = {})
    {
        if (setpriv.isEmpty()) {
            process_.setProgram(kHelper);
        } else {
            process_.setProgram(QStringLiteral("setpriv"));
            process_.setArguments(setpriv + QStringList{kHelper});
        }
        if (inChild)
            process_.setChildProcessModifier(inChild);
        process_.start();
    }
    // Closing the helper's input asks it to end. If it has not ended within five seconds it is
    // killed, and the second wait collects it.
    ~Helper()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(5000);
    }

    bool started() { return process_.waitForStarted(5000); }

    // Sends one line (the LF is added) and returns the next line it says.
    QByteArray ask(const QByteArray &line)
    {
        process_.write(line + '\n');
        return next();
    }

    // The next line it says, without its LF (empty: none within the time).
    QByteArray next(int timeoutMs = 5000)
    {
        // One deadline covers every wait: each waitForReadyRead gets only the time that is left,
        // so data arriving in pieces cannot stretch the total past timeoutMs.
        QDeadlineTimer deadline(timeoutMs);
        while (!process_.canReadLine()) {
            if (deadline.hasExpired() || !process_.waitForReadyRead(int(deadline.remainingTime())))
                return QByteArray();
        }
        // A whole line is buffered here, so its last byte is the LF that chopped(1) drops.
        return process_.readLine().chopped(1);
    }

    QProcess process_;
};

bool isRoot() { return geteuid() == 0; }

// Returns the trimmed text after "key:" on the first matching line of the process's status file,
// or an empty array if the file cannot be opened or has no such line. For example,
// "NoNewPrivs:\t1" with key "NoNewPrivs" gives "1".
QByteArray statusLine(qint64 pid, const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed();
    }
    return QByteArray();
}

} // namespace

class TestWakeHelper : public QObject {
    Q_OBJECT
private slots:
    void armsATimerThatFires()
    {
        if (!isRoot())
            QSKIP("needs CAP_WAKE_ALARM, which root has");
        Helper helper;
        QVERIFY(helper.started());
        // The alarm is three seconds ahead, and the helper must report the same epoch second it
        // was armed for. Fifteen seconds leave room for a late wake-up.
        const qint64 at = QDateTime::currentSecsSinceEpoch() + 3;
        QCOMPARE(helper.ask("arm " + QByteArray::number(at)), QByteArray("ok"));
        QCOMPARE(helper.next(15000), "fired " + QByteArray::number(at));
        QVERIFY(QDateTime::currentSecsSinceEpoch() >= at);

        // Re-armed, then disarmed: nothing fires.
        QCOMPARE(helper.ask("arm " + QByteArray::number(at + 2)), QByteArray("ok"));
        // The timer armed for at + 2 is disarmed at once, so the three-second wait ends with no
        // line.
        QCOMPARE(helper.ask("disarm"), QByteArray("ok"));
        QCOMPARE(helper.next(3000), QByteArray());
    }

    void withoutTheCapabilityItCannot_data()
    {
        QTest::addColumn<QStringList>("setpriv");
        // Stays root but drops every inheritable and bounding capability, so being root alone must
        // not allow the wake alarm.
        QTest::newRow("no capabilities") << QStringList{"--inh-caps=-all", "--bounding-set=-all"};
        QTest::newRow("as nobody") << QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    void withoutTheCapabilityItCannot()
    {
        QFETCH(QStringList, setpriv);
        Helper helper(setpriv);
        QVERIFY(helper.started());
        QCOMPARE(helper.ask("arm " + QByteArray::number(QDateTime::currentSecsSinceEpoch() + 60)),
                 QByteArray("cannot no-permission"));
        QCOMPARE(helper.ask("disarm"), QByteArray("cannot no-permission"));
        // Even without the capability, a malformed line is refused as malformed rather than as
        // no-permission.
        QCOMPARE(helper.ask("arm x"), QByteArray("error malformed"));
    }

    void refusesMalformedLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("answer");
        const QByteArray malformed("error malformed");
        QTest::newRow("empty") << QByteArray() << malformed;
        QTest::newRow("arm alone") << QByteArray("arm") << malformed;
        QTest::newRow("arm and a blank") << QByteArray("arm ") << malformed;
        // The rows from "zero" to "fraction" require a time of plain decimal digits, with no sign,
        // no leading zero and no zero value.
        QTest::newRow("zero") << QByteArray("arm 0") << malformed;
        QTest::newRow("leading zero") << QByteArray("arm 0123") << malformed;
        QTest::newRow("sign") << QByteArray("arm -5") << malformed;
        QTest::newRow("plus") << QByteArray("arm +5") << malformed;
        QTest::newRow("fraction") << QByteArray("arm 1.5") << malformed;
        QTest::newRow("trailing blank") << QByteArray("arm 12 ") << malformed;
        QTest::newRow("leading blank") << QByteArray(" arm 12") << malformed;
        QTest::newRow("tab") << QByteArray("arm\t12") << malformed;
        QTest::newRow("carriage return") << QByteArray("arm 12\r") << malformed;
        // The length 7 is given because the literal holds a NUL, where the text would otherwise
        // end.
        QTest::newRow("nul inside") << QByteArray("arm 1\0"
                                                  "2",
                                                  7)
                                    << malformed;
        QTest::newRow("not ASCII") << QByteArray("arm 1\xff") << malformed;
        QTest::newRow("capitals") << QByteArray("ARM 12") << malformed;
        QTest::newRow("disarm with more") << QByteArray("disarm now") << malformed;
        QTest::newRow("unknown") << QByteArray("exec /bin/sh") << malformed;
        // One second below this is the largest time accepted, the one refusesMalformedLines arms
        // after every row.
        QTest::newRow("past the year 9999") << QByteArray("arm 253402300800") << QByteArray("error out-of-range");
        QTest::newRow("huge") << QByteArray("arm 9999999999999999999999999999") << QByteArray("error out-of-range");
        // The limit applies to the whole line. "arm " plus 59 digits makes 63 characters, which is
        // still read and found out of range; 64 characters are answered too-long instead.
        QTest::newRow("63 characters") << QByteArray("arm ") + QByteArray(59, '9') << QByteArray("error out-of-range");
        QTest::newRow("64 characters") << QByteArray("arm ") + QByteArray(60, '9') << QByteArray("error too-long");
        QTest::newRow("a long line") << QByteArray(100000, 'a') << QByteArray("error too-long");
    }
    void refusesMalformedLines()
    {
        if (!isRoot())
            QSKIP("needs CAP_WAKE_ALARM, which root has");
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, answer);
        // Each row starts a fresh helper, so its answer depends on that line alone.
        Helper helper;
        QVERIFY(helper.started());
        QCOMPARE(helper.ask(line), answer);
        // Nothing was armed, and the helper goes on.
        QCOMPARE(helper.ask("disarm"), QByteArray("ok"));
        QCOMPARE(helper.ask("arm 253402300799"), QByteArray("ok"));
        QCOMPARE(helper.process_.state(), QProcess::Running);
    }

    void endsWhenItsInputCloses()
    {
        Helper helper;
        QVERIFY(helper.started());
        // No line is ever sent; the helper must end by itself on end of input, not through the
        // destructor's kill.
        helper.process_.closeWriteChannel();
        QVERIFY(helper.process_.waitForFinished(5000));
        QCOMPARE(helper.process_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.process_.exitCode(), 0);
    }

    // A descriptor its parent leaves open (7, here) is closed; it keeps its
    // streams and its timer, CAP_WAKE_ALARM alone, and no_new_privs.
    void holdsOnlyItsTimerAndTheWakeCapability()
    {
        if (!isRoot())
            QSKIP("needs CAP_WAKE_ALARM, which root has");
        // In the child, before the helper starts, /dev/null is opened and duplicated onto
        // descriptor 7, so the helper inherits a descriptor it did not open.
        Helper helper({}, [] {
            const int fd = ::open("/dev/null", O_RDONLY);
            ::dup2(fd, 7);
        });
        QVERIFY(helper.started());
        // The reply shows the helper is up and answering before its descriptors and status are
        // read.
        QCOMPARE(helper.ask("disarm"), QByteArray("ok"));
        const qint64 pid = helper.process_.processId();
        const QString fdFolder = QStringLiteral("/proc/%1/fd").arg(pid);
        // Sorted by name, 0 to 2 are the standard streams and 3 is the only other descriptor, so 7
        // is gone.
        QCOMPARE(QDir(fdFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name),
                 QStringList({"0", "1", "2", "3"}));
        // readlink adds no terminating NUL, so it is given one byte less than the zeroed buffer,
        // whose last byte stays zero.
        char target[64] = {};
        QVERIFY(::readlink(QFile::encodeName(fdFolder + QStringLiteral("/3")).constData(), target, sizeof target - 1)
                > 0);
        QCOMPARE(QByteArray(target), QByteArray("anon_inode:[timerfd]"));
        // The effective and permitted sets must hold the same single capability, and the
        // inheritable, ambient and bounding sets must be empty.
        QCOMPARE(statusLine(pid, "CapEff"), QByteArray("0000000800000000"));
        QCOMPARE(statusLine(pid, "CapPrm"), QByteArray("0000000800000000"));
        QCOMPARE(statusLine(pid, "CapInh"), QByteArray("0000000000000000"));
        QCOMPARE(statusLine(pid, "CapAmb"), QByteArray("0000000000000000"));
        QCOMPARE(statusLine(pid, "CapBnd"), QByteArray("0000000000000000"));
        QCOMPARE(statusLine(pid, "NoNewPrivs"), QByteArray("1"));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestWakeHelper)
#include "test_wake_helper.moc"
