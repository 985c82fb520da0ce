// SPDX-License-Identifier: GPL-3.0-or-later
#include "gated_source.h"
#include "pulse_recorder.h"
#include "signal_analysis.h"
#include "sink_volume.h"
#include "sound_server_option.h"
#include "tone_source.h"
#include "wave_files.h"

#include "sound/alarm_beep_source.h"
#include "sound/pulse_connection.h"
#include "sound/pulse_wave_player.h"
#include "sound/wave_file_source.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

using namespace morrowtone;

namespace {
constexpr int kRate = PulseRecorder::kRate;
constexpr float kSilent = 0.002f;
constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// `seconds` of the sound asked for, from 0.2 s after it begins to sound.
audio::Samples soundOnceBegun(PulseRecorder &recorder, double seconds)
{
    return recorder.recordAfter(&audio::sounding, 0.2, seconds);
}

// `seconds` of sound from 0.2 s after a tone at `frequency` takes over from
// one at `before`.
audio::Samples toneOnceBegun(PulseRecorder &recorder, double frequency, double before, double seconds)
{
    return recorder.recordAfter(
        [=](const audio::Samples &s) {
            return audio::tonePower(s, frequency, kRate) > 10 * audio::tonePower(s, before, kRate);
        },
        0.2, seconds);
}

// The sound stops: 1.1 s without any (longer than the pauses of the
// built-in sound) comes.
bool fallsSilent(PulseRecorder &recorder)
{
    return recorder.comesWithin([](const audio::Samples &s) { return audio::peak(s) < kSilent; }, 1.1);
}

// What a failed check heard: level, frequency, and every stretch of 3 ms
// or more that stayed quiet (its start in the part examined, and length).
QByteArray describeTone(const audio::Samples &s)
{
    QByteArray text = QByteArray("rms ") + QByteArray::number(audio::rms(s)) + " frequency "
        + QByteArray::number(audio::zeroCrossingFrequency(s, kRate)) + " quiet:";
    const std::size_t shortest = kRate * 3 / 1000;
    std::size_t run = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size() && std::abs(s[i]) < 0.05f) {
            ++run;
            continue;
        }
        if (run >= shortest)
            text += ' ' + QByteArray::number(double(i - run) / kRate, 'f', 3) + " s +"
                + QByteArray::number(run * 1000.0 / kRate, 'f', 1) + " ms";
        run = 0;
    }
    return text;
}

bool isTone(const audio::Samples &s, double frequency)
{
    return audio::rms(s) > 0.2 && std::abs(audio::zeroCrossingFrequency(s, kRate) - frequency) < frequency * 0.03;
}

// The built-in sound: both of its tones, well above anything else.
bool isBuiltInSound(const audio::Samples &s)
{
    const double high = audio::tonePower(s, AlarmBeepSource::kHighHz, kRate);
    const double low = audio::tonePower(s, AlarmBeepSource::kLowHz, kRate);
    const double other = audio::tonePower(s, 500, kRate) + audio::tonePower(s, 1200, kRate);
    return high > 1e-4 && low > 1e-4 && other < high / 50;
}

// Stops or starts the test's sound server with its fixture script.
bool runServerScript(const char *command)
{
    const QString server = QString::fromUtf8(test::pulseServer());
    const QString dir = QFileInfo(server.mid(server.indexOf(':') + 1)).path();
    return QProcess::execute(test::pulseServerScript(), {QString::fromLatin1(command), dir}) == 0;
}
// While it lives, the process cannot start a thread: new threads ask for a
// stack larger than any an ended thread left behind for reuse, and the
// address space is capped just above what the process already uses.
class ThreadStartsRefused {
public:
    ThreadStartsRefused()
    {
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        if (pages <= 0 || getrlimit(RLIMIT_AS, &savedLimit_) != 0 || pthread_getattr_default_np(&savedAttr_) != 0)
            return;
        pthread_attr_t large = savedAttr_;
        pthread_attr_setstacksize(&large, std::size_t(1) << 30);
        attrSet_ = pthread_setattr_default_np(&large) == 0;
        rlimit capped = savedLimit_;
        capped.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (1 << 20);
        limitSet_ = attrSet_ && setrlimit(RLIMIT_AS, &capped) == 0;
    }
    ~ThreadStartsRefused()
    {
        if (limitSet_)
            setrlimit(RLIMIT_AS, &savedLimit_);
        if (attrSet_)
            pthread_setattr_default_np(&savedAttr_);
    }
    bool refusing() const
    {
        if (!limitSet_)
            return false;
        try {
            std::thread([] {}).join();
            return false;
        } catch (const std::system_error &) {
            return true;
        }
    }

private:
    rlimit savedLimit_{};
    pthread_attr_t savedAttr_{};
    bool attrSet_ = false;
    bool limitSet_ = false;
};
} // namespace

class TestPulseWavePlayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void loopsGaplesslyPastItsEnd();
    void secondLoopReplacesFirstAndStopSilences();
    void unplayableWavePlaysBuiltInSound_data();
    void unplayableWavePlaysBuiltInSound();
    void missingBlankStillStops();
    void fileLostMidLoopGoesOnWithBuiltInSound();
    void slowOpenRingsBuiltInSoundUntilTheWaveStarts();
    void stalledReaderRingsBuiltInSoundUntilItCatchesUp();
    void playsEveryFormat_data();
    void playsEveryFormat();
    void nextAlarmPlaysAfterServerRestart();
    void noThreadForTheFileStillRings();

private:
    QTemporaryDir dir_;
    QString programFolder_;
    QString tone500_;
    QString tone1200_;
};

void TestPulseWavePlayer::initTestCase()
{
    QVERIFY(dir_.isValid());
    QVERIFY(resetSinkVolume(test::pulseServer()));
    // The build puts blank.wav beside the executables.
    programFolder_ = QCoreApplication::applicationDirPath();
    QVERIFY(QFile::exists(programFolder_ + QStringLiteral("/blank.wav")));
    // Whole numbers of periods in 0.3 s: the loop joins without a click.
    tone500_ = dir_.filePath(QStringLiteral("tone 500.wav"));
    tone1200_ = dir_.filePath(QStringLiteral("tone 1200.wav"));
    QVERIFY(writeToneFile(tone500_, kWav16, 44100, 2, 500, 0.3));
    QVERIFY(writeToneFile(tone1200_, kWav16, 44100, 2, 1200, 0.3));
    QVERIFY(writeToneFile(dir_.filePath(QStringLiteral("empty.wav")), kWav16, 44100, 2, 1200, 0.0));
}

// A 0.3 s file keeps sounding for a second and more, with no gap at the joins.
void TestPulseWavePlayer::loopsGaplesslyPastItsEnd()
{
    PulseRecorder recorder(test::pulseServer());
    QVERIFY(recorder.isRecording());
    PulseConnection connection(QString::fromUtf8(test::pulseServer()));
    PulseWavePlayer player(connection, programFolder_);

    player.PlayWaveLoop(tone500_);
    const auto heard = soundOnceBegun(recorder, 1.3);
    QVERIFY2(isTone(heard, 500), describeTone(heard));
    QCOMPARE(audio::longestQuiet(heard, kRate, 0.005, 0.05f), 0.0);
    player.StopWaveSound();
}

void TestPulseWavePlayer::secondLoopReplacesFirstAndStopSilences()
{
    PulseRecorder recorder(test::pulseServer());
    QVERIFY(recorder.isRecording());
    PulseConnection connection(QString::fromUtf8(test::pulseServer()));
    PulseWavePlayer player(connection, programFolder_);

    player.PlayWaveLoop(tone500_);
    auto heard = soundOnceBegun(recorder, 0.5);
    QVERIFY2(isTone(heard, 500), describeTone(heard));

    player.PlayWaveLoop(tone1200_);
    heard = toneOnceBegun(recorder, 1200, 500, 0.5);
    QVERIFY2(isTone(heard, 1200), describeTone(heard));
    QVERIFY(audio::tonePower(heard, 500, kRate) < audio::tonePower(heard, 1200, kRate) / 100);

    player.StopWaveSound();
    QVERIFY2(fallsSilent(recorder), "the loop goes on after StopWaveSound");
}

void TestPulseWavePlayer::unplayableWavePlaysBuiltInSound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("fifo");
    QTest::newRow("missing file") << QStringLiteral("missing.wav") << QByteArray() << false;
    QTest::newRow("empty path") << QString() << QByteArray() << false;
    QTest::newRow("not sound") << QStringLiteral("notes.wav") << QByteArray("just some text, not a sound\n") << false;
    QTest::newRow("folder") << QStringLiteral(".") << QByteArray() << false;
    QTest::newRow("no frames") << QStringLiteral("empty.wav") << QByteArray() << false;
    // Nobody writes to it: opening it for reading the ordinary way would
    // wait for a writer forever.
    QTest::newRow("FIFO") << QStringLiteral("fifo.wav") << QByteArray() << true;
}

