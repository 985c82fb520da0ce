// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a wave off the sound thread: what is opened at all, and what the
// stream gets from the read-ahead buffer while the reader keeps up, falls
// behind or ends. No sound server: the frames are checked one by one.
#include "gated_source.h"
#include "wave_files.h"

#include "sound/alarm_beep_source.h"
#include "sound/read_ahead.h"
#include "sound/wave_file_source.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>

using namespace morrowtone;

namespace {
constexpr int kRate = 8000; // small rates keep the buffers small
const PcmFormat kFormat{kRate, 2};

// Frame n holds n (wrapping) in every channel; ends after `frames` frames
// when frames >= 0.
class CountingSource final : public PcmSource {
public:
    explicit CountingSource(qint64 frames = -1) : remaining_(frames) {}
    PcmFormat format() const override { return kFormat; }
    qint64 read(qint16 *out, qint64 frames) override
    {
        if (remaining_ >= 0)
            frames = std::min(frames, remaining_ - position_);
        for (qint64 f = 0; f < frames; ++f, ++position_)
            out[2 * f] = out[2 * f + 1] = qint16(position_ % 30000);
        return frames;
    }

private:
    qint64 remaining_;
    qint64 position_ = 0;
};

// Once `slow` is set, reads at most 64 frames at a time, 2 ms apart: a
// reader that catches up only bit by bit.
class TricklingSource final : public PcmSource {
public:
    TricklingSource(std::shared_ptr<std::atomic<bool>> slow, std::unique_ptr<PcmSource> source)
        : slow_(std::move(slow)), source_(std::move(source))
    {}
    PcmFormat format() const override { return source_->format(); }
    qint64 read(qint16 *out, qint64 frames) override
    {
        if (*slow_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            frames = std::min<qint64>(frames, 64);
        }
        return source_->read(out, frames);
    }

private:
    std::shared_ptr<std::atomic<bool>> slow_;
    std::unique_ptr<PcmSource> source_;
};

// Runs fill() on a thread of its own; whenFull counts how often it was told.
class Reader {
public:
    Reader(std::shared_ptr<ReadAheadBuffer> buffer, std::unique_ptr<PcmSource> source)
        : buffer_(std::move(buffer)), source_(std::move(source)),
          thread_([this] { buffer_->fill(*source_, [this] { full_.set_value(); }); })
    {}
    ~Reader()
    {
        buffer_->cancel();
        thread_.join();
    }
    bool waitUntilFull() { return fullFuture_.wait_for(std::chrono::seconds(30)) == std::future_status::ready; }

private:
    std::shared_ptr<ReadAheadBuffer> buffer_;
    std::unique_ptr<PcmSource> source_;
    std::promise<void> full_;
    std::future<void> fullFuture_ = full_.get_future();
    std::thread thread_;
};

std::vector<qint16> readFrames(PcmSource &source, qint64 frames)
{
    std::vector<qint16> out(static_cast<size_t>(frames * 2));
    qint64 done = 0;
    while (done < frames) {
        const qint64 got = source.read(out.data() + done * 2, std::min<qint64>(frames - done, 333));
        if (got <= 0)
            break;
        done += got;
    }
    out.resize(static_cast<size_t>(done * 2));
    return out;
}

// Whether `frames` hold the counting frames first .. first + n - 1.
bool isCount(const std::vector<qint16> &frames, qint64 first)
{
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i] != qint16((first + qint64(i / 2)) % 30000))
            return false;
    }
    return true;
}

bool isSilence(const std::vector<qint16> &frames)
{
    return std::all_of(frames.begin(), frames.end(), [](qint16 v) { return v == 0; });
}

// Whether `frames` are the built-in sound from its start.
bool isBuiltInSound(const std::vector<qint16> &frames)
{
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i] != AlarmBeepSource::sampleAt(qint64(i / 2), kRate))
            return false;
    }
    return !isSilence(frames);
}

const qint64 kBufferFrames = qint64(ReadAheadBuffer::kSeconds * kRate);
const qint64 kPatienceFrames = qint64(ReadAheadSource::kUnderrunSeconds * kRate);
const qint64 kResumeFrames = qint64(ReadAheadSource::kResumeSeconds * kRate);
} // namespace

class TestWaveReading : public QObject {
    Q_OBJECT
private slots:
    void opensOnlyRegularFilesWithoutBlocking_data();
    void opensOnlyRegularFilesWithoutBlocking();
    void playsWhatWasReadInOrder();
    void stallRingsBuiltInSoundUntilTheReaderCatchesUp();
    void endOfTheSound_data();
    void endOfTheSound();
    void cancelEndsTheReader();
};

void TestWaveReading::opensOnlyRegularFilesWithoutBlocking_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::newRow("wave file") << QStringLiteral("file") << true;
    QTest::newRow("FIFO with no writer") << QStringLiteral("fifo") << false;
    QTest::newRow("character device") << QStringLiteral("/dev/zero") << false;
    QTest::newRow("folder") << QStringLiteral("folder") << false;
    QTest::newRow("link to a FIFO") << QStringLiteral("fifo link") << false;
}

