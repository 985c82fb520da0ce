// SPDX-License-Identifier: GPL-3.0-or-later
// The in-place rewrite of a file whose folder takes no new files, cut short
// or failing at each of its system calls in turn: a cut leaves every byte old
// or new and the file never shorter than the two contents' common length; a
// failure puts the old file back exactly.

#include "settings/in_place_rewrite.h"
#include "settings_fixtures.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <unistd.h>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

// What the next call through the test's file operations does.
enum class Fault { None, Cut, Fail };

// The test's file operations: the system's calls, each counted; writes take
// at most kChunk bytes at a time so that a cut can fall inside the data. At
// call number `at` the fault happens: a cut stops the rewrite there and then,
// as a kill would (by throwing past it; the descriptor is closed afterwards);
// a failure returns ENOSPC for that one call.
struct Seam {
    static constexpr size_t kChunk = 7;
    static inline Fault fault = Fault::None;
    static inline int at = -1;
    static inline int calls = 0;
    static inline int fd = -1;

    struct CutOff {};

    static void step(int descriptor)
    {
        fd = descriptor;
        if (calls++ != at)
            return;
        if (fault == Fault::Cut)
            throw CutOff{};
    }
    static bool failsNow() { return fault == Fault::Fail && calls - 1 == at; }

    static ssize_t pwrite(int descriptor, const void *buffer, size_t count, off_t offset)
    {
        step(descriptor);
        if (failsNow()) {
            errno = ENOSPC;
            return -1;
        }
        return ::pwrite(descriptor, buffer, std::min(count, kChunk), offset);
    }
    static int ftruncate(int descriptor, off_t length)
    {
        step(descriptor);
        if (failsNow()) {
            errno = EIO;
            return -1;
        }
        return ::ftruncate(descriptor, length);
    }
    static int fsync(int descriptor)
    {
        step(descriptor);
        if (failsNow()) {
            errno = EIO;
            return -1;
        }
        return ::fsync(descriptor);
    }

    static const FileOps &ops()
    {
        static const FileOps counted{pwrite, ftruncate, fsync};
        return counted;
    }

    static void reset(Fault f, int callNumber)
    {
        fault = f;
        at = callNumber;
        calls = 0;
        fd = -1;
    }
};

// Runs the rewrite with the fault at call `at`; returns whether it reported
// success (a cut reports nothing: false).
bool rewrite(const QString &path, const QByteArray &data, Fault fault, int at)
{
    Seam::reset(fault, at);
    try {
        return rewriteInPlace(path, data, Seam::ops()).ok;
    } catch (const Seam::CutOff &) {
        ::close(Seam::fd);
        return false;
    }
}

// How many system calls a rewrite of `old` with `now` at `path` makes; -1
// when one without a fault does not leave `now` there.
int callsOfRewrite(const QString &path, const QByteArray &old, const QByteArray &now)
{
    if (!writeAll(path, old) || !rewrite(path, now, Fault::None, -1) || readAll(path) != now)
        return -1;
    return Seam::calls;
}

qsizetype commonLength(const QByteArray &a, const QByteArray &b) { return std::min(a.size(), b.size()); }

// Why bytes is not what a cut-short rewrite of old with new may leave; empty
// when it is.
QString unsound(const QByteArray &bytes, const QByteArray &old, const QByteArray &now)
{
    if (bytes.isEmpty())
        return QStringLiteral("empty");
    if (bytes.size() < commonLength(old, now))
        return QStringLiteral("%1 bytes, shorter than %2").arg(bytes.size()).arg(commonLength(old, now));
    if (bytes.size() > std::max(old.size(), now.size()))
        return QStringLiteral("%1 bytes, longer than both").arg(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool fromOld = i < old.size() && bytes[i] == old[i];
        const bool fromNew = i < now.size() && bytes[i] == now[i];
        if (!fromOld && !fromNew)
            return QStringLiteral("byte %1 is neither old nor new").arg(i);
    }
    return {};
}

} // namespace

class TestInPlaceRewrite : public QObject {
    Q_OBJECT

private slots:
    void contents_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("now");
        const QByteArray defaults = expectedDefaultFile();
        const QByteArray saved = expectedSavedDefaults();
        QTest::newRow("longer") << defaults << saved;
        QTest::newRow("shorter") << saved << defaults;
        QTest::newRow("same length") << defaults << QByteArray(defaults).replace("7:00", "8:30");
    }

    // The file after a cut at each call, from the first to past the last.
    void cutShortAtEachCall_data() { contents_data(); }
    void cutShortAtEachCall()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, now);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.txt");
        const int calls = callsOfRewrite(path, old, now);
        QVERIFY(calls > 3);

        for (int at = 0; at < calls; ++at) {
            QVERIFY(writeAll(path, old));
            QVERIFY(!rewrite(path, now, Fault::Cut, at));
            const QString why = unsound(readAll(path), old, now);
            QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("cut at call %1: %2").arg(at).arg(why)));
        }
        // Cut at the final sync: every byte is there.
        QVERIFY(writeAll(path, old));
        QVERIFY(!rewrite(path, now, Fault::Cut, calls - 1));
        QCOMPARE(readAll(path), now);
    }

    // A failing call, as a full disk or an I/O error makes it, at each call
    // of the rewrite: the save says so and the old bytes are back.
    void failureAtEachCallPutsTheOldFileBack_data() { contents_data(); }
    void failureAtEachCallPutsTheOldFileBack()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, now);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.txt");
        const int calls = callsOfRewrite(path, old, now);
        QVERIFY(calls > 3);
        for (int at = 0; at < calls; ++at) {
            QVERIFY(writeAll(path, old));
            QVERIFY2(!rewrite(path, now, Fault::Fail, at), qPrintable(QString::number(at)));
            QVERIFY2(readAll(path) == old, qPrintable(QStringLiteral("failure at call %1").arg(at)));
        }
    }
};

QTEST_GUILESS_MAIN(TestInPlaceRewrite)
#include "test_in_place_rewrite.moc"