// An alarm whose wave cannot be played still rings with the built-in sound,
// and the stop silences it.
void TestPulseWavePlayer::unplayableWavePlaysBuiltInSound()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, fifo);
    QString path = name.isEmpty() ? QString() : dir_.filePath(name);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    if (fifo && !QFileInfo::exists(path))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    PulseRecorder recorder(test::pulseServer());
    QVERIFY(recorder.isRecording());
    PulseConnection connection(QString::fromUtf8(test::pulseServer()));
    PulseWavePlayer player(connection, programFolder_);

    player.PlayWaveLoop(path);
    const auto heard = soundOnceBegun(recorder, 1.1); // a whole period of the pattern
    QVERIFY(isBuiltInSound(heard));

    player.StopWaveSound();
    QVERIFY(fallsSilent(recorder));
}

void TestPulseWavePlayer::missingBlankStillStops()
{
    QTemporaryDir emptyFolder;
    QVERIFY(emptyFolder.isValid());
    PulseRecorder recorder(test::pulseServer());
    QVERIFY(recorder.isRecording());
    PulseConnection connection(QString::fromUtf8(test::pulseServer()));
    PulseWavePlayer player(connection, emptyFolder.path());

    player.PlayWaveLoop(tone500_);
    const auto heard = soundOnceBegun(recorder, 0.5);
    QVERIFY2(isTone(heard, 500), describeTone(heard));
    player.StopWaveSound();
    QVERIFY2(fallsSilent(recorder), "a missing blank.wav left the loop playing");
}

// The file stops being readable while it loops (cut to nothing): the alarm
// goes on with the built-in sound instead of falling silent.
void TestPulseWavePlayer::fileLostMidLoopGoesOnWithBuiltInSound()
{
    const QString path = dir_.filePath(QStringLiteral("shrinking.wav"));
    QVERIFY(writeToneFile(path, kWav16, 44100, 2, 500, 0.3));
    PulseRecorder recorder(test::pulseServer());
    QVERIFY(recorder.isRecording());
    PulseConnection connection(QString::fromUtf8(test::pulseServer()));
    PulseWavePlayer player(connection, programFolder_);

    player.PlayWaveLoop(path);
    auto heard = soundOnceBegun(recorder, 0.5);
    QVERIFY2(isTone(heard, 500), describeTone(heard));
    QVERIFY(QFile::resize(path, 0));
    // What was read ahead plays out first, then the built-in sound.
    heard = toneOnceBegun(recorder, AlarmBeepSource::kHighHz, 500, 1.6);
    QVERIFY(isBuiltInSound(heard));
    player.StopWaveSound();
}

// The file takes long to open (a network share that does not answer): the
// built-in sound rings once a second has passed, until the wave starts.
void TestPulseWavePlayer::slowOpenRingsBuiltInSoundUntilTheWaveStarts()
{
    auto gate = std::make_shared<Gate>();
    gate->close();
    const QString slowPath = QStringLiteral("/slow/share/alarm.wav");
    auto open = [gate, slowPath](const QString &path, bool loop) -> std::unique_ptr<PcmSource> {
        if (path != slowPath)
            return WaveFileSource::open(path, loop);
        gate->waitUntilOpen();
        return std::make_unique<ToneSource>(500, PcmFormat{44100, 2});
    };
    PulseRecorder recorder(test::pulseServer());
    QVERIFY(recorder.isRecording());
    PulseConnection connection(QString::fromUtf8(test::pulseServer()));
    PulseWavePlayer player(connection, programFolder_, open);

    player.PlayWaveLoop(slowPath);
    auto heard = soundOnceBegun(recorder, 1.6);
    QVERIFY(isBuiltInSound(heard));

    gate->open();
    heard = toneOnceBegun(recorder, 500, AlarmBeepSource::kHighHz, 1.3);
    QVERIFY2(isTone(heard, 500), describeTone(heard));
    QVERIFY(!isBuiltInSound(heard));

    player.StopWaveSound();
    QVERIFY2(fallsSilent(recorder), "the wave goes on after StopWaveSound");
}

