// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the window as it opens on a fresh start, in the language the
// environment asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and saves it
// as a PNG:
//   ui_screenshot OUTPUT.png [SETTINGS_FOLDER]
#include "app/translations.h"
#include "find_control.h"
#include "inert_services.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTimer>

using namespace morrowtone;

namespace {

// A mixer that is there, so "Fade Volume" shows as on a machine with sound.
class PresentMixer final : public Mixer {
public:
    bool open() override { return true; }
    bool FindVolumeControl() override { return true; }
    bool SetVolumeValue(std::uint32_t) override { return true; }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Translations translations({QStringLiteral(":/i18n")}, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    translations.install(QLocale::system());
    if (argc < 2)
        return 2;
    QTemporaryDir scratch;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : scratch.path();

    test::FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(6, 59, 58)));
    SilentWavePlayer wave;
    NoCdAudioDevice cd;
    PresentMixer mixer;
    SettingsStore settings(QDir(folder).filePath("settings.txt"));
    test::RecordingFileOpener files;
    test::RecordingLinkOpener links;
    test::FakeFilePicker picker;
    test::RecordingNotifier notifier;
    test::FakeWakeTimer wake;
    test::FakeSleepWatcher sleep;
    test::FakeWallClockTimer wallClock;
    test::FakeTrayAvailability tray;
    test::FakeAutostart autostart;
    test::RecordingSaveFailures saveFailures;
    test::FakeLaunchRequests launches;
    ScheduleModel model;
    MainWindow window(model,
                      {clock, wave, cd, mixer, settings, [] { return 12; }, files, links, picker, tray, autostart,
                       saveFailures, notifier, wake, sleep, wallClock, launches});
    window.load();
    window.show();
    test::control<QLabel>(window, "pressAKeyPrompt")->show(); // the prompt as it looks while an alarm rings
    const QString output = QString::fromLocal8Bit(argv[1]);
    QTimer::singleShot(300, &app, [&] { app.exit(window.grab().save(output) ? 0 : 1); });
    return app.exec();
}
