// SPDX-License-Identifier: GPL-3.0-or-later
// Construction of the window's controls, at the design's positions and sizes.

#include "main_window.h"

#include "check_box.h"
#include "clickable_label.h"
#include "engine/time_text.h"
#include "frame_style.h"
#include "main_window_geometry.h"
#include "time_box.h"
#include "up_down.h"
#include "volume_slider.h"
#include "window_fonts.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace morrowtone {

namespace {

// One tab's page. Its children are placed relative to the tab control (the
// design measures them from the control's corner, tab strip included), so
// the page shifts them by its own offset whenever it is laid out. Its
// controls are built when it is first shown (or asked for earlier).
class DayPage : public QWidget {
public:
    DayPage(QWidget *tabControl, std::function<void()> build) : tabControl_(tabControl), build_(std::move(build)) {}

    void place(QWidget *child, const QRect &inTabControl)
    {
        children_.emplace_back(child, inTabControl);
        child->setGeometry(inTabControl.translated(-offset()));
    }

protected:
    void resizeEvent(QResizeEvent *) override { layoutChildren(); }
    void showEvent(QShowEvent *) override
    {
        if (build_)
            std::exchange(build_, nullptr)();
        layoutChildren();
    }

private:
    QPoint offset() const { return mapTo(tabControl_, QPoint(0, 0)); }
    void layoutChildren()
    {
        const QPoint shift = offset();
        for (auto &[child, rect] : children_)
            child->setGeometry(rect.translated(-shift));
    }

    QWidget *tabControl_;
    std::function<void()> build_;
    std::vector<std::pair<QWidget *, QRect>> children_;
};

void colour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

// A web address as shown: no scheme, no trailing slash.
QString shownAddress(const QUrl &url)
{
    QString text = url.adjusted(QUrl::RemoveScheme | QUrl::StripTrailingSlash).toString();
    if (text.startsWith(QStringLiteral("//")))
        text.remove(0, 2);
    if (text.endsWith(u'/'))
        text.chop(1);
    return text;
}

// Lays out the about column (one-line labels whose texts share a left
// edge) so each text shows whole: a label grows to its text; when the
// longest would pass `right`, the column moves left, but not past `minLeft`.
// A text longer still is elided and shown whole in a tooltip.
void fitColumn(const std::vector<QLabel *> &labels, int minLeft, int right)
{
    auto textWidth = [](const QLabel *l) { return QFontMetrics(l->font()).horizontalAdvance(l->text()) + 1; };
    // The texts share the left edge; a label's side margins (the links keep
    // room there for their focus frame) lie outside it.
    int widest = 0;
    for (QLabel *l : labels)
        widest = std::max(widest, textWidth(l) + l->contentsMargins().right());
    const int textLeft = std::clamp(right - widest, minLeft, labels.front()->x());
    for (QLabel *l : labels) {
        const QMargins margins = l->contentsMargins();
        const QString text = l->text();
        const int x = textLeft - margins.left();
        const int need = textWidth(l) + margins.left() + margins.right();
        l->setGeometry(x, l->y(), std::clamp(need, l->width(), right - x), l->height());
        if (need > l->width()) {
            const int room = l->width() - margins.left() - margins.right();
            l->setText(QFontMetrics(l->font()).elidedText(text, Qt::ElideRight, room));
            l->setToolTip(text);
        }
    }
}

// Widens a check box to show its whole caption when there is room up to
// `right` (the next control on its line), and makes it as tall as its box
// and caption need, about the same middle line.
void fitCheck(QCheckBox *box, int right)
{
    const QSize need = box->sizeHint();
    QRect r = box->geometry();
    if (need.width() > r.width())
        r.setWidth(std::min(need.width(), right - r.x()));
    if (need.height() > r.height()) {
        r.moveTop(r.top() - (need.height() - r.height()) / 2);
        r.setHeight(need.height());
    }
    box->setGeometry(r);
}

// A span [start, end) moved or cut to lie within [low, high): it is cut
// where it crosses, as long as `need` is left; otherwise it keeps `need` and
// is moved in.
std::pair<int, int> spanWithin(int start, int end, int low, int high, int need)
{
    const int cutStart = std::max(start, low);
    const int cutEnd = std::min(end, high);
    if (cutEnd - cutStart >= need)
        return {cutStart, cutEnd};
    const int length = std::min(need, high - low);
    const int movedStart = std::clamp(start < low ? low : cutEnd - length, low, high - length);
    return {movedStart, movedStart + length};
}

// Keeps every control of a frame within the frame's contents: below the
// caption and inside the border. The design's twips place each control for
// a classic frame; this takes up the difference with the frame as actually
// drawn, cutting a control only down to the size it needs to show whole.
void keepInsideFrame(QGroupBox *frame)
{
    const QRect room = frame->contentsRect();
    for (QWidget *w : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow())
            continue;
        const QRect r = w->geometry();
        const QSize need = w->minimumSizeHint().expandedTo(QSize(0, 0));
        const auto [left, right] = spanWithin(r.left(), r.left() + r.width(), room.left(), room.left() + room.width(),
                                              std::min(need.width(), r.width()));
        const auto [top, bottom] = spanWithin(r.top(), r.top() + r.height(), room.top(), room.top() + room.height(),
                                              std::min(need.height(), r.height()));
        w->setGeometry(left, top, right - left, bottom - top);
    }
}

