// SPDX-License-Identifier: GPL-3.0-or-later
// Construction of the window's controls, at the design's positions and sizes.

#include "main_window.h"

#include "check_box.h"
#include "clickable_label.h"
#include "engine/time_text.h"
#include "frame_style.h"
#include "time_box.h"
#include "twips.h"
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

// Design client area of the window, in twips.
constexpr int kClientWidth = 8175;
constexpr int kClientHeight = 4005;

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
    setFixedSize(tw.px(kClientWidth) + room_.page + room_.options, tw.px(kClientHeight));
    dayTabs->setGeometry(tw.rect(45, 120, 6375, 3855).adjusted(0, 0, room_.page, 0));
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
    hiddenStopButton->setGeometry(tw.rect(3840, 5040, 615, 735));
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

    // "Wake Up Settings"
    const CaptionRoom &room = room_;
    wakeUpFrame[i] = named(makeFrame(captions_.wakeUpSettings, page), "wakeUpFrame", d);
    page->place(wakeUpFrame[i], tw.rect(120, 480, 6135, 1455).adjusted(0, 0, room.page, 0));
    QGroupBox *wake = wakeUpFrame[i];

    firstAlarmOnBox[i] = named(new CheckBox(captions_.firstAlarmTime, wake), "firstAlarmOnBox", d);
    firstAlarmOnBox[i]->setGeometry(tw.rect(120, 360, 1815, 195));
    firstAlarmTimeBox[i] = named(new TimeBox(QTime(7, 0, 0), locale_, wake), "firstAlarmTimeBox", d);
    spoken(firstAlarmTimeBox[i], tr("First Alarm Time"));
    firstAlarmTimeBox[i]->setGeometry(tw.rect(2040, 240, 1425, 315).translated(room.wakeChecks, 0));
    secondAlarmOnBox[i] = named(new CheckBox(captions_.secondAlarmTime, wake), "secondAlarmOnBox", d);
    secondAlarmOnBox[i]->setGeometry(tw.rect(120, 840, 1815, 195));
    secondAlarmTimeBox[i] = named(new TimeBox(QTime(7, 15, 0), locale_, wake), "secondAlarmTimeBox", d);
    spoken(secondAlarmTimeBox[i], tr("Second Alarm Time"));
    secondAlarmTimeBox[i]->setGeometry(tw.rect(2040, 720, 1425, 315).translated(room.wakeChecks, 0));

    clockLineLabel[i] = named(new QLabel(clockLine(formatLongTime(QTime(0, 0), locale_)), wake), "clockLineLabel", d);
    clockLineLabel[i]->setGeometry(tw.rect(120, 1150, 3375, 255).adjusted(0, 0, room.clockLine, 0));
    clockLineLabel[i]->setFont(heavyFont(9.75));

    programNameLabel[i] = named(new QLabel(QStringLiteral("Morrowtone"), wake), "programNameLabel", d);
    programNameLabel[i]->setGeometry(tw.rect(3960, 240, 2055, 255).translated(room.wakeShift(), 0));
    programNameLabel[i]->setFont(windowFont(9.75, true));
    colour(programNameLabel[i], QColor(192, 0, 0));

    developersLabel[i] = named(new QLabel(captions_.developers, wake), "developersLabel", d);
    developersLabel[i]->setGeometry(tw.rect(3960, 480, 2055, 255).translated(room.wakeShift(), 0));

    const QColor linkBlue(0, 0, 192);
    mailAddressLink[i] = named(new ClickableLabel(services_.links.mailAddress, wake), "mailAddressLink", d);
    mailAddressLink[i]->setGeometry(tw.rect(3960, 720, 1695, 255).translated(room.wakeShift(), 0));
    colour(mailAddressLink[i], linkBlue);
    webPageLink[i] = named(new ClickableLabel(shownAddress(services_.links.webPage), wake), "webPageLink", d);
    webPageLink[i]->setGeometry(tw.rect(3960, 960, 1935, 255).translated(room.wakeShift(), 0));
    colour(webPageLink[i], linkBlue);
    donateLink[i] = named(new ClickableLabel(captions_.donate, wake), "donateLink", d);
    donateLink[i]->setGeometry(tw.rect(3960, 1200, 1935, 255).translated(room.wakeShift(), 0));
    colour(donateLink[i], linkBlue);
    // The about texts are set at build time; keep each within the frame.
    fitColumn({programNameLabel[i], developersLabel[i], mailAddressLink[i], webPageLink[i], donateLink[i]},
              tw.px(3540) + room.wakeShift(), wakeUpFrame[i]->width() - tw.px(60));
    fitCheck(firstAlarmOnBox[i], firstAlarmTimeBox[i]->x() - tw.px(30));
    fitCheck(secondAlarmOnBox[i], secondAlarmTimeBox[i]->x() - tw.px(30));
    keepInsideFrame(wake);

    // "Alarm Actions"
    actionsFrame[i] = named(makeFrame(captions_.alarmActions, page), "actionsFrame", d);
    page->place(actionsFrame[i], tw.rect(120, 2040, 6135, 1695).adjusted(0, 0, room.page, 0));
    // Beside the check boxes: moved by their growth; the file boxes take
    // the rest of the frame's growth.
    const int shift = room.actionChecks;
    const int boxGrowth = room.page - shift;
    QGroupBox *act = actionsFrame[i];

    playWaveBox[i] = named(new CheckBox(captions_.playWave, act), "playWaveBox", d);
    playWaveBox[i]->setGeometry(tw.rect(120, 240, 1815, 255));
    waveFileEdit[i] = named(new QLineEdit(act), "waveFileEdit", d);
    spoken(waveFileEdit[i], tr("Wave File"));
    waveFileEdit[i]->setGeometry(tw.rect(2040, 200, 3615, 285).translated(shift, 0).adjusted(0, 0, boxGrowth, 0));
    pickWaveButton[i] = named(new QPushButton(QStringLiteral("... "), act), "pickWaveButton", d);
    spoken(pickWaveButton[i], tr("Choose Wave File"));
    pickWaveButton[i]->setGeometry(tw.rect(5700, 240, 375, 255).translated(room.page, 0));
    pickWaveButton[i]->setFont(windowFont(8.25, true));
    pickWaveButton[i]->setAutoDefault(false);

    playCdBox[i] = named(new CheckBox(captions_.playCd, act), "playCdBox", d);
    playCdBox[i]->setGeometry(tw.rect(120, 790, 1815, 255));
    trackToPlayLabel[i] = named(new QLabel(captions_.trackToPlay, act), "trackToPlayLabel", d);
    trackToPlayLabel[i]->setGeometry(
        tw.rect(2040, 790, 1095, 255).translated(shift, 0).adjusted(0, 0, room.trackLabel, 0));
    trackEdit[i] = named(new QLineEdit(QStringLiteral("1"), act), "trackEdit", d);
    spoken(trackEdit[i], tr("Track To Play"));
    trackEdit[i]->setGeometry(tw.rect(3120, 740, 375, 285).translated(shift + room.trackLabel, 0));
    trackArrows[i] = named(new UpDown(act), "trackArrows", d);
    spoken(trackArrows[i], tr("Track To Play"));
    trackArrows[i]->setGeometry(tw.rect(3480, 735, 255, 285).translated(shift + room.trackLabel, 0));
    trackArrows[i]->setBuddy(trackEdit[i]);
    trackArrows[i]->setMinimum(1);
    trackArrows[i]->setMaximum(10);

    runFileBox[i] = named(new CheckBox(captions_.runFile, act), "runFileBox", d);
    runFileBox[i]->setGeometry(tw.rect(120, 1365, 1815, 255));
    runFileEdit[i] = named(new QLineEdit(act), "runFileEdit", d);
    spoken(runFileEdit[i], tr("File To Run"));
    runFileEdit[i]->setGeometry(tw.rect(2040, 1320, 3615, 285).translated(shift, 0).adjusted(0, 0, boxGrowth, 0));
    pickRunFileButton[i] = named(new QPushButton(QStringLiteral("... "), act), "pickRunFileButton", d);
    spoken(pickRunFileButton[i], tr("Choose File To Run"));
    pickRunFileButton[i]->setGeometry(tw.rect(5700, 1365, 375, 255).translated(room.page, 0));
    pickRunFileButton[i]->setFont(windowFont(8.25, true));
    pickRunFileButton[i]->setAutoDefault(false);
    fitCheck(playWaveBox[i], waveFileEdit[i]->x() - tw.px(30));
    fitCheck(playCdBox[i], trackToPlayLabel[i]->x() - tw.px(30));
    fitCheck(runFileBox[i], runFileEdit[i]->x() - tw.px(30));
    keepInsideFrame(act);
}

