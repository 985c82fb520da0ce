// SPDX-License-Identifier: GPL-3.0-or-later
#include "disc_image.h"

#include "cd/cdio_util.h"
#include "cd/cdrom_track_file_source.h"

#include <QTemporaryDir>

#include <QTest>
#include <cdio/cdio.h>

using namespace morrowtone;

namespace {

// Collects a track file's whole contents by asking for offsets 0, 1, 2 and so on until readByte
// gives no value. The result's length is the first offset the source refuses, so a source that
// serves 44 bytes yields exactly 44.
QByteArray recordAt(TrackFileSource &source, const QString &path)
{
    QByteArray bytes;
    for (qint64 offset = 0;; ++offset) {
        const std::optional<quint8> byte = source.readByte(path, offset);
        if (!byte)
            return bytes;
        bytes.append(char(*byte));
    }
}

// The 22 leading bytes that every record shares, written as hex text. Rows append the per-track
// fields to it and compare through QByteArray::fromHex. The other 22 bytes are the track number,
// serial and four times, which makes the 44-byte record.
const char *const kHeader = "52494646"
                            "24000000"
                            "43444441"
                            "666d7420"
                            "18000000"
                            "0100";

} // namespace

class TestCdromTrackFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString threeTracks_;
    QString oneTrack_;
    QString twoTracks_;
    QString mixed_;
    QString dataOnly_;