QGroupBox *makeFrame(const QString &caption, QWidget *parent)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setStyle(frameStyle());
    return frame;
}

QString indexedName(const char *base, int index) { return QString::fromLatin1(base) + u'_' + QString::number(index); }

template<typename W> W *named(W *widget, const char *base, int index)
{
    widget->setObjectName(indexedName(base, index));
    return widget;
}

template<typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The name a screen reader gives a control whose own caption says nothing
// (a text or time box, the slider, the "... " buttons, the hidden button):
// mostly the caption of the label beside it.
void spoken(QWidget *widget, const QString &name) { widget->setAccessibleName(name); }

// A control's rectangle in the design, in pixels.
QRect designed(const TwipScale &tw, design::Control control) { return tw.rect(design::place(control)); }

// The space a check box's caption may take up to: the clearance before
// `next`, the control beside it.
int clearBefore(const QWidget *next, const TwipScale &tw) { return next->x() - tw.px(design::kCaptionClearance); }

// The right edge of the contents of a frame's right side.
int insideRight(const QWidget *frame, const TwipScale &tw) { return frame->width() - tw.px(design::kFrameInside); }

// Widens a button to show its whole caption when there is room up to
// `right`.
void fitButton(QPushButton *button, int right)
{
    const int need = button->sizeHint().width();
    if (need > button->width())
        button->resize(std::min(need, right - button->x()), button->height());
}

// Makes a word-wrapped label's font smaller, from its design size, until its
// text fits the label's box.
void fitWrapped(QLabel *label)
{
    QFont font = label->font();
    const auto fits = [&] {
        const QRect bounds = QFontMetrics(font).boundingRect(QRect(0, 0, label->width(), 100000),
                                                             Qt::TextWordWrap | Qt::AlignCenter, label->text());
        return bounds.width() <= label->width() && bounds.height() <= label->height();
    };
    while (!fits() && font.pointSizeF() > 8.25)
        font.setPointSizeF(font.pointSizeF() - 0.75);
    label->setFont(font);
}

// The parts of a file row of a day's "Alarm Actions": a check box, the
// path beside it and the "... " button that picks the path. The wave-file
// row and the run-a-file row differ only in these and in their captions.
struct FileRowParts {
    design::Control box, path, pick;
    // Their object names.
    const char *boxName, *pathName, *pickName;
};
constexpr FileRowParts kWaveFileRow{design::playWaveBox, design::waveFileEdit, design::pickWaveButton,
                                    "playWaveBox",       "waveFileEdit",       "pickWaveButton"};
constexpr FileRowParts kRunFileRow{design::runFileBox, design::runFileEdit, design::pickRunFileButton,
                                   "runFileBox",       "runFileEdit",       "pickRunFileButton"};

struct FileRow {
    QCheckBox *box;
    QLineEdit *path;
    QPushButton *pick;
};