void TestWaveReading::opensOnlyRegularFilesWithoutBlocking()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("alarm.wav"));
    const QString fifo = dir.filePath(QStringLiteral("fifo.wav"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (kind == u"file")
        QVERIFY(writeToneFile(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, kRate, 2, 500, 0.1));
    else if (kind == u"fifo")
        path = fifo;
    else if (kind == u"fifo link")
        QVERIFY(QFile::link(fifo, path));
    else if (kind == u"folder")
        path = dir.path();
    else
        path = kind;

    auto opening = std::async(std::launch::async, [path] { return WaveFileSource::open(path, true) != nullptr; });
    if (opening.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Let the blocked open go before failing.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        opening.wait();
        if (writer >= 0)
            ::close(writer);
        QFAIL("opening blocked");
    }
    QCOMPARE(opening.get(), opens);
}

// The frames come out as the source made them, across many turns of the
// ring and reads of every size.
void TestWaveReading::playsWhatWasReadInOrder()
{
    auto buffer = std::make_shared<ReadAheadBuffer>(kFormat);
    const qint64 total = kBufferFrames * 7 / 2;
    Reader reader(buffer, std::make_unique<CountingSource>(total));
    ReadAheadSource source(buffer, false);
    QVERIFY(reader.waitUntilFull());

    std::vector<qint16> heard;
    for (;;) {
        std::vector<qint16> chunk(2 * 777);
        const qint64 got = source.read(chunk.data(), 777);
        if (got == 0)
            break;
        chunk.resize(size_t(got * 2));
        // Should the reader fall behind here, that is a read of silence,
        // never a gap in the count.
        if (!isSilence(chunk))
            heard.insert(heard.end(), chunk.begin(), chunk.end());
    }
    QCOMPARE(qint64(heard.size() / 2), total);
    QVERIFY(isCount(heard, 0));
}

// A looping wave whose reads hang: what was read plays out, then a second of
// silence, then the built-in sound from its start; once the reads go on (bit
// by bit), the wave goes on where it stopped, without a break once it has
// begun again.
void TestWaveReading::stallRingsBuiltInSoundUntilTheReaderCatchesUp()
{
    auto gate = std::make_shared<Gate>();
    auto slow = std::make_shared<std::atomic<bool>>(false);
    auto buffer = std::make_shared<ReadAheadBuffer>(kFormat);
    Reader reader(buffer,
                  std::make_unique<GatedSource>(
                      gate, std::make_unique<TricklingSource>(slow, std::make_unique<CountingSource>())));
    ReadAheadSource source(buffer, true);
    QVERIFY(reader.waitUntilFull());
    gate->close();

    // What was read comes out (the reader, woken to top up, hangs).
    QVERIFY(isCount(readFrames(source, kBufferFrames), 0));
    QVERIFY(gate->waitUntilSomeoneWaits());
    QVERIFY(isSilence(readFrames(source, kPatienceFrames)));
    AlarmBeepSource beep(kFormat);
    QVERIFY(isBuiltInSound(readFrames(source, kRate)));
    readFrames(beep, kRate);

    *slow = true;
    gate->open();
    // The built-in sound goes on unbroken until the reader has caught up;
    // then the wave goes on after its last frame.
    QElapsedTimer waited;
    waited.start();
    std::vector<qint16> chunk;
    do {
        chunk = readFrames(source, 100);
        QVERIFY(isCount(chunk, kBufferFrames) || chunk == readFrames(beep, 100));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (!isCount(chunk, kBufferFrames) && waited.elapsed() < 30000);
    QVERIFY(isCount(chunk, kBufferFrames));
    QVERIFY(isCount(readFrames(source, kResumeFrames - 100), kBufferFrames + 100));
}

void TestWaveReading::endOfTheSound_data()
{
    QTest::addColumn<bool>("loop");
    QTest::newRow("played once: ends") << false;
    QTest::newRow("loop whose file went: built-in sound") << true;
}

// A source that ends: a sound played once ends after its last frame; a loop
// can only end when its file can no longer be read, and goes on with the
// built-in sound.
void TestWaveReading::endOfTheSound()
{
    QFETCH(bool, loop);
    auto buffer = std::make_shared<ReadAheadBuffer>(kFormat);
    Reader reader(buffer, std::make_unique<CountingSource>(1000));
    ReadAheadSource source(buffer, loop);
    QVERIFY(reader.waitUntilFull());

    QVERIFY(isCount(readFrames(source, 1000), 0));
    std::vector<qint16> after(2 * 500);
    const qint64 got = source.read(after.data(), 500);
    if (loop) {
        QCOMPARE(got, qint64(500));
        QVERIFY(isBuiltInSound(after));
    } else {
        QCOMPARE(got, qint64(0));
    }
}

// Cancelling ends a reader that waits for room and one whose read hangs (as
// soon as that read returns), and nothing more is read.
void TestWaveReading::cancelEndsTheReader()
{
    // A reader waiting for room: ~Reader cancels and joins it.
    {
        auto buffer = std::make_shared<ReadAheadBuffer>(kFormat);
        Reader reader(buffer, std::make_unique<CountingSource>());
        QVERIFY(reader.waitUntilFull());
    }
    // A reader whose read hangs.
    auto gate = std::make_shared<Gate>();
    gate->close();
    auto buffer = std::make_shared<ReadAheadBuffer>(kFormat);
    {
        Reader reader(buffer, std::make_unique<GatedSource>(gate, std::make_unique<CountingSource>()));
        QVERIFY(gate->waitUntilSomeoneWaits());
        buffer->cancel();
        gate->open();
    }
    std::vector<qint16> out(2);
    bool ended = false;
    QCOMPARE(buffer->take(out.data(), 1, ended), qint64(0));
}

QTEST_GUILESS_MAIN(TestWaveReading)
#include "test_wave_reading.moc"
