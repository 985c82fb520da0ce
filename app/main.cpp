#include "engine/clock.h"
#include "settings/settings_store.h"
#include "sound/cd_audio.h"
#include "sound/mixer.h"
#include "sound/wave_player.h"
#include "ui/file_opener.h"
#include "ui/file_picker.h"
#include "ui/form1.h"
#include "ui/links.h"
#include "ui/signal_watcher.h"

#include <QApplication>

using namespace morrowtone;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Settings live beside the executable.
    const QString programFolder = QCoreApplication::applicationDirPath();

    SystemClock clock;
    SilentWavePlayer wavePlayer;
    NoCdAudioDevice cdAudio;
    NoMixer mixer;
    SettingsStore settings(programFolder);
    DesktopFileOpener fileOpener;
    DesktopLinkOpener linkOpener;
    DialogFilePicker filePicker;
    const auto probeCdTracks = [] { return 0; };

    ScheduleModel model;
    Form1 window(model, {clock, wavePlayer, cdAudio, mixer, settings, probeCdTracks, fileOpener, linkOpener,
                         filePicker});
    SignalWatcher signalWatcher;
    window.watchTermination(signalWatcher);

    window.load();
    window.show();
    return app.exec();
}
