// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "app_icon.h"
#include "clickable_label.h"
#include "control_binding.h"
#include "desktop/signal_watcher.h"
#include "engine/day_index.h"
#include "engine/time_text.h"
#include "key_preview.h"
#include "next_alarm_tracker.h"
#include "sound/volume_fader.h"
#include "tick_timer.h"
#include "time_box.h"
#include "up_down.h"
#include "volume_slider.h"
#include "window_alarm_actions.h"
#include "window_fonts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSessionManager>
#include <QTabWidget>
#include <QTimer>

namespace morrowtone {

// The order of steps matters: the controls exist before the fader and actions that drive them, the
// engine is made from those actions, and the model is shown before it is bound, so setting the
// slider from the model does not call back into the fader.
MainWindow::MainWindow(ScheduleModel &model, const WindowServices &services, QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      model_(model), services_(services), pickers_(services.filePicker)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Morrowtone"));
    setWindowIcon(alarmClockIcon());
    setFont(windowFont());

    buildControls();
    volumeFader = new VolumeFader(services_.mixer, model_, this);
    volumeFader->setObjectName(QStringLiteral("volumeFader"));
    actions_ = std::make_unique<WindowAlarmActions>(*this, services_.wavePlayer, services_.cdAudio,
                                                    services_.fileOpener, *volumeFader, services_.notifier, locale_);
    engine_ = std::make_unique<AlarmEngine>(model_, services_.clock, *actions_, locale_);

    refreshFromModel();
    bindToModel();
    connectHandlers();

    setUpTray();

    keyPreview_ = new KeyPreview(*this, *engine_, this);
    connectDesktopServices();

    // The timer is given the next alarm as seconds since the epoch, or nothing when no alarm is
    // set, so it can aim at that alarm while the window is not seen.
    tickTimer = new TickTimer(
        services_.clock, services_.wallClock,
        [this]() -> std::optional<std::int64_t> {
            const auto next = engine_->nextAlarm();
            return next ? std::optional<std::int64_t>(next->epochSecond) : std::nullopt;
        },
        this);
    tickTimer->setObjectName(QStringLiteral("tickTimer"));
    connect(tickTimer, &TickTimer::timeout, this, &MainWindow::tick);
    // Seen again: the clock lines are right before they are painted.
    connect(tickTimer, &TickTimer::windowShown, this, &MainWindow::showClockLines);
    // Any edit of an alarm time re-aims the timer, so its target never lags behind the model.
    connect(this, &MainWindow::alarmTimesEdited, tickTimer, &TickTimer::arm);
    tickTimer->watch(*this);
    tickTimer->arm();
}

MainWindow::~MainWindow()
{
    // The engine calls back into the controls; let it go before they do.
    delete keyPreview_;
    // KeyPreview holds a reference to the engine and filters the whole application, so it goes
    // first; the engine and actions are members, destroyed after this body but before the QWidget
    // base deletes the child controls.
    keyPreview_ = nullptr;
    delete tracker_;
    tracker_ = nullptr;
    // Stopped so that no timeout reaches a window that is being torn down.
    tickTimer->stop();
    blinkTimer->stop();
}

void MainWindow::bindToModel()
{
    bindCheck(fadeVolumeBox, model_.options.fadeVolume);
    bindCheck(autoSaveBox, model_.options.autoSave);
    // Each slider move goes to the model at once, and the fader is told so it can follow the new
    // volume.
    connect(alarmVolumeSlider, &QSlider::valueChanged, this, [this](int value) {
        model_.options.alarmVolume = value;
        volumeFader->alarmVolumeChanged();
    });
}

void MainWindow::refreshFromModel()
{
    // Tabs not built yet are skipped; they read the model when they are built.
    for (int d = 0; d < kDaysPerWeek; ++d) {
        if (isDayTabBuilt(d))
            showDay(d);
    }
    // A copy, so the values shown are the ones read here.
    const AlarmOptions options = model_.options;
    showCheck(fadeVolumeBox, options.fadeVolume);
    showCheck(autoSaveBox, options.autoSave);
    alarmVolumeSlider->setVolume(options.alarmVolume);
}

void MainWindow::connectHandlers()
{
    connect(hiddenStopButton, &QPushButton::clicked, this, [this] { engine_->hiddenButtonClicked(); });
    connect(saveSettingsButton, &QPushButton::clicked, this, [this] {
        // A failed SaveResult tests false and carries the path and the reason, which are reported
        // with this window as the parent.
        if (const SaveResult saved = services_.settings.SaveSettings(model_); !saved)
            services_.saveFailures.saveFailed(this, saved.path, saved.reason);
    });
    // Each interval flips the prompt between shown and hidden.
    connect(blinkTimer, &QTimer::timeout, this, [this] { pressAKeyPrompt->setVisible(pressAKeyPrompt->isHidden()); });
    connect(restoreAction, &QAction::triggered, this, &MainWindow::restoreFromTray);
    // "Start at Login" shows what the autostart entries say when the menu opens.
    connect(trayMenu, &QMenu::aboutToShow, this,
            [this] { startAtLoginAction->setChecked(services_.autostart.isEnabled()); });
    connect(startAtLoginAction, &QAction::triggered, this, &MainWindow::setStartAtLogin);
    connect(exitAction, &QAction::triggered, this, &MainWindow::exitProgram);

    // The end of the desktop session and every other way out of the event
    // loop run the shutdown too.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { sessionEnding(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::unload);
}

void MainWindow::watchTermination(SignalWatcher &watcher)
{
    // A signal leaves no one to ask: unload() saves unattended and, since leftByUser stays false,
    // no notice about the next alarm is given.
    connect(&watcher, &SignalWatcher::terminationRequested, this, [this](int) {
        unload();
        hide();
        QCoreApplication::quit();
    });
}

QString MainWindow::clockText() const { return clockLine(formatLongTime(services_.clock.now().time(), locale_)); }

void MainWindow::showClockLines()
{
    const QString text = clockText();
    // Every day gets the text, built or not, so a tab built later starts with the current time.
    for (int d = 0; d < kDaysPerWeek; ++d)
        showClockText(d, text);
}

QString MainWindow::dayTabCaption(int dayIndex)
{
    static const char *const captions[kDaysPerWeek]
        = {QT_TR_NOOP("Mon"), QT_TR_NOOP("Tues"), QT_TR_NOOP("Wed"), QT_TR_NOOP("Thurs"),
           QT_TR_NOOP("Fri"), QT_TR_NOOP("Sat"),  QT_TR_NOOP("Sun")};
    // Index 0 is Monday and 6 is Sunday; tr() translates the string marked by QT_TR_NOOP.
    return tr(captions[dayIndex]);
}

void MainWindow::load()
{
    // Mixer: without one, "Fade Volume" is unchecked and stays disabled.
    if (!services_.mixer.open()) {
        fadeVolumeBox->setChecked(false);
        fadeVolumeBox->setEnabled(false);
        model_.fadeAvailable = false;
    }
    // Called whether or not the mixer opened.
    services_.mixer.FindVolumeControl();

    // Selecting today's tab is what builds it when the window is shown.
    dayTabs->setCurrentIndex(dayIndexOf(services_.clock.now().date()));

    services_.settings.removeStaleTemporaryFiles();
    // Defaults are written first, so LoadSettings always finds a file.
    if (!services_.settings.settingsFileExists())
        services_.settings.WriteDefaultSettings();
    services_.settings.LoadSettings(model_);
    refreshFromModel();
    // The loaded times may move the next alarm (tabs not built yet have no
    // controls to say so).
    emit alarmTimesEdited();

    for (int d = 0; d < kDaysPerWeek; ++d)
        dayTabs->setTabText(d, dayTabCaption(d));

    showClockText(0, clockText());

    // Without a probe the count is 0, and the CD counts as unavailable.
    applyCdProbe(services_.probeCdTracks ? services_.probeCdTracks() : 0);
}

void MainWindow::applyCdProbe(int trackCount)
{
    // A count of 0 makes the CD unavailable; in every case each day's track is reset to "1".
    model_.cdAvailable = trackCount > 0;
    cdTrackCount_ = trackCount;
    for (int d = 0; d < kDaysPerWeek; ++d) {
        // A tab not built yet shows the track when it is.
        model_.week[d].cdTrack = QStringLiteral("1");
        if (isDayTabBuilt(d))
            applyCdProbeToDay(d);
    }
}

void MainWindow::unload() { shutDown(true); }

void MainWindow::shutDown(bool autoSave, bool leftByUser)
{
    // The flag makes this run at most once: after "Exit", the later aboutToQuit call returns here
    // at once.
    if (unloaded_)
        return;
    unloaded_ = true;
    // First: a start from now on waits for this copy to end, and then runs.
    services_.launches.stopListening();
    // Left by the user with an alarm due within the week: they are told that
    // it will not ring (not at a signal or the session's end, when the
    // program is ended for them).
    const auto next = leftByUser ? engine_->nextAlarm() : std::nullopt;
    // Example: an alarm 3 days away is 259200 seconds, within 604800, so the user is told; one 8
    // days away is not. No next alarm means no notice.
    const bool tellQuit
        = next && next->epochSecond - services_.clock.now().toSecsSinceEpoch() <= std::int64_t{7} * 24 * 3600;
    tickTimer->stop();
    blinkTimer->stop();
    endTray();
    ControlCdAudio(services_.cdAudio, 0, true);
    services_.wavePlayer.StopWaveSound();
    // The ringing alarm's notification goes with the program.
    services_.notifier.programEnding(tellQuit);
    // "Exit" and the close box pass false, since autoSaveOrStay() has already saved.
    if (autoSave)
        autoSaveUnattended();
}

void MainWindow::autoSaveUnattended()
{
    if (!isOn(model_.options.autoSave))
        return;
    if (const SaveResult saved = services_.settings.SaveSettings(model_); !saved)
        services_.saveFailures.saveFailedUnattended(saved.path, saved.reason);
}

bool MainWindow::autoSaveOrStay()
{
    // With nothing to save, or the shutdown already done, leaving goes ahead.
    if (unloaded_ || !isOn(model_.options.autoSave))
        return true;
    const SaveResult saved = services_.settings.SaveSettings(model_);
    // Leaving goes ahead when the save worked or when the user chooses to leave anyway.
    return saved || services_.saveFailures.leaveAnyway(this, saved.path, saved.reason);
}

void MainWindow::sessionEnding()
{
    // After shutdown the save has already been made or skipped.
    if (!unloaded_)
        autoSaveUnattended();
}

void MainWindow::exitProgram()
{
    if (!autoSaveOrStay())
        return;
    shutDown(false, true);
    // Hidden first, so the window is gone before the event loop ends.
    hide();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!autoSaveOrStay()) {
        // Ignored, the window stays open with the alarms still running.
        event->ignore();
        return;
    }
    shutDown(false, true);
    event->accept();
}