// Builds day `day`'s file row in `frame`: the path moves right as far as
// the check boxes grew and takes the rest of the frame's growth; the button
// stays at the frame's right end. `caption` is the check box's; the path
// and the button are heard as `spokenPath` and `spokenPick`.
FileRow buildFileRow(const FileRowParts &parts, int day, QGroupBox *frame, const TwipScale &tw, const CaptionRoom &room,
                     const QString &caption, const QString &spokenPath, const QString &spokenPick)
{
    FileRow row{};
    row.box = named(new CheckBox(caption, frame), parts.boxName, day);
    row.box->setGeometry(designed(tw, parts.box));
    row.path = named(new QLineEdit(frame), parts.pathName, day);
    spoken(row.path, spokenPath);
    row.path->setGeometry(
        designed(tw, parts.path).translated(room.actionChecks, 0).adjusted(0, 0, room.page - room.actionChecks, 0));
    row.pick = named(new QPushButton(QStringLiteral("... "), frame), parts.pickName, day);
    spoken(row.pick, spokenPick);
    row.pick->setGeometry(designed(tw, parts.pick).translated(room.page, 0));
    row.pick->setFont(windowFont(8.25, true));
    row.pick->setAutoDefault(false);
    fitCheck(row.box, clearBefore(row.path, tw));
    return row;
}

} // namespace

void MainWindow::buildControls()
{
    const TwipScale tw(logicalDpiX());
    captions_ = WindowCaptions::translated();

    dayTabs = named(new QTabWidget(this), "dayTabs");
    QStringList tabCaptions;
    for (int d = 0; d < kDaysPerWeek; ++d)
        tabCaptions << dayTabCaption(d);
    room_ = CaptionRoom::measure(this, dayTabs, tabCaptions, captions_, locale_, tw);
    setFixedSize(designed(tw, design::window).size() + QSize(room_.page + room_.options, 0));
    dayTabs->setGeometry(designed(tw, design::dayTabs).adjusted(0, 0, room_.page, 0));
    dayTabs->setUsesScrollButtons(false);
    dayTabs->setElideMode(Qt::ElideNone);
    spoken(dayTabs, tr("Days"));
    static const char *const dayNames[kDaysPerWeek]
        = {QT_TR_NOOP("Monday"), QT_TR_NOOP("Tuesday"),  QT_TR_NOOP("Wednesday"), QT_TR_NOOP("Thursday"),
           QT_TR_NOOP("Friday"), QT_TR_NOOP("Saturday"), QT_TR_NOOP("Sunday")};
    for (int d = 0; d < kDaysPerWeek; ++d) {
        // Empty until first shown: a tab that is never opened costs no time
        // at start-up and no memory.
        auto *page = new DayPage(dayTabs, [this, d] { ensureDayTab(d); });
        page->setObjectName(indexedName("dayPage", d));
        spoken(page, tr(dayNames[d]));
        dayTabs->addTab(page, QStringLiteral("Tab %1").arg(d));
    }

    buildOptions();

    // Lies wholly below the client area: never seen, yet it takes the focus.
    hiddenStopButton = named(new QPushButton(QStringLiteral("Command2"), this), "hiddenStopButton");
    hiddenStopButton->setGeometry(designed(tw, design::hiddenStopButton));
    hiddenStopButton->setAutoDefault(false);
    hiddenStopButton->setDefault(false);
    // Its caption stays as designed; a screen reader says what it does.
    spoken(hiddenStopButton, tr("Stop Alarm"));

    blinkTimer = new QTimer(this);
    blinkTimer->setObjectName(QStringLiteral("blinkTimer"));
    blinkTimer->setInterval(250);

    trayMenu = named(new QMenu(QStringLiteral("popup"), this), "trayMenu");
    restoreAction = trayMenu->addAction(tr("Restore"));
    restoreAction->setObjectName(QStringLiteral("restoreAction"));
    startAtLoginAction = trayMenu->addAction(tr("Start at Login"));
    startAtLoginAction->setObjectName(QStringLiteral("startAtLoginAction"));
    startAtLoginAction->setCheckable(true);
    exitAction = trayMenu->addAction(tr("Exit"));
    exitAction->setObjectName(QStringLiteral("exitAction"));
}

