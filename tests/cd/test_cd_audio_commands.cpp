// SPDX-License-Identifier: GPL-3.0-or-later
#include "disc_image.h"

#include "cd/cdio_audio_device.h"
#include "sound/cd_audio.h"
#include "sound/pulse_connection.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace morrowtone;

namespace {

// Records the commands and answers each with the next code of a list.
class RecordingDevice final : public CdAudioDevice {
public:
    // The codes are handed out in the order given, one for each command.
    explicit RecordingDevice(QList<quint32> codes) : codes_(std::move(codes)) {}
    std::uint32_t sendCommand(const QString &command) override
    {
        commands.append(command);
        // When the list runs out, every further command answers 0, which is why rows with an empty
        // list expect 0.
        return codes_.isEmpty() ? 0 : codes_.takeFirst();
    }
    QStringList commands;

private:
    QList<quint32> codes_;
};

// The six commands a play sends, in order, with the track written in decimal.
QStringList playSequence(const QString &track)
{
    return {"stop cdaudio",
            "close cdaudio",
            "status cdaudio position track " + track,
            "open cdaudio",
            "set cdaudio time format milliseconds",
            "play cdaudio"};
}

} // namespace

class TestCdAudioCommands : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString image_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Two tracks of 75 sectors, one second each, at 440 Hz and 660 Hz; initTestCase runs
        // before the data functions, so the cue path is set by the time they read image_.
        image_ = writeDiscImage(dir_.path(), QStringLiteral("disc"), {{75, 440}, {75, 660}}).cuePath;
    }

    // Every command is sent whatever the ones before returned; the result is
    // the last command's code.
    void sequences_data()
    {
        QTest::addColumn<int>("track");
        QTest::addColumn<bool>("stopOnly");
        QTest::addColumn<QList<quint32>>("codes");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<quint32>("result");

        const QStringList stop{"stop cdaudio", "close cdaudio"};
        QTest::newRow("stop") << 0 << true << QList<quint32>{0, 0} << stop << 0u;
        // The result is the close's code, not the first failure.
        QTest::newRow("stop, both fail") << 0 << true << QList<quint32>{262, 264} << stop << 264u;
        QTest::newRow("stop, only close fails") << 0 << true << QList<quint32>{0, 264} << stop << 264u;
        // Stop sends neither the track nor a status command, and the stop's failure is dropped
        // because close answers 0.
        QTest::newRow("stop ignores the track") << 5 << true << QList<quint32>{263, 0} << stop << 0u;
        QTest::newRow("play 12") << 12 << false << QList<quint32>{1, 2, 3, 4, 5, 6} << playSequence("12") << 6u;
        QTest::newRow("play -1") << -1 << false << QList<quint32>{0, 0, 0, 0, 0, 0} << playSequence("-1") << 0u;
        QTest::newRow("play 3, all fail")
            << 3 << false << QList<quint32>{262, 262, 265, 262, 264, 264} << playSequence("3") << 264u;
        // Earlier failures do not count: the play's 0 is the result.
        QTest::newRow("play 0, last succeeds")
            << 0 << false << QList<quint32>{262, 262, 262, 262, 262, 0} << playSequence("0") << 0u;
        // The int16_t extremes are written out in full decimal; with no codes listed, every
        // command answers 0.
        QTest::newRow("play largest") << 32767 << false << QList<quint32>{} << playSequence("32767") << 0u;
        QTest::newRow("play smallest") << -32768 << false << QList<quint32>{} << playSequence("-32768") << 0u;
    }

    void sequences()
    {
        QFETCH(int, track);
        QFETCH(bool, stopOnly);
        QFETCH(QList<quint32>, codes);
        QFETCH(QStringList, commands);
        QFETCH(quint32, result);
        RecordingDevice device(codes);
        // The column is an int cast to std::int16_t, so each row keeps to -32768..32767.
        QCOMPARE(ControlCdAudio(device, std::int16_t(track), stopOnly), result);
        QCOMPARE(device.commands, commands);
    }

    // The device's answers, command by command. No sound server is needed
    // for these: without one, playback does nothing.
    void deviceCodes_data()
    {
        QTest::addColumn<QString>("devicePath");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QList<quint32>>("codes");

        const QString image = image_;
        const quint32 ok = 0;
        // Before an open, stop and close answer kCdAudioNotOpen.
        QTest::newRow("stop and close before open") << image << QStringList{"stop cdaudio", "close cdaudio"}
                                                    << QList<quint32>{kCdAudioNotOpen, kCdAudioNotOpen};
        // The leading stop and close fail because nothing is open yet; status is accepted without
        // an open, and open, set and play succeed.
        QTest::newRow("play sequence") << image << playSequence("2")
                                       << QList<quint32>{kCdAudioNotOpen, kCdAudioNotOpen, ok, ok, ok, ok};
        // Close ends the open, so a play after it answers kCdAudioNotOpen again.
        QTest::newRow("stop and close while playing")
            << image << QStringList{"open cdaudio", "play cdaudio", "stop cdaudio", "close cdaudio", "play cdaudio"}
            << QList<quint32>{ok, ok, ok, ok, kCdAudioNotOpen};
        // Case does not matter, and blanks around and between words are ignored.
        QTest::newRow("any case and blanks")
            << image << QStringList{" Open   CDAudio ", "PLAY cdaudio"} << QList<quint32>{ok, ok};
        // A second open while open still answers 0.
        QTest::newRow("open twice") << image << QStringList{"open cdaudio", "open cdaudio"} << QList<quint32>{ok, ok};
        // A drive gone since start-up is found out by the worker, which then
        // rings the built-in sound: the commands do not look at it.
        QTest::newRow("missing device") << dir_.filePath("none.cue") << playSequence("1")
                                        << QList<quint32>{kCdAudioNotOpen, kCdAudioNotOpen, ok, ok, ok, ok};
        // An empty device path makes the open answer kCdAudioNoDevice.
        QTest::newRow("no device") << QString() << QStringList{"open cdaudio"} << QList<quint32>{kCdAudioNoDevice};
        // Any integer track is accepted, even 99 or -1; a non-number is a bad parameter, and a
        // status with no track or of another kind is an unknown command.
        QTest::newRow("status tracks") << image
                                       << QStringList{"status cdaudio position track 99",
                                                      "status cdaudio position track -1",
                                                      "status cdaudio position track x",
                                                      "status cdaudio position track", "status cdaudio length"}
                                       << QList<quint32>{ok, ok, kCdAudioBadParameter, kCdAudioUnknownCommand,
                                                         kCdAudioUnknownCommand};
        // Setting the time format needs an open device; only milliseconds is accepted, and a set
        // of anything other than the time format is unknown.
        QTest::newRow("time formats") << image
                                      << QStringList{"set cdaudio time format milliseconds", "open cdaudio",
                                                     "set cdaudio time format tmsf", "set cdaudio door open"}
                                      << QList<quint32>{kCdAudioNotOpen, ok, kCdAudioBadParameter,
                                                        kCdAudioUnknownCommand};
        // Empty text, a missing or wrong device name, an unknown verb and any extra word after a
        // known command are all unknown commands.
        QTest::newRow("unknown commands")
            << image
            << QStringList{"", "play", "play cdrom", "eject cdaudio", "play cdaudio from 1", "open cdaudio wait"}
            << QList<quint32>{kCdAudioUnknownCommand, kCdAudioUnknownCommand, kCdAudioUnknownCommand,
                              kCdAudioUnknownCommand, kCdAudioUnknownCommand, kCdAudioUnknownCommand};
    }

    void deviceCodes()
    {
        QFETCH(QString, devicePath);
        QFETCH(QStringList, commands);
        QFETCH(QList<quint32>, codes);
        // The address names a socket that does not exist, so no sound server is reached.
        PulseConnection connection(QStringLiteral("unix:/nonexistent/morrowtone/native"));
        CdioAudioDevice device(connection, devicePath);
        QList<quint32> answers;
        for (const QString &command : commands)
            answers.append(device.sendCommand(command));
        QCOMPARE(answers, codes);
    }

    // A drive that hangs when opened (here a pipe nobody writes) does not
    // hold up the commands: they return while the worker waits.
    void stalledDriveDoesNotBlock()
    {
        // A FIFO stands at the .cue path; opening it to read waits until some writer opens it.
        const QByteArray pipe = QFile::encodeName(dir_.filePath(QStringLiteral("stall.cue")));
        const QByteArray other = QFile::encodeName(dir_.filePath(QStringLiteral("stall-link")));
        QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
        // A hard link keeps the FIFO reachable after its .cue name is unlinked, so the writes
        // below can still open it.
        QCOMPARE(link(pipe.constData(), other.constData()), 0);
        PulseConnection connection(QStringLiteral("unix:/nonexistent/morrowtone/native"));
        CdioAudioDevice device(connection, QFile::decodeName(pipe));
        // Each call returns 0 at once, even though its worker is still stuck opening the FIFO.
        QCOMPARE(ControlCdAudio(device, 1, false), 0u);
        QCOMPARE(ControlCdAudio(device, 2, false), 0u);
        QCOMPARE(ControlCdAudio(device, 0, true), 0u);

        // Let the waiting opens through, so the workers end.
        QCOMPARE(unlink(pipe.constData()), 0);
        // For about a second, the loop opens the FIFO for writing without blocking; each open
        // succeeds only while a reader waits, and it releases that reader before being closed at
        // once.
        for (int i = 0; i < 200; ++i) {
            const int fd = ::open(other.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            QThread::msleep(5);
        }
    }

    void controlCdAudioOnTheDevice()
    {
        PulseConnection connection(QStringLiteral("unix:/nonexistent/morrowtone/native"));
        CdioAudioDevice device(connection, image_);
        QCOMPARE(ControlCdAudio(device, 2, false), 0u);
        // A second play while playing still answers 0.
        QCOMPARE(ControlCdAudio(device, 2, false), 0u);
        QCOMPARE(ControlCdAudio(device, 0, true), 0u);
        // The first stop closed the device, so the second one's close answers kCdAudioNotOpen, and
        // that is the result.
        QCOMPARE(ControlCdAudio(device, 0, true), quint32(kCdAudioNotOpen));

        // A drive gone since start-up still gets the play command (its
        // worker then rings the built-in sound); no drive at all does not.
        CdioAudioDevice missing(connection, dir_.filePath("none.cue"));
        // The missing file is not checked by the commands, so the play still answers 0.
        QCOMPARE(ControlCdAudio(missing, 1, false), 0u);
        CdioAudioDevice none(connection, QString());
        // With no device at all, the open fails and the play that follows answers kCdAudioNotOpen.
        QCOMPARE(ControlCdAudio(none, 1, false), quint32(kCdAudioNotOpen));
    }
};

// The test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestCdAudioCommands)
#include "test_cd_audio_commands.moc"
