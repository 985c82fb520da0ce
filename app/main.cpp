// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/no_display_guard.h"
#include "app/program_files.h"
#include "app/translations.h"
#include "cd/cdio_audio_device.h"
#include "cd/cdio_util.h"
#include "cd/cdrom_track_file_source.h"
#include "cd/cls_cda.h"
#include "cd/drive_probe.h"
#include "desktop/application_bus_service.h"
#include "desktop/autostart.h"
#include "desktop/dbus_alarm_notifier.h"
#include "desktop/file_opener.h"
#include "desktop/file_picker.h"
#include "desktop/helper_wake_timer.h"
#include "desktop/launch_requests.h"
#include "desktop/links.h"
#include "desktop/logind_sleep_watcher.h"
#include "desktop/private_folder.h"
#include "desktop/save_failure_reporter.h"
#include "desktop/signal_watcher.h"
#include "desktop/single_instance.h"
#include "desktop/timerfd_wall_clock_timer.h"
#include "desktop/tray_availability.h"
#include "desktop/window_activation.h"
#include "engine/clock.h"
#include "settings/settings_store.h"
#include "sound/pulse_connection.h"
#include "sound/pulse_mixer.h"
#include "sound/pulse_wave_player.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QStandardPaths>
#include <QThreadPool>

#include <cstdio>
#include <memory>
#include <optional>

using namespace morrowtone;

namespace {

void printTo(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

void warn(const QString &text) { printTo(stderr, QStringLiteral("morrowtone: %1\n").arg(text)); }

// Where the settings and blank.wav are, from where the executable lies.
ProgramFiles findProgramFiles(const CommandLine &commandLine)
{
    const QDir executableFolder(QCoreApplication::applicationDirPath());
    ProgramFileFacts facts;
    facts.executableFolder = executableFolder.path();
    facts.blankBesideExecutable = QFileInfo(executableFolder.filePath(QStringLiteral("blank.wav"))).isFile();
    facts.blankInstalled
        = QFileInfo(executableFolder.filePath(QStringLiteral("../share/morrowtone/blank.wav"))).isFile();
    facts.configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    facts.workingFolder = QDir::currentPath();
    facts.settingsOption = commandLine.settingsFile;
    return locateProgramFiles(facts);
}

// The autostart entries: the user's folder ($XDG_CONFIG_HOME/autostart) over
// the system's ($XDG_CONFIG_DIRS/autostart). An entry starts the program by
// its name when that name on PATH is this program (as the package installs
// it), else by its absolute path.
XdgAutostart autostartEntries()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (QString &folder : folders)
        folder = QDir(folder).filePath(QStringLiteral("autostart"));
    const QString userFolder = folders.isEmpty() ? QString() : folders.takeFirst();
    QString executable = QCoreApplication::applicationFilePath();
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("morrowtone"));
    if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == QFileInfo(executable).canonicalFilePath())
        executable = QStringLiteral("morrowtone");
    return XdgAutostart(userFolder, folders, QStringLiteral(MORROWTONE_APP_ID ".desktop"), executable);
}