void MainWindow::buildDayTab(int d)
{
    const TwipScale tw(logicalDpiX());
    const auto i = static_cast<std::size_t>(d);
    auto *page = static_cast<DayPage *>(dayTabs->widget(d));
    const CaptionRoom &room = room_;

    // "Wake Up Settings"
    wakeUpFrame[i] = named(makeFrame(captions_.wakeUpSettings, page), "wakeUpFrame", d);
    page->place(wakeUpFrame[i], designed(tw, design::wakeUpFrame).adjusted(0, 0, room.page, 0));
    QGroupBox *wake = wakeUpFrame[i];

    firstAlarmOnBox[i] = named(new CheckBox(captions_.firstAlarmTime, wake), "firstAlarmOnBox", d);
    firstAlarmOnBox[i]->setGeometry(designed(tw, design::firstAlarmOnBox));
    firstAlarmTimeBox[i] = named(new TimeBox(QTime(7, 0, 0), locale_, wake), "firstAlarmTimeBox", d);
    spoken(firstAlarmTimeBox[i], tr("First Alarm Time"));
    firstAlarmTimeBox[i]->setGeometry(designed(tw, design::firstAlarmTimeBox).translated(room.wakeChecks, 0));
    secondAlarmOnBox[i] = named(new CheckBox(captions_.secondAlarmTime, wake), "secondAlarmOnBox", d);
    secondAlarmOnBox[i]->setGeometry(designed(tw, design::secondAlarmOnBox));
    secondAlarmTimeBox[i] = named(new TimeBox(QTime(7, 15, 0), locale_, wake), "secondAlarmTimeBox", d);
    spoken(secondAlarmTimeBox[i], tr("Second Alarm Time"));
    secondAlarmTimeBox[i]->setGeometry(designed(tw, design::secondAlarmTimeBox).translated(room.wakeChecks, 0));

    clockLineLabel[i] = named(new QLabel(clockLine(formatLongTime(QTime(0, 0), locale_)), wake), "clockLineLabel", d);
    clockLineLabel[i]->setGeometry(designed(tw, design::clockLineLabel).adjusted(0, 0, room.clockLine, 0));
    clockLineLabel[i]->setFont(heavyFont(9.75));

    // The about column moves right as far as what lies before it grew.
    const auto aboutAt = [&](design::Control control) { return designed(tw, control).translated(room.wakeShift(), 0); };
    programNameLabel[i] = named(new QLabel(QStringLiteral("Morrowtone"), wake), "programNameLabel", d);
    programNameLabel[i]->setGeometry(aboutAt(design::programNameLabel));
    programNameLabel[i]->setFont(windowFont(9.75, true));
    colour(programNameLabel[i], QColor(192, 0, 0));

    developersLabel[i] = named(new QLabel(captions_.developers, wake), "developersLabel", d);
    developersLabel[i]->setGeometry(aboutAt(design::developersLabel));

    const QColor linkBlue(0, 0, 192);
    mailAddressLink[i] = named(new ClickableLabel(services_.links.mailAddress, wake), "mailAddressLink", d);
    mailAddressLink[i]->setGeometry(aboutAt(design::mailAddressLink));
    colour(mailAddressLink[i], linkBlue);
    webPageLink[i] = named(new ClickableLabel(shownAddress(services_.links.webPage), wake), "webPageLink", d);
    webPageLink[i]->setGeometry(aboutAt(design::webPageLink));
    colour(webPageLink[i], linkBlue);
    donateLink[i] = named(new ClickableLabel(captions_.donate, wake), "donateLink", d);
    donateLink[i]->setGeometry(aboutAt(design::donateLink));
    colour(donateLink[i], linkBlue);
    // The about texts are set at build time; keep each within the frame.
    fitColumn({programNameLabel[i], developersLabel[i], mailAddressLink[i], webPageLink[i], donateLink[i]},
              tw.px(design::kAboutColumnLeftmost) + room.wakeShift(), insideRight(wake, tw));
    fitCheck(firstAlarmOnBox[i], clearBefore(firstAlarmTimeBox[i], tw));
    fitCheck(secondAlarmOnBox[i], clearBefore(secondAlarmTimeBox[i], tw));
    keepInsideFrame(wake);

    // "Alarm Actions"
    actionsFrame[i] = named(makeFrame(captions_.alarmActions, page), "actionsFrame", d);
    page->place(actionsFrame[i], designed(tw, design::actionsFrame).adjusted(0, 0, room.page, 0));
    QGroupBox *act = actionsFrame[i];
    // Beside the check boxes: moved by their growth.
    const int shift = room.actionChecks;

    const FileRow wave
        = buildFileRow(kWaveFileRow, d, act, tw, room, captions_.playWave, tr("Wave File"), tr("Choose Wave File"));
    playWaveBox[i] = wave.box;
    waveFileEdit[i] = wave.path;
    pickWaveButton[i] = wave.pick;

    playCdBox[i] = named(new CheckBox(captions_.playCd, act), "playCdBox", d);
    playCdBox[i]->setGeometry(designed(tw, design::playCdBox));
    trackToPlayLabel[i] = named(new QLabel(captions_.trackToPlay, act), "trackToPlayLabel", d);
    trackToPlayLabel[i]->setGeometry(
        designed(tw, design::trackToPlayLabel).translated(shift, 0).adjusted(0, 0, room.trackLabel, 0));
    trackEdit[i] = named(new QLineEdit(QStringLiteral("1"), act), "trackEdit", d);
    spoken(trackEdit[i], tr("Track To Play"));
    trackEdit[i]->setGeometry(designed(tw, design::trackEdit).translated(shift + room.trackLabel, 0));
    trackArrows[i] = named(new UpDown(act), "trackArrows", d);
    spoken(trackArrows[i], tr("Track To Play"));
    trackArrows[i]->setGeometry(designed(tw, design::trackArrows).translated(shift + room.trackLabel, 0));
    trackArrows[i]->setBuddy(trackEdit[i]);
    trackArrows[i]->setMinimum(1);
    trackArrows[i]->setMaximum(10);

    const FileRow run
        = buildFileRow(kRunFileRow, d, act, tw, room, captions_.runFile, tr("File To Run"), tr("Choose File To Run"));
    runFileBox[i] = run.box;
    runFileEdit[i] = run.path;
    pickRunFileButton[i] = run.pick;
    fitCheck(playCdBox[i], clearBefore(trackToPlayLabel[i], tw));
    keepInsideFrame(act);
}

