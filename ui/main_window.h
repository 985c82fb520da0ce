// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/file_picker.h"
#include "engine/alarm_engine.h"
#include "engine/week_schedule.h"
#include "main_window_captions.h"
#include "window_services.h"

#include <QDeadlineTimer>
#include <QLocale>
#include <QSystemTrayIcon>
#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;

namespace morrowtone {

class ClickableLabel;
class KeyPreview;
class NextAlarmTracker;
class SignalWatcher;
class TickTimer;
class TimeBox;
class UpDown;
class VolumeFader;
class VolumeSlider;
class WindowAlarmActions;

// The program's one window: seven day tabs and the options panel, bound to
// the live schedule. Every edit in a control is written to the model at
// once; refreshFromModel() brings all controls in line with the model.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    template<typename T> using PerDay = std::array<T, kDaysPerWeek>;

    MainWindow(ScheduleModel &model, const WindowServices &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Start-up, before the window is first shown: mixer, today's tab,
    // settings, tab captions, Monday's clock line, CD probe.
    void load();
    // Shutdown, at most once: tray icon, CD stop, wave stop, the ringing
    // alarm's notification closed (and, when the user leaves by "Exit" or
    // the close box with an alarm due within seven days, a notice that it
    // will not ring), save when AutoSave is checked. Every way of ending the
    // program comes here. With
    // no one to ask (a termination signal, the end of the event loop), a
    // failed save is reported on standard error.
    void unload();
    bool isUnloaded() const { return unloaded_; }
    // "Exit": shutdown, then the program ends. It saves first (AutoSave), so
    // that after a failed save the user may stay with everything running.
    void exitProgram();
    // The desktop session is ending: keep the settings (when AutoSave is
    // checked) but go on ringing, since the logout may still be cancelled.
    // The session's end then arrives as a signal or as the end of the loop.
    void sessionEnding();
    // SIGTERM, SIGINT and SIGHUP end the program like "Exit".
    void watchTermination(SignalWatcher &watcher);

    void refreshFromModel();

    // A day's tab is built when it is first shown: today's as the window
    // appears, the others when first selected. Until then the model alone
    // holds the day (the engine reads nothing else), and the tab takes no
    // time at start-up and no memory. This builds every tab still missing.
    void buildAllDayTabs();
    bool isDayTabBuilt(int dayIndex) const;

    // tickTimer's handler: one alarm tick, then tickTimer is aimed at the
    // next one (the next whole second while the window is seen, the next
    // alarm while it is not).
    void tick();

    // Tray: what a click (or other activation) of the icon does, and the
    // restore, which does nothing once the program is ending.
    void trayActivated(QSystemTrayIcon::ActivationReason reason);
    void restoreFromTray();
    // The start at login: into the tray when there is one; else a
    // minimised window, which goes into a tray that comes within
    // kTrayWaitAtStartMs.
    void startHidden();
    bool isInTray() const { return inTray_; }
    static constexpr int kTrayWaitAtStartMs = 30000;
    static constexpr int kTrayAcceptanceMs = 2000;

    // Window steps of a firing alarm and of its dismissal.
    void focusHiddenButton();
    void restoreWindow();
    void setForeground();
    void removeTrayIcon();
    void startBlink();
    void stopBlink();
    void hidePrompt();
    void showClockText(int dayIndex, const QString &text);

    const AlarmEngine &engine() const { return *engine_; }
    const VolumeFader &fader() const { return *volumeFader; }

signals:
    // An alarm time or an alarm's armed box was edited (the model holds the
    // edit already).
    void alarmTimesEdited();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The controls, each named for what it holds; each carries its name
    // (per-day ones with "_<dayIndex>") as its object name.
    QTabWidget *dayTabs = nullptr;
    QGroupBox *optionsFrame = nullptr;
    PerDay<QGroupBox *> actionsFrame{};
    PerDay<QGroupBox *> wakeUpFrame{};
    PerDay<QCheckBox *> playWaveBox{}, playCdBox{}, runFileBox{}, firstAlarmOnBox{}, secondAlarmOnBox{};
    QCheckBox *autoSaveBox = nullptr;
    QCheckBox *fadeVolumeBox = nullptr;
    PerDay<QLineEdit *> waveFileEdit{}, trackEdit{}, runFileEdit{};
    PerDay<TimeBox *> firstAlarmTimeBox{}, secondAlarmTimeBox{};
    PerDay<UpDown *> trackArrows{};
    QLabel *pressAKeyPrompt = nullptr;
    PerDay<ClickableLabel *> donateLink{};
    QLabel *alarmVolumeLabel = nullptr;
    PerDay<QLabel *> programNameLabel{}, developersLabel{};
    PerDay<ClickableLabel *> mailAddressLink{}, webPageLink{};
    PerDay<QLabel *> clockLineLabel{}, trackToPlayLabel{};
    PerDay<QPushButton *> pickWaveButton{}, pickRunFileButton{};
    QPushButton *hiddenStopButton = nullptr;
    QPushButton *saveSettingsButton = nullptr;
    VolumeSlider *alarmVolumeSlider = nullptr;
    TickTimer *tickTimer = nullptr;
    VolumeFader *volumeFader = nullptr;
    QTimer *blinkTimer = nullptr;
    QMenu *trayMenu = nullptr;
    QAction *restoreAction = nullptr;
    QAction *startAtLoginAction = nullptr;
    QAction *exitAction = nullptr;

    void buildControls();
    // The caption of a day's tab, "Mon" to "Sun", in the user's language.
    static QString dayTabCaption(int dayIndex);
    void buildDayTab(int dayIndex);
    // Builds the day's tab if it is not built yet and brings it in line
    // with the model, the clock line, the CD probe and the Tab order.
    void ensureDayTab(int dayIndex);
    void showDay(int dayIndex);
    void bindDay(int dayIndex);
    void connectDay(int dayIndex);
    void applyCdProbeToDay(int dayIndex);
    void keepOptionsLastInTabOrder(int dayIndex);
    void buildOptions();
    void bindToModel();
    void connectHandlers();
    void applyCdProbe(int trackCount);
    // The notifications' actions, the next alarm, waking and resuming.
    void connectDesktopServices();
    // A launch that reached this copy: the window comes forward, or a
    // ringing alarm is stopped or snoozed.
    void takeLaunch(LaunchAction action, const LaunchToken &token);
    void resumedFromSleep();
    void setUpTray();
    QSystemTrayIcon *trayIcon();
    void showTrayToolTip(const QString &text);
    void showTrayIconIfTray();
    void moveToTray();
    void leaveTray();
    void leaveTrayState();
    // The first step of shutdown: the icon goes, the tray is no longer
    // watched.
    void endTray();
    // leftByUser: "Exit" or the close box.
    void shutDown(bool autoSave, bool leftByUser = false);
    void autoSaveUnattended();
    // AutoSave on the way out by "Exit" or the close box; false when the save
    // failed and the user chose to stay.
    bool autoSaveOrStay();
    void followTray();
    void setStartAtLogin(bool on);
    QString clockText() const;
    void showClockLines();

    ScheduleModel &model_;
    WindowServices services_;
    QLocale locale_;
    // The captions in the user's language and the room they need beyond
    // the design's.
    WindowCaptions captions_;
    CaptionRoom room_;
    DayFilePickers pickers_;
    std::unique_ptr<WindowAlarmActions> actions_;
    std::unique_ptr<AlarmEngine> engine_;
    KeyPreview *keyPreview_ = nullptr;
    NextAlarmTracker *tracker_ = nullptr;
    // The tray icon, made once a tray is there, and its tooltip.
    QSystemTrayIcon *tray_ = nullptr;
    QString trayToolTip_;
    // In the tray: the icon up, the window hidden.
    bool inTray_ = false;
    // Checks that the tray host took the icon.
    QTimer *trayCheck_ = nullptr;
    // Until when a start in the tray waits for a tray to appear.
    QDeadlineTimer trayWait_;
    bool unloaded_ = false;
    // The latest clock line of each day (empty: none yet), for tabs built
    // later.
    PerDay<QString> clockTexts_;
    // The CD probe's track count; -1 until the probe has run.
    int cdTrackCount_ = -1;
};

} // namespace morrowtone