// The program's translations and Qt's own, for the user's languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Translations userTranslations()
{
    return Translations(translationFolders(QCoreApplication::applicationDirPath()),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace

int main(int argc, char *argv[])
{
    // What the launcher handed this start, before Qt's X11 plugin takes
    // DESKTOP_STARTUP_ID out of the environment.
    const LaunchToken launch = LaunchToken::fromEnvironment();

    // The command line is read, and the running copy found, before anything
    // needs a display or a sound server: --help and --version work anywhere,
    // and a later start hands over without connecting to the display.
    CommandLine commandLine;
    ProgramFiles files;
    std::unique_ptr<SingleInstance> instance;
    bool holdsLock = false;
    QString noDisplay;
    {
        QCoreApplication reader(argc, argv);
        Translations translations = userTranslations();
        translations.install(QLocale::system());
        commandLine = parseCommandLine(QCoreApplication::arguments());
        if (commandLine.action != CommandLine::Action::Run) {
            printTo(commandLine.action == CommandLine::Action::Fail ? stderr : stdout, commandLine.output);
            return commandLine.exitCode();
        }

        files = findProgramFiles(commandLine);
        if (!files.privateFolder.isEmpty()) {
            const QString error = createPrivateFolder(files.privateFolder);
            if (!error.isEmpty())
                warn(error);
        }

        // One running copy per settings file: a later start hands its
        // launch to the running copy and ends (one started --hidden, as at
        // login, just ends).
        instance = std::make_unique<SingleInstance>(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                                                    files.settingsFile);
        std::optional<LaunchRequest> handOver;
        if (!commandLine.hidden) {
            handOver = LaunchRequest{commandLine.stopAlarm    ? LaunchAction::StopAlarm
                                         : commandLine.snooze ? LaunchAction::Snooze
                                                              : LaunchAction::ShowWindow,
                                     launch};
        }
        switch (instance->claim(handOver)) {
        case SingleInstance::Claim::First:
            holdsLock = true;
            break;
        case SingleInstance::Claim::HandedOver:
        case SingleInstance::Claim::Running:
            return 0;
        case SingleInstance::Claim::NoAnswer:
            warn(QStringLiteral("already running for %1, but %2").arg(files.settingsFile, instance->errorString()));
            return 1;
        case SingleInstance::Claim::Unavailable:
            warn(instance->errorString());
            break;
        }
        noDisplay = QStringLiteral("morrowtone: %1\n")
                        .arg(QCoreApplication::translate(
                            "morrowtone::CommandLine",
                            "Cannot open the window: no display can be reached (see DISPLAY and WAYLAND_DISPLAY)."));
    }
    // The token is this copy's own from here on: not for the programs it
    // starts.
    qunsetenv("XDG_ACTIVATION_TOKEN");

    QCoreApplication::setApplicationName(QStringLiteral(MORROWTONE_WM_CLASS));
    QCoreApplication::setApplicationVersion(QStringLiteral(MORROWTONE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(MORROWTONE_APP_ID));
    // On X11 the window repaints one small clock line a second. Drawn through
    // shared memory, each repaint waits for the X server to answer (a second
    // wake-up of the program every second); sent as a plain image, it does
    // not. The window is small, so the plain image costs nothing to speak of.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    auto displayGuard = std::make_unique<NoDisplayGuard>(noDisplay);
    QApplication app(argc, argv);
    displayGuard.reset();
    Translations translations = userTranslations();
    translations.install(QLocale::system());

    SystemClock clock;
    PulseConnection soundServer{QString(), QStringLiteral(MORROWTONE_APP_ID)};
    PulseWavePlayer wavePlayer(soundServer, files.dataFolder);
    PulseMixer mixer(soundServer);

    const QStringList cdDrives = cdDevices();
    CdromTrackFileSource trackFiles(cdDrives);
    ClsCDA cda(trackFiles);
    CdioAudioDevice cdAudio(soundServer, cdDrives.value(0));

    SettingsStore settings(files.settingsFile);
    DesktopFileOpener fileOpener;
    DesktopLinkOpener linkOpener;
    DialogFilePicker filePicker;
    SystemTrayAvailability tray;
    XdgAutostart autostart = autostartEntries();
    // An installed copy starts at login for each user who has run it once.
    if (!files.autostartMarker.isEmpty()) {
        const QString error = autostart.enableOnFirstStart(files.autostartMarker);
        if (!error.isEmpty())
            warn(QStringLiteral("Start at Login: %1").arg(error));
    }
    MessageBoxSaveFailureReporter saveFailures;

    // The installed icon and desktop entry are named by the application id.
    DbusAlarmNotifier notifier(QDBusConnection::sessionBus(), QStringLiteral(MORROWTONE_APP_ID),
                               QStringLiteral(MORROWTONE_APP_ID));
    HelperWakeTimer wakeTimer(files.wakeHelper);
    LogindSleepWatcher sleepWatcher(QDBusConnection::systemBus());
    TimerfdWallClockTimer wallClock;
    if (!wallClock.isValid())
        warn(QStringLiteral("no wall-clock timer (%1): alarms cannot ring").arg(wallClock.errorString()));

    // Launches that reach this copy: a later start over the socket, and the
    // desktop's org.freedesktop.Application calls (the desktop entry is
    // DBusActivatable) under the application id. The window stops both at
    // the first step of its way out, so that later starts wait for this
    // copy to end rather than hand over to it.
    ApplicationBusService applicationBus(QDBusConnection::sessionBus(), QStringLiteral(MORROWTONE_APP_ID));
    QObject::connect(&applicationBus, &ApplicationBusService::nameRequestAnswered, &app,
                     [](bool owned, const QString &reason) {
                         if (!owned)
                             warn(QStringLiteral("the session bus did not give this copy the name %1 (%2): the "
                                                 "desktop's launches go to the program that has it")
                                      .arg(QStringLiteral(MORROWTONE_APP_ID), reason));
                     });
    CombinedLaunchRequests launches;
    launches.add(*instance);
    launches.add(applicationBus);

    ScheduleModel model;
    MainWindow window(model,
                      {clock, wavePlayer, cdAudio, mixer, settings, [&cda] { return ProbeCdDrive(cda); }, fileOpener,
                       linkOpener, filePicker, tray, autostart, saveFailures, notifier, wakeTimer, sleepWatcher,
                       wallClock, launches});
    SignalWatcher signalWatcher(SignalWatcher::Afterwards::Ignore);
    window.watchTermination(signalWatcher);
    if (holdsLock && !instance->listen())
        warn(instance->errorString());
    applicationBus.listen();
    // The autostart entry starts the program at login; the session must not
    // start a second copy of its own.
    QObject::connect(&app, &QGuiApplication::saveStateRequest, &app,
                     [](QSessionManager &manager) { manager.setRestartHint(QSessionManager::RestartNever); });

    window.load();
    if (commandLine.hidden) {
        window.startHidden();
    } else {
        window.show();
        // On X11 Qt ends the launcher's startup sequence itself as the
        // window first shows; on Wayland the new window is activated with
        // the launcher's token.
        bringWindowForward(window.windowHandle(), {QByteArray(), launch.activationToken});
    }
    // The first paint borrows a few of Qt's pooled threads, which would
    // otherwise linger, and wake, for half a minute of an idle program.
    QThreadPool::globalInstance()->setExpiryTimeout(1000);
    return app.exec();
}
