// SPDX-License-Identifier: GPL-3.0-or-later
#include "cd/cdio_audio_device.h"
#include "cd/cdio_util.h"
#include "cd/cdrom_track_file_source.h"
#include "cd/cls_cda.h"
#include "cd/drive_probe.h"
#include "engine/clock.h"
#include "settings/settings_store.h"
#include "sound/pulse_connection.h"
#include "sound/pulse_mixer.h"
#include "sound/pulse_wave_player.h"
#include "ui/dbus_alarm_notifier.h"
#include "ui/file_opener.h"
#include "ui/file_picker.h"
#include "ui/form1.h"
#include "ui/helper_wake_timer.h"
#include "ui/links.h"
#include "ui/logind_sleep_watcher.h"
#include "ui/signal_watcher.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>

using namespace morrowtone;

namespace {

// The wake helper: beside the executable in the build tree, in
// libexec/morrowtone/ when installed. Empty when there is none.
QString findWakeHelper(const QString &programFolder)
{
    const QDir folder(programFolder);
    const QString name = QStringLiteral("morrowtone-wake");
    for (const QString &path : {folder.filePath(name),
                                folder.filePath(QStringLiteral(MORROWTONE_WAKE_HELPER_FROM_BINDIR "/") + name)}) {
        if (QFileInfo(path).isExecutable())
            return QDir::cleanPath(path);
    }
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Settings and blank.wav live beside the executable.
    const QString programFolder = QCoreApplication::applicationDirPath();

    SystemClock clock;
    PulseConnection soundServer{QString()};
    PulseWavePlayer wavePlayer(soundServer, programFolder);
    PulseMixer mixer(soundServer);

    const QStringList cdDrives = cdDevices();
    CdromTrackFileSource trackFiles(cdDrives);
    ClsCDA cda(trackFiles);
    CdioAudioDevice cdAudio(soundServer, cdDrives.value(0));

    SettingsStore settings(programFolder);
    DesktopFileOpener fileOpener;
    DesktopLinkOpener linkOpener;
    DialogFilePicker filePicker;

    DbusAlarmNotifier notifier(QDBusConnection::sessionBus(), QStringLiteral(MORROWTONE_ICON_NAME));
    HelperWakeTimer wakeTimer(findWakeHelper(programFolder));
    LogindSleepWatcher sleepWatcher(QDBusConnection::systemBus());

    ScheduleModel model;
    Form1 window(model, {clock, wavePlayer, cdAudio, mixer, settings, [&cda] { return ProbeCdDrive(cda); },
                         fileOpener, linkOpener, filePicker, notifier, wakeTimer, sleepWatcher});
    SignalWatcher signalWatcher(SignalWatcher::Afterwards::Ignore);
    window.watchTermination(signalWatcher);

    window.load();
    window.show();
    return app.exec();
}
