// SPDX-License-Identifier: GPL-3.0-or-later
#include "disc_image.h"
#include "recording_source.h"

#include "cd/cdio_util.h"
#include "cd/cdrom_track_file_source.h"
#include "cd/drive_probe.h"
#include "cd/plain_track_file_source.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace morrowtone;
using morrowtone::test::RecordingSource;

// Builds two cue images once for the whole class. The audio image's three-entry list is why the
// audio rows in devices_data expect 3 tracks. The data image's single entry, with false as its
// third field, is expected to yield 0.
class TestDriveProbe : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString image_;
    QString dataImage_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        image_ = writeDiscImage(dir_.path(), QStringLiteral("audio"), {{75, 440}, {75, 660}, {75, 990}}).cuePath;
        dataImage_ = writeDiscImage(dir_.path(), QStringLiteral("data"), {{100, 0, false}}).cuePath;
    }

    // Drive roots as folders: each letter listed holds that many track files.
    void lettersInOrder_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QList<int>>("tracks");
        QTest::addColumn<QString>("drive");
        QTest::addColumn<int>("found");

        QTest::newRow("disc in D only") << "D" << QList<int>{12} << "D:" << 12;
        // F is registered before E, yet E with 7 tracks is the one accepted, so the probe's letter
        // order decides and not the order the roots were set.
        QTest::newRow("discs in E and F") << "FE" << QList<int>{5, 7} << "E:" << 7;
        // C with 2 tracks wins over D with 9: the first letter in probe order that holds tracks is
        // accepted, not the one with the most.
        QTest::newRow("track file on hard disk C") << "CD" << QList<int>{2, 9} << "C:" << 2;
        // Only W is accepted here, so V comes after W in the probe's order.
        QTest::newRow("V is tried last") << "VW" << QList<int>{3, 4} << "W:" << 4;
        QTest::newRow("X before W") << "WX" << QList<int>{3, 4} << "X:" << 4;
        // With no drive found, CD_Drive is an empty letter followed by a colon, giving ":".
        QTest::newRow("nothing") << "" << QList<int>{} << ":" << 0;
        // Ten letters with one track each still give 0, so the probe never offers any of them.
        QTest::newRow("letters never tried") << "ABNOPQRSTU" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1} << ":" << 0;
    }

    void lettersInOrder()
    {
        QFETCH(QString, letters);
        QFETCH(QList<int>, tracks);
        QFETCH(QString, drive);
        QFETCH(int, found);

        QTemporaryDir root;
        PlainTrackFileSource files;
        for (qsizetype i = 0; i < letters.size(); ++i) {
            const QString folder = root.filePath(letters.at(i));
            QDir().mkpath(folder);
            for (int t = 1; t <= tracks.at(i); ++t) {
                // The track number is padded to two digits, so t = 1 gives track01.cda, the path
                // searched for below.
                QFile file(QDir(folder).filePath(QStringLiteral("track%1.cda").arg(t, 2, 10, QLatin1Char('0'))));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(QByteArray(44, '\1'));
            }
            files.setDriveRoot(letters.at(i), folder);
        }
        // Wraps the folder source so that every path the probe asks for lands in recording.paths,
        // in order.
        RecordingSource recording(files);
        ClsCDA cda(recording);
        QCOMPARE(ProbeCdDrive(cda), found);
        QCOMPARE(cda.CD_Drive(), drive);

        // Once a drive is accepted no later letter is offered.
        const qsizetype accepted = recording.paths.indexOf(drive + QStringLiteral("\\track01.cda"));
        if (found > 0) {
            QVERIFY(accepted >= 0);
            for (qsizetype i = accepted; i < recording.paths.size(); ++i)
                QVERIFY2(recording.paths.at(i).startsWith(drive), qPrintable(recording.paths.at(i)));
        }
    }

    // The devices libcdio would list, here a missing drive, a data disc and
    // an audio disc image: each device is read once however often the
    // probe counts.
    void devices_data()
    {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QString>("drive");
        QTest::addColumn<int>("found");

        const QString none = QStringLiteral("/nonexistent/sr0");
        QTest::newRow("no devices") << QStringList{} << ":" << 0;
        QTest::newRow("drive without disc") << QStringList{none} << ":" << 0;
        QTest::newRow("data disc") << QStringList{dataImage_} << ":" << 0;
        // The missing device still takes a letter. The audio image, second in the list, becomes D,
        // so letters run from C in list order.
        QTest::newRow("audio disc second") << QStringList{none, image_} << "D:" << 3;
        QTest::newRow("audio disc after data disc") << QStringList{dataImage_, none, image_} << "E:" << 3;
        // The first audio image at C is accepted, so the devices after it need not be read.
        QTest::newRow("two audio discs") << QStringList{image_, image_ + QStringLiteral("x"), image_} << "C:" << 3;
    }

    void devices()
    {
        QFETCH(QStringList, devices);
        QFETCH(QString, drive);
        QFETCH(int, found);

        QMap<QString, int> reads;
        // Counts each read per device before handing it to readDiscToc, so repeated reads of one
        // device show up.
        CdromTrackFileSource source(devices, [&](const QString &device) {
            ++reads[device];
            return readDiscToc(device);
        });
        ClsCDA cda(source);
        QCOMPARE(ProbeCdDrive(cda), found);
        QCOMPARE(cda.CD_Drive(), drive);
        for (auto it = reads.begin(); it != reads.end(); ++it)
            QCOMPARE(it.value(), 1);
        // Devices after the accepted one may never be read at all, hence at most one entry per
        // device.
        QVERIFY(reads.size() <= devices.size());
    }
};

QTEST_GUILESS_MAIN(TestDriveProbe)
#include "test_drive_probe.moc"
