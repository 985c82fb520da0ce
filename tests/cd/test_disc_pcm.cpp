// SPDX-License-Identifier: GPL-3.0-or-later
#include "disc_image.h"

#include "cd/audio_sector_reader.h"
#include "cd/disc_pcm_source.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace morrowtone;

namespace {

// The samples as they would lie in a .bin: little-endian.
QByteArray littleEndian(const std::vector<qint16> &samples)
{
    QByteArray bytes(qsizetype(samples.size()) * 2, '\0');
    for (std::size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples[i], bytes.data() + i * 2);
    return bytes;
}

// Everything the source delivers, waiting for the worker as needed.
QByteArray drain(DiscPcmSource &source)
{
    std::vector<qint16> all;
    std::vector<qint16> chunk(1000 * 2);
    for (;;) {
        const qint64 frames = source.readWaiting(chunk.data(), 1000);
        if (frames == 0)
            return littleEndian(all);
        all.insert(all.end(), chunk.begin(), chunk.begin() + frames * 2);
    }
}

} // namespace

class TestDiscPcm : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    DiscImage three_;
    DiscImage mixed_;
    DiscImage audioThenData_;
    DiscImage data_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        three_ = writeDiscImage(dir_.path(), QStringLiteral("three"), {{200, 440}, {225, 660}, {150, 990}});
        mixed_ = writeDiscImage(dir_.path(), QStringLiteral("mixed"), {{100, 0, false}, {50, 440}, {60, 660}});
        audioThenData_
            = writeDiscImage(dir_.path(), QStringLiteral("enhanced"), {{50, 440}, {60, 660}, {100, 0, false}});
        data_ = writeDiscImage(dir_.path(), QStringLiteral("data"), {{100, 0, false}});
    }

    // Both ways of reading give the image's samples, in sequence and after
    // a seek.
    void sectorReads_data()
    {
        QTest::addColumn<AudioSectorReader::Mode>("mode");
        QTest::newRow("paranoia") << AudioSectorReader::Mode::Paranoia;
        QTest::newRow("plain") << AudioSectorReader::Mode::Plain;
    }

    void sectorReads()
    {
        QFETCH(AudioSectorReader::Mode, mode);
        const std::unique_ptr<AudioSectorReader> reader = AudioSectorReader::open(three_.cuePath.toStdString(), mode);
        QVERIFY(reader);
        QCOMPARE(reader->usesParanoia(), mode == AudioSectorReader::Mode::Paranoia);
        for (const qint32 first : {0, 423, 199}) {
            reader->seek(first);
            std::vector<qint16> samples(kSectorPcmFrames * 2 * 3);
            for (int i = 0; i < 3; ++i)
                QVERIFY(reader->readNext(samples.data() + i * kSectorPcmFrames * 2));
            QCOMPARE(littleEndian(samples), three_.bin.mid(first * kSectorBytes, 3 * kSectorBytes));
        }
    }

    void missingOrEmptyDevice()
    {
        QVERIFY(!AudioSectorReader::open(dir_.filePath(QStringLiteral("none.cue")).toStdString()));
        QVERIFY(!AudioSectorReader::open(std::string()));
    }

    // Where playback starts and ends, in sectors of the image.
    void playedAudio_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("track");
        QTest::addColumn<int>("firstSector");
        QTest::addColumn<int>("endSector");

        QTest::newRow("track 2 to the end") << three_.cuePath << 2 << 200 << 575;
        QTest::newRow("last track") << three_.cuePath << 3 << 425 << 575;
        QTest::newRow("track 1") << three_.cuePath << 1 << 0 << 575;
        QTest::newRow("track 0 plays from the first") << three_.cuePath << 0 << 0 << 575;
        QTest::newRow("negative plays from the first") << three_.cuePath << -1 << 0 << 575;
        QTest::newRow("beyond the disc plays from the first") << three_.cuePath << 4 << 0 << 575;
        QTest::newRow("data track plays the first audio") << mixed_.cuePath << 1 << 100 << 210;
        QTest::newRow("audio after data") << mixed_.cuePath << 3 << 150 << 210;
        QTest::newRow("stops before a data track") << audioThenData_.cuePath << 1 << 0 << 110;
        QTest::newRow("data track after audio") << audioThenData_.cuePath << 3 << 0 << 110;
        QTest::newRow("data disc plays nothing") << data_.cuePath << 1 << 0 << 0;
        QTest::newRow("no disc plays nothing") << dir_.filePath(QStringLiteral("none.cue")) << 1 << 0 << 0;
    }

    void playedAudio()
    {
        QFETCH(QString, image);
        QFETCH(int, track);
        QFETCH(int, firstSector);
        QFETCH(int, endSector);
        const QByteArray &bin = image == mixed_.cuePath ? mixed_.bin
            : image == audioThenData_.cuePath           ? audioThenData_.bin
                                                        : three_.bin;
        DiscPcmSource source(image, track);
        QCOMPARE(source.format(), (PcmFormat{44100, 2}));
        const QByteArray played = drain(source);
        QCOMPARE(played.size(), qsizetype(endSector - firstSector) * kSectorBytes);
        QVERIFY(played == bin.mid(firstSector * kSectorBytes, (endSector - firstSector) * kSectorBytes));
        // After the disc's audio the sound ends; with nothing to play at all
        // the built-in alarm sound goes on instead.
        qint16 frame[2];
        QCOMPARE(source.read(frame, 1), endSector == firstSector ? 1 : 0);
    }

    // A device whose open hangs (a pipe nobody writes yet) leaves read()
    // writing silence at once; once the device answers with no disc, the
    // built-in alarm sound follows.
    void stalledDeviceGivesSilence()
    {
        const QByteArray pipe = QFile::encodeName(dir_.filePath(QStringLiteral("stall.cue")));
        const QByteArray other = QFile::encodeName(dir_.filePath(QStringLiteral("stall-link")));
        QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
        QCOMPARE(link(pipe.constData(), other.constData()), 0);
        DiscPcmSource source(QFile::decodeName(pipe), 1);
        std::vector<qint16> samples(512 * 2, 7);
        QCOMPARE(source.read(samples.data(), 512), 512);
        QVERIFY(std::all_of(samples.begin(), samples.end(), [](qint16 s) { return s == 0; }));

        // Take the name away, then let a waiting open through with an empty
        // file: the device holds no disc, and the built-in alarm sound takes
        // over from the silence.
        QCOMPARE(unlink(pipe.constData()), 0);
        bool ringing = false;
        for (int i = 0; i < 2000 && !ringing; ++i) {
            const int fd = ::open(other.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            QCOMPARE(source.read(samples.data(), 512), 512);
            ringing = std::any_of(samples.begin(), samples.end(), [](qint16 s) { return s != 0; });
            if (!ringing)
                QThread::msleep(5);
        }
        QVERIFY(ringing);
    }

    // A disc with nothing to play rings with the built-in alarm sound, for
    // as long as the stream asks: an alarm never goes silent.
    void nothingToPlayRingsTheBuiltInSound_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("no such device") << dir_.filePath(QStringLiteral("none.cue"));
        QTest::newRow("data disc") << data_.cuePath;
        QTest::newRow("no device at all") << QString();
    }
    void nothingToPlayRingsTheBuiltInSound()
    {
        QFETCH(QString, device);
        DiscPcmSource source(device, 1);
        std::vector<qint16> samples(44100 * 2);
        // Let the worker find out there is nothing to read.
        QTRY_VERIFY_WITH_TIMEOUT(source.readWaiting(samples.data(), 1) == 0, 5000);
        qint64 loud = 0;
        for (int second = 0; second < 3; ++second) {
            QCOMPARE(source.read(samples.data(), 44100), 44100);
            loud += std::count_if(samples.begin(), samples.end(), [](qint16 s) { return std::abs(s) > 1000; });
        }
        QVERIFY(loud > 3 * 1000);
    }

    // Sources opened at the same time each read their own range.
    void concurrentSources()
    {
        for (int round = 0; round < 10; ++round) {
            std::vector<std::unique_ptr<DiscPcmSource>> sources;
            for (int track = 1; track <= 3; ++track) {
                sources.push_back(std::make_unique<DiscPcmSource>(three_.cuePath, track));
                sources.push_back(std::make_unique<DiscPcmSource>(mixed_.cuePath, track));
            }
            const qsizetype threeEnd = 575 * kSectorBytes;
            const qsizetype mixedEnd = 110 * kSectorBytes;
            QCOMPARE(drain(*sources[0]).size(), threeEnd);
            QCOMPARE(drain(*sources[1]).size(), mixedEnd);
            QCOMPARE(drain(*sources[2]).size(), threeEnd - 200 * kSectorBytes);
            QCOMPARE(drain(*sources[3]).size(), mixedEnd);
            QCOMPARE(drain(*sources[4]).size(), threeEnd - 425 * kSectorBytes);
            QCOMPARE(drain(*sources[5]).size(), mixedEnd - 50 * kSectorBytes);
        }
    }

    // Dropping a source in the middle leaves its worker to end on its own.
    void droppedWhilePlaying()
    {
        for (int i = 0; i < 5; ++i) {
            auto source = std::make_unique<DiscPcmSource>(three_.cuePath, 1);
            std::vector<qint16> samples(100 * 2);
            if (i % 2)
                source->readWaiting(samples.data(), 100);
        }
        DiscPcmSource last(three_.cuePath, 3);
        QCOMPARE(drain(last).size(), qsizetype(150) * kSectorBytes);
    }
};

QTEST_GUILESS_MAIN(TestDiscPcm)
#include "test_disc_pcm.moc"