// The file stops answering while the wave loops (its reads hang): after what
// was read ahead and a second of silence, the built-in sound rings until the
// reads go on, and then the wave again. A stop does not wait for the hung
// read, nor does the player's end.
void TestPulseWavePlayer::stalledReaderRingsBuiltInSoundUntilItCatchesUp()
{
    auto gate = std::make_shared<Gate>();
    const QString stallingPath = QStringLiteral("/stalling/share/alarm.wav");
    auto open = [gate, stallingPath](const QString &path, bool loop) -> std::unique_ptr<PcmSource> {
        if (path != stallingPath)
            return WaveFileSource::open(path, loop);
        return std::make_unique<GatedSource>(gate, std::make_unique<ToneSource>(500, PcmFormat{44100, 2}));
    };
    PulseRecorder recorder(test::pulseServer());
    QVERIFY(recorder.isRecording());
    {
        PulseConnection connection(QString::fromUtf8(test::pulseServer()));
        PulseWavePlayer player(connection, programFolder_, open);

        player.PlayWaveLoop(stallingPath);
        auto heard = soundOnceBegun(recorder, 1.0);
        QVERIFY2(isTone(heard, 500), describeTone(heard));

        gate->close();
        // At most a second read ahead, the stream's own buffer and a second
        // of silence go by first.
        heard = toneOnceBegun(recorder, AlarmBeepSource::kHighHz, 500, 1.6);
        QVERIFY(isBuiltInSound(heard));

        gate->open();
        heard = toneOnceBegun(recorder, 500, AlarmBeepSource::kHighHz, 1.3);
        QVERIFY2(isTone(heard, 500), describeTone(heard));
        QVERIFY(!isBuiltInSound(heard));

        gate->close();
        player.StopWaveSound();
        QVERIFY2(fallsSilent(recorder), "the wave goes on after StopWaveSound");
        player.PlayWaveLoop(stallingPath); // its reader hangs at once
    }
    // Reaching here is the point: nothing waited for the hung reads.
    gate->open();
}

void TestPulseWavePlayer::playsEveryFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::newRow("8-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 44100 << 2;
    QTest::newRow("24-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_24) << 48000 << 2;
    QTest::newRow("32-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_32) << 44100 << 2;
    QTest::newRow("float") << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 44100 << 2;
    QTest::newRow("mu-law") << (SF_FORMAT_WAV | SF_FORMAT_ULAW) << 8000 << 1;
    QTest::newRow("IMA ADPCM") << (SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM) << 22050 << 1;
    QTest::newRow("MS ADPCM") << (SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM) << 22050 << 2;
    QTest::newRow("mono 22050 Hz") << kWav16 << 22050 << 1;
    QTest::newRow("4 channels") << kWav16 << 44100 << 4;
}

void TestPulseWavePlayer::playsEveryFormat()
{
    QFETCH(int, format);
    QFETCH(int, rate);
    QFETCH(int, channels);
    const QString path = dir_.filePath(QStringLiteral("format.wav"));
    QVERIFY(writeToneFile(path, format, rate, channels, 700, 0.5));
    PulseRecorder recorder(test::pulseServer());
    QVERIFY(recorder.isRecording());
    PulseConnection connection(QString::fromUtf8(test::pulseServer()));
    PulseWavePlayer player(connection, programFolder_);

    player.PlayWaveLoop(path);
    const auto heard = soundOnceBegun(recorder, 0.5);
    QVERIFY2(isTone(heard, 700), describeTone(heard));
    QVERIFY(!isBuiltInSound(heard));
}

// The server goes away mid-loop and comes back: the next alarm plays.
void TestPulseWavePlayer::nextAlarmPlaysAfterServerRestart()
{
    PulseConnection connection(QString::fromUtf8(test::pulseServer()));
    PulseWavePlayer player(connection, programFolder_);
    {
        PulseRecorder recorder(test::pulseServer());
        QVERIFY(recorder.isRecording());
        player.PlayWaveLoop(tone500_);
        const auto heard = soundOnceBegun(recorder, 0.5);
        QVERIFY2(isTone(heard, 500), describeTone(heard));
        QVERIFY(runServerScript("stop"));
    }
    // Calls while the server is away return and do nothing.
    player.StopWaveSound();
    player.PlayWaveLoop(tone500_);
    QVERIFY(runServerScript("start"));

    PulseRecorder recorder(test::pulseServer());
    QVERIFY(recorder.isRecording());
    player.PlayWaveLoop(tone1200_);
    const auto heard = soundOnceBegun(recorder, 0.5);
    QVERIFY2(isTone(heard, 1200), describeTone(heard));
    player.StopWaveSound();
    QVERIFY(fallsSilent(recorder));
}

// When the system refuses the thread that would open the file, the alarm
// rings with the built-in sound instead of ending the program.
void TestPulseWavePlayer::noThreadForTheFileStillRings()
{
    PulseRecorder recorder(test::pulseServer());
    QVERIFY(recorder.isRecording());
    PulseConnection connection(QString::fromUtf8(test::pulseServer()));
    PulseWavePlayer player(connection, programFolder_);
    {
        ThreadStartsRefused refused;
        if (!refused.refusing())
            QSKIP("cannot keep this process from starting threads");
        player.PlayWaveLoop(tone500_);
    }
    QVERIFY(isBuiltInSound(soundOnceBegun(recorder, 1.1)));
    player.StopWaveSound();
}

MORROWTONE_SOUND_SERVER_TEST_MAIN(TestPulseWavePlayer)
#include "test_pulse_wave_player.moc"