void MainWindow::buildOptions()
{
    const TwipScale tw(logicalDpiX());
    const CaptionRoom &room = room_;
    optionsFrame = named(makeFrame(captions_.options, this), "optionsFrame");
    optionsFrame->setGeometry(tw.rect(6550, 120, 1575, 3855).translated(room.page, 0).adjusted(0, 0, room.options, 0));

    alarmVolumeLabel = named(new QLabel(captions_.alarmVolume, optionsFrame), "alarmVolumeLabel");
    alarmVolumeLabel->setGeometry(tw.rect(120, 240, 1095, 255).adjusted(0, 0, room.volumeLabel, 0));
    alarmVolumeSlider = named(new VolumeSlider(optionsFrame), "alarmVolumeSlider");
    spoken(alarmVolumeSlider, tr("Alarm Volume"));
    alarmVolumeSlider->setGeometry(tw.rect(1200, 120, 255, 2535).translated(room.volumeLabel, 0));

    pressAKeyPrompt = named(new QLabel(captions_.pressAKey, optionsFrame), "pressAKeyPrompt");
    pressAKeyPrompt->setGeometry(tw.rect(120, 720, 1095, 1455).adjusted(0, 0, room.volumeLabel, 0));
    pressAKeyPrompt->setAlignment(Qt::AlignCenter);
    pressAKeyPrompt->setWordWrap(true);
    pressAKeyPrompt->setFont(windowFont(19.5));
    colour(pressAKeyPrompt, QColor(255, 0, 0));
    fitWrapped(pressAKeyPrompt);
    pressAKeyPrompt->hide();

    fadeVolumeBox = named(new CheckBox(captions_.fadeVolume, optionsFrame), "fadeVolumeBox");
    fadeVolumeBox->setGeometry(tw.rect(120, 2640, 1335, 255));
    autoSaveBox = named(new CheckBox(captions_.autoSave, optionsFrame), "autoSaveBox");
    autoSaveBox->setGeometry(tw.rect(120, 3000, 1095, 255));
    fitCheck(fadeVolumeBox, optionsFrame->width() - tw.px(60));
    fitCheck(autoSaveBox, optionsFrame->width() - tw.px(60));
    saveSettingsButton = named(new QPushButton(captions_.saveSettings, optionsFrame), "saveSettingsButton");
    saveSettingsButton->setGeometry(tw.rect(120, 3360, 1335, 375).adjusted(0, 0, room.saveButton, 0));
    saveSettingsButton->setAutoDefault(false);
    fitButton(saveSettingsButton, optionsFrame->width() - tw.px(60));
    keepInsideFrame(optionsFrame);
}

} // namespace morrowtone