void MainWindow::buildOptions()
{
    const TwipScale tw(logicalDpiX());
    const CaptionRoom &room = room_;
    optionsFrame = named(makeFrame(captions_.options, this), "optionsFrame");
    optionsFrame->setGeometry(
        designed(tw, design::optionsFrame).translated(room.page, 0).adjusted(0, 0, room.options, 0));

    alarmVolumeLabel = named(new QLabel(captions_.alarmVolume, optionsFrame), "alarmVolumeLabel");
    alarmVolumeLabel->setGeometry(designed(tw, design::alarmVolumeLabel).adjusted(0, 0, room.volumeLabel, 0));
    alarmVolumeSlider = named(new VolumeSlider(optionsFrame), "alarmVolumeSlider");
    spoken(alarmVolumeSlider, tr("Alarm Volume"));
    alarmVolumeSlider->setGeometry(designed(tw, design::alarmVolumeSlider).translated(room.volumeLabel, 0));

    pressAKeyPrompt = named(new QLabel(captions_.pressAKey, optionsFrame), "pressAKeyPrompt");
    pressAKeyPrompt->setGeometry(designed(tw, design::pressAKeyPrompt).adjusted(0, 0, room.volumeLabel, 0));
    pressAKeyPrompt->setAlignment(Qt::AlignCenter);
    pressAKeyPrompt->setWordWrap(true);
    pressAKeyPrompt->setFont(windowFont(19.5));
    colour(pressAKeyPrompt, QColor(255, 0, 0));
    fitWrapped(pressAKeyPrompt);
    pressAKeyPrompt->hide();

    fadeVolumeBox = named(new CheckBox(captions_.fadeVolume, optionsFrame), "fadeVolumeBox");
    fadeVolumeBox->setGeometry(designed(tw, design::fadeVolumeBox));
    autoSaveBox = named(new CheckBox(captions_.autoSave, optionsFrame), "autoSaveBox");
    autoSaveBox->setGeometry(designed(tw, design::autoSaveBox));
    fitCheck(fadeVolumeBox, insideRight(optionsFrame, tw));
    fitCheck(autoSaveBox, insideRight(optionsFrame, tw));
    saveSettingsButton = named(new QPushButton(captions_.saveSettings, optionsFrame), "saveSettingsButton");
    saveSettingsButton->setGeometry(designed(tw, design::saveSettingsButton).adjusted(0, 0, room.saveButton, 0));
    saveSettingsButton->setAutoDefault(false);
    fitButton(saveSettingsButton, insideRight(optionsFrame, tw));
    keepInsideFrame(optionsFrame);
}

} // namespace morrowtone