private slots:
    // Each entry starts with a track's length in sectors. The expected table of contents in
    // imageReadsBackAsWritten shows 200, 225 and 150 becoming starts 0, 200 and 425, with the
    // lead-out at 575. The tests treat the entries ending in false as data tracks.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        threeTracks_
            = writeDiscImage(dir_.path(), QStringLiteral("three"), {{200, 440}, {225, 660}, {150, 990}}).cuePath;
        oneTrack_ = writeDiscImage(dir_.path(), QStringLiteral("one"), {{100, 440}}).cuePath;
        twoTracks_ = writeDiscImage(dir_.path(), QStringLiteral("two"), {{80, 440}, {120, 660}}).cuePath;
        // The 100-sector data track comes first, so the audio tracks start at sectors 100 and 250
        // and the lead-out lies at 400.
        mixed_
            = writeDiscImage(dir_.path(), QStringLiteral("mixed"), {{100, 0, false}, {150, 440}, {150, 660}}).cuePath;
        dataOnly_ = writeDiscImage(dir_.path(), QStringLiteral("data"), {{100, 0, false}}).cuePath;
    }

    // libcdio sees the image as written: the track layout, and the samples
    // in the byte order they were written in.
    void imageReadsBackAsWritten()
    {
        const CdioHandle cdio = openCdio(threeTracks_);
        QVERIFY(cdio);
        const std::optional<DiscToc> toc = readDiscToc(cdio.get());
        QVERIFY(toc);
        // Each entry is track number, start sector and the audio flag, followed by the lead-out.
        // Here 575 = 200 + 225 + 150.
        const DiscToc expected{{{1, 0, true}, {2, 200, true}, {3, 425, true}}, 575};
        QCOMPARE(*toc, expected);
        // Built again with the same name and track list only to get the expected bin bytes for the
        // comparison below.
        const DiscImage image
            = writeDiscImage(dir_.path(), QStringLiteral("three"), {{200, 440}, {225, 660}, {150, 990}});
        QByteArray sector(kSectorBytes, '\0');
        // Sector 201 lies inside track 2 (sectors 200 to 424), away from the image start, so a
        // wrong sector offset or swapped sample bytes would fail the comparison.
        QCOMPARE(cdio_read_audio_sectors(cdio.get(), sector.data(), 201, 1), DRIVER_OP_SUCCESS);
        QCOMPARE(sector, image.bin.mid(201 * kSectorBytes, kSectorBytes));
    }

    // Each record against one put together by hand from the disc's layout:
    // header, version, track, serial, start and length in sectors, start
    // (lead-in included) and length as frame/second/minute/0.
    void records_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("hex");

        // Starts 0, 200, 425, lead-out 575: serial 0:02:00 + 0:04:50 + 0:07:50 = 0x000D64.
        QTest::newRow("3 tracks, first") << threeTracks_ << "C:\\track01.cda"
                                         << QByteArray(kHeader).append("0100"
                                                                       "640d0000"
                                                                       "00000000"
                                                                       "c8000000"
                                                                       "00020000"
                                                                       "32020000");
        // A lower-case drive letter is accepted. Worked example: start 200 gives c8000000, and
        // length 225 gives e1000000. With the lead-in, 200 + 150 = 350 frames is 0:04:50, so the
        // frame byte 0x32 = 50 comes first, then second 4. A length of 225 sectors is 0:03:00.
        QTest::newRow("3 tracks, second") << threeTracks_ << "c:\\track02.cda"
                                          << QByteArray(kHeader).append("0200"
                                                                        "640d0000"
                                                                        "c8000000"
                                                                        "e1000000"
                                                                        "32040000"
                                                                        "00030000");
        // Start 425 = 0x1A9 and length 150 = 0x96. The start with lead-in is 575 frames, or
        // 0:07:50. The length of 150 sectors is exactly 0:02:00.
        QTest::newRow("3 tracks, last") << threeTracks_ << "C:\\track03.cda"
                                        << QByteArray(kHeader).append("0300"
                                                                      "640d0000"
                                                                      "a9010000"
                                                                      "96000000"
                                                                      "32070000"
                                                                      "00020000");
        // One track of 100 sectors: 0:02:00 + 100 frames to the lead-out = 0x264.
        QTest::newRow("1 track") << oneTrack_ << "C:\\track01.cda"
                                 << QByteArray(kHeader).append("0100"
                                                               "64020000"
                                                               "00000000"
                                                               "64000000"
                                                               "00020000"
                                                               "19010000");
        // 80 + 120 sectors: 0:02:00 + 0:03:05 + 200 frames = 0x5CD.
        QTest::newRow("2 tracks") << twoTracks_ << "C:\\track02.cda"
                                  << QByteArray(kHeader).append("0200"
                                                                "cd050000"
                                                                "50000000"
                                                                "78000000"
                                                                "05030000"
                                                                "2d010000");
        // The data track counts in the serial: 0:02:00 + 0:03:25 + 0:05:25 = 0x0A32.
        QTest::newRow("audio after data") << mixed_ << "C:\\track02.cda"
                                          << QByteArray(kHeader).append("0200"
                                                                        "320a0000"
                                                                        "64000000"
                                                                        "96000000"
                                                                        "19030000"
                                                                        "00020000");
    }

    // The 44-byte size check catches a row whose hex string was mistyped. Comparing in hex makes a
    // failure print readable bytes.
    void records()
    {
        QFETCH(QString, image);
        QFETCH(QString, path);
        QFETCH(QByteArray, hex);
        // The first device in the list is drive C.
        CdromTrackFileSource source({image});
        const QByteArray expected = QByteArray::fromHex(hex);
        QCOMPARE(expected.size(), 44);
        QCOMPARE(source.fileLength(path), std::optional<qint64>(44));
        QCOMPARE(recordAt(source, path).toHex(), expected.toHex());
    }

    // Long discs and a first track above 1, from a table of contents no
    // image here is big enough to hold.
    void recordOfAnHourLongDisc()
    {
        // The disc's first track is 3, and track 4 starts at 270000 with the lead-out at 300000.
        // Track 4 starts at 270000 + 150 = 270150 frames, which is 60:02 with frame 0, so the
        // bytes are 00 02 3c 00. Its 30000 sectors are 6:40, so the bytes are 00 28 06 00. The
        // start 270000 is 0x41EB0, written as b01e0400.
        const DiscToc toc{{{3, 0, true}, {4, 270000, true}}, 300000};
        // The second argument takes the place of the table-of-contents reader, so /dev/long is
        // never opened.
        CdromTrackFileSource source({QStringLiteral("/dev/long")}, [&](const QString &) { return toc; });
        // No track01 file exists, because numbering starts at the disc's own first track.
        QVERIFY(!source.fileLength(QStringLiteral("C:\\track01.cda")));
        QVERIFY(source.fileLength(QStringLiteral("C:\\track03.cda")));
        // 0:02:00 + 60:02:00 + 300000 frames to the lead-out = 0x4097E0.
        QCOMPARE(recordAt(source, QStringLiteral("C:\\track04.cda")).toHex(),
                 QByteArray(kHeader).append("0400"
                                            "e0974000"
                                            "b01e0400"
                                            "30750000"
                                            "00023c00"
                                            "00280600"));
    }

    void paths_data()
    {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("exists");

        const QStringList one{threeTracks_};
        // The first device does not exist, so drive C has no disc and the image is reached as
        // drive D.
        const QStringList two{QStringLiteral("/nonexistent/sr0"), threeTracks_};
        QTest::newRow("upper-case letter") << one << "C:\\track03.cda" << true;
        QTest::newRow("lower-case letter") << one << "c:\\track01.cda" << true;
        QTest::newRow("second device is D") << two << "d:\\track02.cda" << true;
        QTest::newRow("first device has no disc") << two << "C:\\track01.cda" << false;
        QTest::newRow("letter beyond the devices") << two << "E:\\track01.cda" << false;
        QTest::newRow("letter outside the order") << one << "N:\\track01.cda" << false;
        QTest::newRow("no such track") << one << "C:\\track04.cda" << false;
        QTest::newRow("track 0") << one << "C:\\track00.cda" << false;
        QTest::newRow("one digit") << one << "C:\\track1.cda" << false;
        QTest::newRow("extra zero") << one << "C:\\track001.cda" << false;
        QTest::newRow("other case of name") << one << "C:\\Track01.cda" << false;
        QTest::newRow("forward slash") << one << "C:/track01.cda" << false;
        QTest::newRow("subfolder") << one << "C:\\x\\track01.cda" << false;
        QTest::newRow("trailing text") << one << "C:\\track01.cda.txt" << false;
        QTest::newRow("no letter") << one << ":\\track01.cda" << false;
        QTest::newRow("empty") << one << "" << false;
        // Track 1 of the mixed image is data, so it gets no track file even though the number
        // exists.
        QTest::newRow("data track") << QStringList{mixed_} << "C:\\track01.cda" << false;
        QTest::newRow("data disc") << QStringList{dataOnly_} << "C:\\track01.cda" << false;
        QTest::newRow("no devices") << QStringList{} << "C:\\track01.cda" << false;
    }

    // fileLength and readByte must agree on whether a path exists. Offset 44, one past the record,
    // and offset -1 give no byte even for a real track.
    void paths()
    {
        QFETCH(QStringList, devices);
        QFETCH(QString, path);
        QFETCH(bool, exists);
        CdromTrackFileSource source(devices);
        QCOMPARE(source.fileLength(path).has_value(), exists);
        QCOMPARE(source.readByte(path, 0).has_value(), exists);
        QVERIFY(!source.readByte(path, 44));
        QVERIFY(!source.readByte(path, -1));
    }

    // The table of contents is read once per device, "no disc" included,
    // until refresh().
    void devicesAreAskedOnce()
    {
        // Records every device that the injected reader is asked about, in call order.
        QStringList asked;
        const QStringList devices{QStringLiteral("/nonexistent/sr0"), threeTracks_};
        CdromTrackFileSource source(devices, [&](const QString &device) {
            asked.append(device);
            return readDiscToc(device);
        });
        // Three rounds over four paths, including drive C with no disc and a track 9 the disc
        // lacks. Each device must still have been asked exactly once, in list order.
        for (int round = 0; round < 3; ++round) {
            for (const char *path : {"C:\\track01.cda", "D:\\track01.cda", "D:\\track02.cda", "D:\\track09.cda"})
                source.readByte(QString::fromLatin1(path), 22);
        }
        QCOMPARE(asked, devices);
        // refresh() drops the cached tables. Only a device looked up again is re-read, so asking
        // for D adds just the image and C stays unasked.
        source.refresh();
        QVERIFY(source.fileLength(QStringLiteral("D:\\track03.cda")));
        QCOMPARE(asked, devices + QStringList{threeTracks_});
    }
};

QTEST_GUILESS_MAIN(TestCdromTrackFiles)
#include "test_cdrom_track_files.moc"