void MainWindow::tick()
{
    engine_->tick();
    // Shutdown may have run during the tick; the tracker and the timer are then left alone.
    if (unloaded_)
        return;
    tracker_->afterTick();
    tickTimer->arm();
}

void MainWindow::focusHiddenButton()
{
    // Only a shown window can take the focus.
    if (isVisible() && !isMinimized())
        hiddenStopButton->setFocus(Qt::OtherFocusReason);
}

// Only the minimised and maximised bits are cleared; the other state bits stay.
void MainWindow::restoreWindow() { setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)); }

void MainWindow::setForeground()
{
    raise();
    activateWindow();
}

void MainWindow::startBlink()
{
    // start() on a running timer would restart its interval, so only an idle timer is started.
    if (!blinkTimer->isActive())
        blinkTimer->start();
}

void MainWindow::stopBlink() { blinkTimer->stop(); }

void MainWindow::hidePrompt() { pressAKeyPrompt->hide(); }

void MainWindow::showClockText(int dayIndex, const QString &text)
{
    const auto i = static_cast<std::size_t>(dayIndex);
    // at() throws std::out_of_range for an index outside 0 to 6; the text is kept even for a tab
    // not built yet.
    clockTexts_.at(i) = text;
    if (isDayTabBuilt(dayIndex))
        clockLineLabel[i]->setText(text);
}

void MainWindow::setStartAtLogin(bool on)
{
    // An empty error means success; the check mark is then read back, so it shows what the
    // autostart entries hold.
    const QString error = services_.autostart.setEnabled(on);
    if (!error.isEmpty())
        qWarning("Start at Login: %s", qPrintable(error));
    startAtLoginAction->setChecked(services_.autostart.isEnabled());
}

} // namespace morrowtone
