// SPDX-License-Identifier: GPL-3.0-or-later
#include "cd/cls_cda.h"
#include "cd/plain_track_file_source.h"
#include "recording_source.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace morrowtone;
using morrowtone::test::RecordingSource;

namespace {

// A 44-byte track file with the given fields (little-endian, as on disc).
QByteArray trackFile(int track, quint32 serial, int startMinute, int startSecond, int lengthMinute, int lengthSecond)
{
    // Layout used here: the track number at byte 22 and the serial at bytes 24 to 27. The start is
    // frame, second and minute at bytes 36 to 38, and the length uses the same order at bytes 40
    // to 42.
    QByteArray bytes(44, '\0');
    bytes.replace(0, 4, "RIFF");
    bytes[4] = 36;
    bytes.replace(8, 8, "CDDAfmt ");
    bytes[16] = 24;
    bytes[20] = 1;
    bytes[22] = char(track);
    // Little-endian serial: 0x1234ABCD is stored as CD AB 34 12.
    for (int i = 0; i < 4; ++i)
        bytes[24 + i] = char(serial >> (8 * i));
    // The frame bytes at 36 and 40 stay zero, so every time written here is a whole number of
    // seconds.
    bytes[37] = char(startSecond);
    bytes[38] = char(startMinute);
    bytes[41] = char(lengthSecond);
    bytes[42] = char(lengthMinute);
    return bytes;
}

} // namespace

