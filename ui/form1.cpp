// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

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

// The flags give a title bar, a system menu, and minimize and close buttons, but no maximize
// button.
Form1::Form1(ScheduleModel &model, const WindowServices &services, QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      model_(model), services_(services), pickers_(services.filePicker)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Morrowtone"));
    setWindowIcon(alarmClockIcon());
    setFont(windowFont());

    // Each part is made after what it takes by reference: the fader needs the mixer and model, the
    // alarm actions need the built window and the fader, and the engine needs the actions.
    buildControls();
    Timer2 = new VolumeFader(services_.mixer, model_, this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    actions_ = std::make_unique<WindowAlarmActions>(*this, services_.wavePlayer, services_.cdAudio,
                                                    services_.fileOpener, *Timer2, services_.notifier, locale_);
    engine_ = std::make_unique<AlarmEngine>(model_, services_.clock, *actions_, locale_);

    // The controls get the model's values before the bindings exist, so this first showing writes
    // nothing back and does not call the fader.
    refreshFromModel();
    bindToModel();
    connectHandlers();

    setUpTray();

    keyPreview_ = new KeyPreview(*this, *engine_, this);
    connectDesktopServices();

    // TickTimer asks this function for the next alarm's epoch second, or for nothing when no alarm
    // is due.
    Timer1 = new TickTimer(
        services_.clock, services_.wallClock,
        [this]() -> std::optional<std::int64_t> {
            const auto next = engine_->nextAlarm();
            return next ? std::optional<std::int64_t>(next->epochSecond) : std::nullopt;
        },
        this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &TickTimer::timeout, this, &Form1::timer1Tick);
    // Seen again: the clock lines are right before they are painted.
    connect(Timer1, &TickTimer::windowShown, this, &Form1::showClockLines);
    // Any edit of the alarm times re-arms Timer1 for the new next alarm.
    connect(this, &Form1::alarmTimesEdited, Timer1, &TickTimer::arm);
    Timer1->watch(*this);
    Timer1->arm();
}

Form1::~Form1()
{
    // The engine calls back into the controls; let it go before they do.
    delete keyPreview_;
    keyPreview_ = nullptr;
    delete tracker_;
    tracker_ = nullptr;
    Timer1->stop();
    Timer3->stop();
}

void Form1::bindToModel()
{
    bindCheck(Check7, model_.options.fadeVolume);
    bindCheck(Check6, model_.options.autoSave);
    // The model is updated before the fader is told, so the fader, which holds the model, sees the
    // new volume.
    connect(Slider1, &QSlider::valueChanged, this, [this](int value) {
        model_.options.alarmVolume = value;
        Timer2->alarmVolumeChanged();
    });
}

void Form1::refreshFromModel()
{
    for (int d = 0; d < kDaysPerWeek; ++d) {
        if (isDayTabBuilt(d))
            showDay(d);
    }
    // The options are copied, so the values set below are those the model had here, even if bound
    // handlers write into model_.options as each control changes.
    const AlarmOptions options = model_.options;
    showCheck(Check7, options.fadeVolume);
    showCheck(Check6, options.autoSave);
    Slider1->setVolume(options.alarmVolume);
}

void Form1::connectHandlers()
{
    connect(Command2, &QPushButton::clicked, this, [this] { engine_->hiddenButtonClicked(); });
    connect(Command4, &QPushButton::clicked, this, [this] {
        // A failed save carries its path and reason, which are reported with this window as the
        // parent.
        if (const SaveResult saved = services_.settings.SaveSettings(model_); !saved)
            services_.saveFailures.saveFailed(this, saved.path, saved.reason);
    });
    // Each Timer3 timeout flips Label1 between shown and hidden, which makes it blink.
    connect(Timer3, &QTimer::timeout, this, [this] { Label1->setVisible(Label1->isHidden()); });
    connect(mRestore, &QAction::triggered, this, &Form1::restoreFromTray);
    // "Start at Login" shows what the autostart entries say when the menu opens.
    connect(mPopUp, &QMenu::aboutToShow, this, [this] { mStartAtLogin->setChecked(services_.autostart.isEnabled()); });
    connect(mStartAtLogin, &QAction::triggered, this, &Form1::setStartAtLogin);
    connect(mExit, &QAction::triggered, this, &Form1::exitProgram);

    // The end of the desktop session and every other way out of the event
    // loop run the shutdown too.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { sessionEnding(); });
    // shutDown runs at most once, so quitting after another exit path has already shut down does
    // nothing more.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Form1::unload);
}

void Form1::watchTermination(SignalWatcher &watcher)
{
    // Unlike Exit, this path saves unattended and gives no warning about a coming alarm.
    connect(&watcher, &SignalWatcher::terminationRequested, this, [this](int) {
        unload();
        hide();
        QCoreApplication::quit();
    });
}

QString Form1::clockText() const { return clockLine(formatLongTime(services_.clock.now().time(), locale_)); }

void Form1::showClockLines()
{
    const QString text = clockText();
    for (int d = 0; d < kDaysPerWeek; ++d)
        showClockText(d, text);
}

QString Form1::dayTabCaption(int dayIndex)
{
    static const char *const captions[kDaysPerWeek]
        = {QT_TR_NOOP("Mon"), QT_TR_NOOP("Tues"), QT_TR_NOOP("Wed"), QT_TR_NOOP("Thurs"),
           QT_TR_NOOP("Fri"), QT_TR_NOOP("Sat"),  QT_TR_NOOP("Sun")};
    // QT_TR_NOOP only marks the captions for translation; tr translates them here. Index 0 is
    // Monday.
    return tr(captions[dayIndex]);
}

void Form1::load()
{
    // Mixer: without one, "Fade Volume" is unchecked and stays disabled.
    if (!services_.mixer.open()) {
        Check7->setChecked(false);
        Check7->setEnabled(false);
        model_.fadeAvailable = false;
    }
    services_.mixer.FindVolumeControl();

    // Opens on today's tab, judged by the clock service.
    Tab1->setCurrentIndex(dayIndexOf(services_.clock.now().date()));

    // Stale temporary files go first, and defaults are written when no settings file exists, so
    // the load that follows has a file to read.
    services_.settings.removeStaleTemporaryFiles();
    if (!services_.settings.settingsFileExists())
        services_.settings.WriteDefaultSettings();
    services_.settings.LoadSettings(model_);
    refreshFromModel();
    // The loaded times may move the next alarm (tabs not built yet have no
    // controls to say so).
    emit alarmTimesEdited();

    for (int d = 0; d < kDaysPerWeek; ++d)
        Tab1->setTabText(d, dayTabCaption(d));

    // Only day 0's clock line is set now; showClockLines sets all seven when Timer1 reports the
    // window shown.
    showClockText(0, clockText());

    // With no probe, the CD counts as having 0 tracks.
    applyCdProbe(services_.probeCdTracks ? services_.probeCdTracks() : 0);
}

void Form1::applyCdProbe(int trackCount)
{
    // For example, 12 tracks make the CD available and 0 make it unavailable; either way, every
    // day's track becomes "1".
    model_.cdAvailable = trackCount > 0;
    cdTrackCount_ = trackCount;
    for (int d = 0; d < kDaysPerWeek; ++d) {
        // A tab not built yet shows the track when it is.
        model_.week[d].cdTrack = QStringLiteral("1");
        if (isDayTabBuilt(d))
            applyCdProbeToDay(d);
    }
}

void Form1::unload() { shutDown(true); }

void Form1::shutDown(bool autoSave, bool leftByUser)
{
    // Once the flag is set, every later call, whether from the quit signal or a second close,
    // returns at once.
    if (unloaded_)
        return;
    unloaded_ = true;
    // Left by the user with an alarm due within the week: they are told that
    // it will not ring (not at a signal or the session's end, when the
    // program is ended for them).
    const auto next = leftByUser ? engine_->nextAlarm() : std::nullopt;
    const bool tellQuit
        = next && next->epochSecond - services_.clock.now().toSecsSinceEpoch() <= std::int64_t{7} * 24 * 3600;
    Timer1->stop();
    Timer3->stop();
    if (tray_)
        tray_->hide();
    ControlCdAudio(services_.cdAudio, 0, true);
    services_.wavePlayer.StopWaveSound();
    // The ringing alarm's notification goes with the program.
    services_.notifier.programEnding(tellQuit);
    // Exit and close pass false here, because autoSaveOrStay has already saved before they call.
    if (autoSave)
        autoSaveUnattended();
}

void Form1::autoSaveUnattended()
{
    if (!isOn(model_.options.autoSave))
        return;
    if (const SaveResult saved = services_.settings.SaveSettings(model_); !saved)
        services_.saveFailures.saveFailedUnattended(saved.path, saved.reason);
}

// Returns true to go on leaving when the window is already shut down, auto-save is off, the save
// works, or the user chooses to leave after a failed save.
bool Form1::autoSaveOrStay()
{
    if (unloaded_ || !isOn(model_.options.autoSave))
        return true;
    const SaveResult saved = services_.settings.SaveSettings(model_);
    return saved || services_.saveFailures.leaveAnyway(this, saved.path, saved.reason);
}

void Form1::sessionEnding()
{
    // This only saves: the window stays up, and the shutdown itself waits for unload.
    if (!unloaded_)
        autoSaveUnattended();
}

void Form1::exitProgram()
{
    if (!autoSaveOrStay())
        return;
    // leftByUser is true here, so the user is told about an alarm due within the week.
    shutDown(false, true);
    hide();
    QCoreApplication::quit();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open when the user chooses to stay after a failed save.
    if (!autoSaveOrStay()) {
        event->ignore();
        return;
    }
    shutDown(false, true);
    event->accept();
}

void Form1::timer1Tick()
{
    engine_->tick();
    // If the tick led to the shutdown, the tracker is left alone and Timer1 is not re-armed.
    if (unloaded_)
        return;
    tracker_->afterTick();
    Timer1->arm();
}

void Form1::focusHiddenButton()
{
    // Only a shown window can take the focus.
    if (isVisible() && !isMinimized())
        Command2->setFocus(Qt::OtherFocusReason);
}

// Only the minimized and maximized flags are cleared; any others, such as full screen, are kept.
void Form1::restoreWindow() { setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)); }

void Form1::setForeground()
{
    raise();
    activateWindow();
}

void Form1::startBlink()
{
    // QTimer::start on a running timer restarts its interval, so checking first keeps a running
    // blink in step.
    if (!Timer3->isActive())
        Timer3->start();
}

void Form1::stopBlink() { Timer3->stop(); }

void Form1::hidePrompt() { Label1->hide(); }

void Form1::showClockText(int dayIndex, const QString &text)
{
    const auto i = static_cast<std::size_t>(dayIndex);
    // The text is kept for every day, even one whose tab is not built yet; at() throws on an index
    // outside 0 to 6.
    clockTexts_.at(i) = text;
    if (isDayTabBuilt(dayIndex))
        Label8[i]->setText(text);
}

void Form1::setStartAtLogin(bool on)
{
    const QString error = services_.autostart.setEnabled(on);
    if (!error.isEmpty())
        qWarning("Start at Login: %s", qPrintable(error));
    // The checkmark is read back from the autostart entries, so after a failed change it shows
    // what is really set.
    mStartAtLogin->setChecked(services_.autostart.isEnabled());
}

} // namespace morrowtone