// root_ holds one subfolder per drive letter. source_ maps each letter to its folder and is shared
// by the tests that do not build their own drive.
class TestClsCda : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    PlainTrackFileSource source_;

    // A folder standing in for a drive's root, holding the given files.
    void makeDrive(QChar letter, const QMap<QString, QByteArray> &files)
    {
        // The folder is named after the letter. setDriveRoot then makes paths under that letter
        // resolve into it.
        const QString folder = root_.filePath(QString(letter));
        QDir().mkpath(folder);
        for (auto it = files.begin(); it != files.end(); ++it) {
            QFile file(QDir(folder).filePath(it.key()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(it.value());
        }
        source_.setDriveRoot(letter, folder);
    }

    // Builds files track01.cda up to the given count, skipping the number passed as missing. For
    // example, disc(12, 5) gives tracks 1 to 4 and 6 to 12. Every file has the same serial, and
    // track t starts at 0:0(2+t).
    static QMap<QString, QByteArray> disc(int tracks, int missing = 0)
    {
        QMap<QString, QByteArray> files;
        for (int t = 1; t <= tracks; ++t) {
            if (t != missing)
                files.insert(QStringLiteral("track%1.cda").arg(t, 2, 10, QLatin1Char('0')),
                             trackFile(t, 0x1234ABCD, 0, 2 + t, 3, 45));
        }
        return files;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        // Drive C holds a file but no track files, which the tests treat as a drive with no disc.
        makeDrive(u'C', {{QStringLiteral("autoexec.bat"), "x"}});
        makeDrive(u'D', disc(3));
        makeDrive(u'E', disc(12));
        // The gap at track 5 is what "gap ends the count" expects to stop the count at 4.
        makeDrive(u'F', disc(12, 5));
        // A hundred files, of which NumberOfTracks reports at most 99.
        makeDrive(u'G', disc(100));
        // A folder named like a track file is no file.
        makeDrive(u'H', {});
        // A directory under a track file's name must not count as a disc, so H is never accepted.
        QDir(root_.filePath(QStringLiteral("H"))).mkdir(QStringLiteral("track01.cda"));
    }

    void driveSelection_data()
    {
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QString>("drive");
        QTest::addColumn<int>("tracks");

        // With no drive accepted, CD_Drive() reports just ":".
        QTest::newRow("nothing written") << QStringList{} << ":" << 0;
        QTest::newRow("lower-case letter") << QStringList{"e"} << "E:" << 12;
        // Only the first character of a write counts, so "Drive F" selects D.
        QTest::newRow("first character only") << QStringList{"Drive F"} << "D:" << 3;
        QTest::newRow("empty keeps the drive") << QStringList{"d", ""} << "D:" << 3;
        QTest::newRow("no disc keeps the drive") << QStringList{"D", "C"} << "D:" << 3;
        QTest::newRow("never accepted") << QStringList{"C", "Z", "", "H"} << ":" << 0;
        QTest::newRow("later disc wins") << QStringList{"D", "E"} << "E:" << 12;
        QTest::newRow("gap ends the count") << QStringList{"F"} << "F:" << 4;
        QTest::newRow("at most 99 tracks") << QStringList{"G"} << "G:" << 99;
        // Neither ":" nor "\\" is taken as a drive letter.
        QTest::newRow("path-like text") << QStringList{":\\D", "\\"} << ":" << 0;
    }

    // Each string is written through the setter in turn. The getter reports the accepted letter in
    // upper case with a colon, and the track count comes from that drive.
    void driveSelection()
    {
        QFETCH(QStringList, writes);
        QFETCH(QString, drive);
        QFETCH(int, tracks);
        ClsCDA cda(source_);
        for (const QString &letter : writes)
            cda.CD_Drive(letter);
        QCOMPARE(cda.CD_Drive(), drive);
        QCOMPARE(cda.NumberOfTracks(), tracks);
    }

    // RecordingSource passes calls through to source_ and keeps each path asked for. Track paths
    // use the letter as written ("e"), while CD_Drive() reports "E:".
    void trackPathKeepsTheLetterAsWritten()
    {
        RecordingSource recording(source_);
        ClsCDA cda(recording);
        cda.CD_Drive(QStringLiteral("e"));
        recording.paths.clear();
        QCOMPARE(cda.Track_Number(3), 3);
        QCOMPARE(recording.paths.first(), QStringLiteral("e:\\track03.cda"));
        recording.paths.clear();
        QCOMPARE(cda.Track_Number(12), 12);
        QCOMPARE(recording.paths.first(), QStringLiteral("e:\\track12.cda"));
        recording.paths.clear();
        // Track numbers 0 and below give 0. The two empty entries expected below show the source
        // is still asked once for each, with an empty path.
        QCOMPARE(cda.Track_Number(0), 0);
        QCOMPARE(cda.Track_Number(-3), 0);
        QCOMPARE(recording.paths, QStringList({QString(), QString()}));
    }

    void fields_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("track");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("serial");

        QTest::newRow("typical") << trackFile(4, 0x1234ABCD, 12, 34, 3, 45) << 4 << 1 << "12:34"
                                 << "3:45"
                                 << "1234-ABCD";
        QTest::newRow("long track") << trackFile(2, 0x0A0B0C0D, 5, 7, 12, 34) << 2 << 1 << "5:07"
                                    << "12:34"
                                    << "0A0B-0C0D";
        QTest::newRow("whole minutes") << trackFile(3, 0x12345678, 5, 0, 5, 0) << 3 << 1 << "5:00"
                                       << "5:00"
                                       << "1234-5678";
        QTest::newRow("under a minute") << trackFile(3, 0x12345678, 0, 34, 0, 34) << 3 << 1 << "0:34"
                                        << "0:34"
                                        << "1234-5678";
        QTest::newRow("single-digit parts") << trackFile(3, 0x12345678, 1, 5, 1, 5) << 3 << 1 << "1:05"
                                            << "1:05"
                                            << "1234-5678";
        QTest::newRow("ten minutes and seconds") << trackFile(3, 0x12345678, 10, 5, 12, 5) << 3 << 1 << "10:05"
                                                 << "12:05"
                                                 << "1234-5678";
        QTest::newRow("zero length") << trackFile(3, 0x12345678, 7, 0, 0, 0) << 3 << 1 << "7:00"
                                     << "N/A"
                                     << "1234-5678";
        // For track 1, the stored start 9:09 is ignored and 0:02 is reported.
        QTest::newRow("first track starts at 0:02") << trackFile(1, 0x12345678, 9, 9, 3, 0) << 1 << 1 << "0:02"
                                                    << "3:00"
                                                    << "1234-5678";
        // A stored track number of 0 is treated the same as track 1.
        QTest::newRow("track number 0 counts as first") << trackFile(0, 0x12345678, 9, 9, 3, 0) << 0 << 1 << "0:02"
                                                        << "3:00"
                                                        << "1234-5678";
        QTest::newRow("serial with zero bytes") << trackFile(5, 0x1200AB00, 9, 9, 3, 0) << 5 << 1 << "9:09"
                                                << "3:00"
                                                << "1200-AB00";
        QTest::newRow("serial all zero") << trackFile(5, 0, 9, 9, 3, 0) << 5 << 1 << "9:09"
                                         << "3:00"
                                         << "0000-0000";
        // Cut after byte 22, so the track number (byte 22) and version (byte 20) survive. The
        // start comes back empty, the length as N/A and the serial as 0000-0000.
        QTest::newRow("short file") << trackFile(6, 0x12345678, 9, 9, 3, 0).left(23) << 6 << 1 << ""
                                    << "N/A"
                                    << "0000-0000";
        // An empty file reads as track 0 and version 0. Track 0 counts as the first track, so the
        // start is still 0:02, unlike the 23-byte row.
        QTest::newRow("empty file") << QByteArray() << 0 << 0 << "0:02"
                                    << "N/A"
                                    << "0000-0000";
    }

    // Every field read from one track file in track01.cda's place and in
    // track02.cda's place (Serial_Number reads track 1 only).
    void fields()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, track);
        QFETCH(int, version);
        QFETCH(QString, start);
        QFETCH(QString, length);
        QFETCH(QString, serial);

        QTemporaryDir drive;
        QFile one(drive.filePath(QStringLiteral("track01.cda")));
        QVERIFY(one.open(QIODevice::WriteOnly));
        one.write(file);
        one.close();
        QVERIFY(QFile::copy(one.fileName(), drive.filePath(QStringLiteral("track02.cda"))));
        PlainTrackFileSource source;
        source.setDriveRoot(u'K', drive.path());
        ClsCDA cda(source);
        // A lower-case letter is accepted and reported in upper case.
        cda.CD_Drive(QStringLiteral("k"));
        QCOMPARE(cda.CD_Drive(), QStringLiteral("K:"));

        QCOMPARE(cda.Track_Number(2), track);
        QCOMPARE(cda.CDA_Version(2), version);
        QCOMPARE(cda.Track_Start(2), start);
        QCOMPARE(cda.Track_Length(2), length);
        QCOMPARE(cda.Serial_Number(), serial);
    }

    void missingFileGivesEmptyResults()
    {
        ClsCDA cda(source_);
        // Track 4 does not exist on D, so every field is empty or 0, both before any drive is
        // accepted and after D is.
        for (bool accepted : {false, true}) {
            if (accepted)
                cda.CD_Drive(QStringLiteral("D"));
            QCOMPARE(cda.Track_Number(4), 0);
            QCOMPARE(cda.CDA_Version(4), 0);
            QCOMPARE(cda.Track_Start(4), QString());
            QCOMPARE(cda.Track_Length(4), QString());
        }
        // A ClsCDA with no drive accepted has neither a serial nor a total length.
        ClsCDA none(source_);
        QCOMPARE(none.Serial_Number(), QString());
        QCOMPARE(none.Total_CD_Length(), QString());
    }

    void totalLength_data()
    {
        QTest::addColumn<QByteArray>("lastTrack");
        QTest::addColumn<QString>("total");

        // The total is the last track's start plus its length: 5:30 + 4:45 = 10:15, as seconds
        // carry into minutes.
        QTest::newRow("seconds carry into minutes") << trackFile(2, 1, 5, 30, 4, 45) << "10:15";
        QTest::newRow("no carry") << trackFile(2, 1, 12, 10, 3, 20) << "15:30";
        // Minutes are not capped: 70:59 + 45:01 = 116:00.
        QTest::newRow("past 99 minutes") << trackFile(2, 1, 70, 59, 45, 1) << "116:00";
        QTest::newRow("zero length") << trackFile(2, 1, 3, 2, 0, 0) << "3:02";
        // A last track whose stored start is 0:00 gives an empty total.
        QTest::newRow("unreadable start") << trackFile(2, 1, 0, 0, 3, 0) << "";
    }

    void totalLength()
    {
        QFETCH(QByteArray, lastTrack);
        QFETCH(QString, total);

        QTemporaryDir drive;
        // Track 1 starts at 0:02 and runs 1:00, and the row's file becomes track02, the last
        // track.
        const QByteArray files[] = {trackFile(1, 1, 0, 2, 1, 0), lastTrack};
        for (int i = 0; i < 2; ++i) {
            QFile file(drive.filePath(QStringLiteral("track0%1.cda").arg(i + 1)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(files[i]);
        }
        PlainTrackFileSource source;
        source.setDriveRoot(u'M', drive.path());
        ClsCDA cda(source);
        cda.CD_Drive(QStringLiteral("M"));
        QCOMPARE(cda.Total_CD_Length(), total);
    }

    void singleTrackTotalStartsAtLeadIn()
    {
        QTemporaryDir drive;
        QFile file(drive.filePath(QStringLiteral("track01.cda")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A single track is both first and last: its start 0:02 plus 59:58 gives 60:00.
        file.write(trackFile(1, 1, 0, 2, 59, 58));
        file.close();
        PlainTrackFileSource source;
        source.setDriveRoot(u'X', drive.path());
        ClsCDA cda(source);
        cda.CD_Drive(QStringLiteral("x"));
        QCOMPARE(cda.Total_CD_Length(), QStringLiteral("60:00"));
    }
};

QTEST_GUILESS_MAIN(TestClsCda)
#include "test_cls_cda.moc"
