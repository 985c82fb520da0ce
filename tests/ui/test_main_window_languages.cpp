// SPDX-License-Identifier: GPL-3.0-or-later
// The program in every shipped language, and in a made-up one whose texts
// are 40% longer and full of accented letters: the window shows every
// caption whole with no control over another or over its frame's edge, and
// keeps the English design's gaps beside captions and inside buttons; the
// tray menu and the notifications (read back from dunst on a private bus)
// speak the language; the settings file is the same whatever the language.
// One window for each language; CTest runs the whole again with
// QT_SCALE_FACTOR=2.
#include "tests/support/test_bus.h"
#include "window_rig.h"

#include "app/translations.h"
#include "desktop/dbus_alarm_notifier.h"
#include "engine/alarm_texts.h"
#include "ui/time_box.h"
#include "ui/volume_slider.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <initializer_list>
#include <map>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

const QStringList kShipped = {"cs", "da", "de", "es",    "fi", "fr", "hu", "it", "ja",    "ko",
                              "nb", "nl", "pl", "pt_BR", "ru", "sv", "tr", "uk", "zh_CN", "zh_TW"};
const QString kPseudo = QStringLiteral("pseudo");
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// Every text 40% longer, its letters accented; placeholders (%1, %n),
// accelerators and the punctuation after the last letter stay in place.
class PseudoTranslator final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        static const QString plain = QStringLiteral("AaCcEeIiNnOoUuYy");
        static const QString accented = QStringLiteral("ÀàÇçÉéÎîÑñÕõÜüÝý");
        QString text = QString::fromUtf8(source);
        int lastLetter = -1;
        for (int i = 0; i < text.size(); ++i) {
            const bool placeholder = i > 0 && text.at(i - 1) == u'%';
            if (!placeholder && text.at(i).isLetter()) {
                const qsizetype at = plain.indexOf(text.at(i));
                if (at >= 0)
                    text[i] = accented.at(at);
                lastLetter = i;
            }
        }
        const int extra = (text.size() * 4 + 9) / 10;
        static const QString filler = QStringLiteral("ŵéîõüàçñ");
        QString padding;
        for (int i = 0; i < extra; ++i)
            padding += filler.at(i % filler.size());
        text.insert(lastLetter + 1, padding);
        return text;
    }
};

// One language in force for the life of the object: its translation and
// Qt's, and `locale` as the default locale (the language's own unless
// given). English in force again afterwards.
class Language {
public:
    explicit Language(const QString &language, const QLocale &locale = QLocale::c())
        : translations_({QStringLiteral(":/i18n")}, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
    {
        if (language == kPseudo) {
            QCoreApplication::installTranslator(&pseudo_);
            QLocale::setDefault(locale == QLocale::c() ? kUs : locale);
            return;
        }
        const QLocale own(language);
        loaded_ = translations_.install(own);
        QLocale::setDefault(locale == QLocale::c() ? own : locale);
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(&pseudo_);
        useEnglishLocale();
    }
    QString loaded() const { return loaded_; }

private:
    Translations translations_;
    PseudoTranslator pseudo_;
    QString loaded_;
};

QString describe(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The visible widgets of the window, the hidden button aside.
QList<QWidget *> visibleControls(MainWindow &form)
{
    QList<QWidget *> controls;
    for (QWidget *w : form.findChildren<QWidget *>()) {
        if (!w->isWindow() && w->isVisible() && w->objectName() != QLatin1String("hiddenStopButton"))
            controls << w;
    }
    return controls;
}

// Where two children of one parent overlap: "parent: a & b" to the area.
using Overlaps = std::map<QString, int>;
Overlaps overlapsOf(const QList<QWidget *> &controls)
{
    Overlaps overlaps;
    for (QWidget *a : controls) {
        for (QWidget *b : controls) {
            if (a->parentWidget() != b->parentWidget() || a->objectName() >= b->objectName())
                continue;
            const QRect both = a->geometry().intersected(b->geometry());
            if (!both.isEmpty())
                overlaps[a->parentWidget()->objectName() + u':' + a->objectName() + u'&' + b->objectName()]
                    = both.width() * both.height();
        }
    }
    return overlaps;
}

// Shown day by day, with the prompt that blinks while an alarm rings.
void showEveryDay(MainWindow &form, const std::function<void(QList<QWidget *>)> &check)
{
    auto *tabs = control<QTabWidget>(form, "dayTabs");
    for (int d = 0; d < tabs->count(); ++d) {
        tabs->setCurrentIndex(d);
        check(visibleControls(form));
    }
}

// Where a label's or a check box's caption text ends, in its parent.
int captionEnd(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->x() + label->contentsRect().left() + label->fontMetrics().horizontalAdvance(label->text());
    auto *box = qobject_cast<QCheckBox *>(w);
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    return box->x() + contents.left() + box->fontMetrics().horizontalAdvance(box->text());
}

// The room between each caption's text and the control it names to its
// right (Monday's and the options'), and on either side of the caption of
// "Save Settings".
using Gaps = std::map<QString, int>;
Gaps gapsOf(MainWindow &form)
{
    static const std::pair<const char *, const char *> captioned[] = {{"firstAlarmOnBox", "firstAlarmTimeBox"},
                                                                      {"secondAlarmOnBox", "secondAlarmTimeBox"},
                                                                      {"playWaveBox", "waveFileEdit"},
                                                                      {"playCdBox", "trackToPlayLabel"},
                                                                      {"runFileBox", "runFileEdit"},
                                                                      {"trackToPlayLabel", "trackEdit"}};
    Gaps gaps;
    for (const auto &[caption, named] : captioned)
        gaps[QString::fromLatin1(caption)]
            = control<QWidget>(form, named, 0)->x() - captionEnd(control<QWidget>(form, caption, 0));
    gaps[QStringLiteral("alarmVolumeLabel")]
        = control<QWidget>(form, "alarmVolumeSlider")->x() - captionEnd(control<QWidget>(form, "alarmVolumeLabel"));
    auto *button = control<QPushButton>(form, "saveSettingsButton");
    gaps[QStringLiteral("saveSettingsButton")]
        = (button->width() - button->fontMetrics().horizontalAdvance(button->text())) / 2;
    return gaps;
}

QString settingsFile(WindowRig &rig) { return rig.dir.filePath(QStringLiteral("settings.txt")); }

MainWindow &shownWindow(WindowRig &rig)
{
    MainWindow &form = rig.build();
    form.load();
    form.show();
    control<QWidget>(form, "pressAKeyPrompt")->show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the window is not shown");
    return form;
}

} // namespace

class TestMainWindowLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useEnglishLocale();
        // The overlaps the design itself has (a label's box under the box
        // beside it, by a pixel): no language may add to them.
        WindowRig rig;
        MainWindow &form = shownWindow(rig);
        showEveryDay(form, [this](const QList<QWidget *> &controls) { englishOverlaps_.merge(overlapsOf(controls)); });
        englishSize_ = form.size();
        englishGaps_ = gapsOf(form);
        WindowRig english;
        english.build().load();
        englishFile_ = editAndSave(*english.form, english);
    }

    void shippedLanguages() { QCOMPARE(Translations::languagesIn(QStringLiteral(":/i18n")), kShipped); }

    // Each language once: its window is built and shown, then checked for
    // fit, its tray menu and its settings file; its notifications are read
    // back from dunst.
    void inEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : kShipped)
            QTest::newRow(qPrintable(language)) << language;
        QTest::newRow("pseudo") << kPseudo;
    }
    void inEveryLanguage()
    {
        QFETCH(QString, language);
        Language inForce(language);
        QCOMPARE(inForce.loaded(), language == kPseudo ? QString() : language);
        WindowRig rig;
        MainWindow &form = shownWindow(rig);
        for (const auto &check : std::initializer_list<std::function<void()>>{
                 [&] { windowFits(form); }, [&] { gapsKept(form); }, [&] { trayMenu(form); },
                 [&] { notifications(language); }, [&] { settingsWhateverTheLanguage(rig, form); }}) {
            check();
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    // The window shows every caption whole, with no control over another
    // or over its frame's edge; it is as tall as in English and at least as
    // wide.
    void windowFits(MainWindow &form)
    {
        QVERIFY(form.width() >= englishSize_.width());
        QCOMPARE(form.height(), englishSize_.height());
        QCOMPARE(form.minimumSize(), form.maximumSize());
        // Translated, not left in English.
        QCOMPARE(control<QCheckBox>(form, "fadeVolumeBox")->text(),
                 QCoreApplication::translate("morrowtone::MainWindow", "Fade Volume"));
        QVERIFY(control<QCheckBox>(form, "fadeVolumeBox")->text() != QLatin1String("Fade Volume"));

        auto *tabs = control<QTabWidget>(form, "dayTabs");
        QVERIFY2(
            tabs->tabBar()->sizeHint().width() <= tabs->width(),
            qPrintable(QStringLiteral("tab strip %1 > %2").arg(tabs->tabBar()->sizeHint().width()).arg(tabs->width())));

        QStringList faults;
        showEveryDay(form, [&](const QList<QWidget *> &controls) {
            for (QWidget *w : controls) {
                // Inside its frame's contents, or its parent.
                QWidget *parent = w->parentWidget();
                auto *frame = qobject_cast<QGroupBox *>(parent);
                const QRect room = frame ? frame->contentsRect() : parent->rect();
                if (!room.contains(w->geometry()))
                    faults << QStringLiteral("%1 %2 crosses %3 %4")
                                  .arg(w->objectName(), describe(w->geometry()), parent->objectName(), describe(room));
                faults << captionFault(w);
            }
            for (const auto &[pair, area] : overlapsOf(controls)) {
                const auto english = englishOverlaps_.find(pair);
                if (english == englishOverlaps_.end() || area > english->second)
                    faults << QStringLiteral("%1 overlap by %2 px²").arg(pair).arg(area);
            }
        });
        faults.removeAll(QString());
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A caption keeps to the control it names at least the gap English
    // keeps there, or 3 px (the design's gap beside "Track To Play:") where
    // English has more; "Save Settings" keeps on either side of its caption
    // the room English has.
    void gapsKept(MainWindow &form)
    {
        QStringList faults;
        for (const auto &[caption, gap] : gapsOf(form)) {
            const int english = englishGaps_.at(caption);
            const int least = caption == QLatin1String("saveSettingsButton") ? english : std::min(english, 3);
            if (gap < least)
                faults << QStringLiteral("%1: %2 px, English %3 px").arg(caption).arg(gap).arg(english);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The tray menu and tooltip speak the language; each menu item has its
    // own accelerator, if any.
    static void trayMenu(MainWindow &form)
    {
        QSet<QKeySequence> mnemonics;
        for (QAction *item : control<QMenu>(form, "trayMenu")->actions()) {
            const QString english
                = QString::fromLatin1(item->objectName() == QLatin1String("restoreAction")    ? "Restore"
                                          : item->objectName() == QLatin1String("exitAction") ? "Exit"
                                                                                              : "Start at Login");
            QVERIFY2(item->text() != english, qPrintable(item->text()));
            QCOMPARE(item->text(), QCoreApplication::translate("morrowtone::MainWindow", qPrintable(english)));
            const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
            QVERIFY2(mnemonic.isEmpty() || !mnemonics.contains(mnemonic), qPrintable(item->text()));
            mnemonics.insert(mnemonic);
        }
        const QString tip = form.findChild<QSystemTrayIcon *>()->toolTip();
        const QString next
            = QCoreApplication::translate("morrowtone::AlarmTexts", "Next alarm: %1").section(u'%', 0, 0);
        const QString none = QCoreApplication::translate("morrowtone::AlarmTexts", "No alarm set");
        QVERIFY2(tip == QStringLiteral("Morrowtone\n") + none || tip.startsWith(QStringLiteral("Morrowtone\n") + next),
                 qPrintable(tip));
        QVERIFY2(!tip.contains(QLatin1String("Next alarm")) && !tip.contains(QLatin1String("No alarm")),
                 qPrintable(tip));
    }

    // The alarm's notification, the missed-alarm notice and the notice at
    // the end, as dunst shows them: translated words, the locale's day
    // names; one missed alarm or several, whatever their number.
    static void notifications(const QString &language)
    {
        const QString address = testBusAddress(QStringLiteral(MORROWTONE_TEST_NOTIFY_BUS_DIR));
        QVERIFY2(!address.isEmpty(), "no notification bus (run through ctest)");
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("languages-") + language);
        Dunst dunst(address);
        DbusAlarmNotifier notifier(bus, QStringLiteral("morrowtone"));

        const QString body = alarmNotificationBody(0, QTime(7, 0), QLocale());
        QVERIFY(body.startsWith(QLocale().dayName(1)));
        notifier.showAlarm(body);
        QTRY_COMPARE(dunst.displayed(), 1);
        notifier.closeAlarm();
        QTRY_COMPARE(dunst.displayed(), 0);
        QVariantMap shown = dunst.latest();
        QCOMPARE(shown.value("summary").toString(), QCoreApplication::translate("morrowtone::AlarmTexts", "Alarm"));
        const QString snooze
            = QCoreApplication::translate("morrowtone::AlarmTexts", "Snooze: rings again in 10 minutes");
        QVERIFY2(snooze != QLatin1String("Snooze: rings again in 10 minutes"), qPrintable(snooze));
        QCOMPARE(shown.value("body").toString(), body + u'\n' + snooze);

        MissedAlarm first, second;
        first.slotTime = QTime(7, 0);
        second.slot = 1;
        second.slotTime = QTime(7, 15);
        const QString missed = missedAlarmsBody({first, second}, QLocale());
        notifier.showMissed(missed);
        QTRY_COMPARE(dunst.displayed(), 1);
        dunst.ctl({QStringLiteral("close-all")});
        QTRY_COMPARE(dunst.displayed(), 0);
        shown = dunst.latest();
        const QString several = missedAlarmNotificationSummary(2);
        QCOMPARE(shown.value("summary").toString(), several);
        QCOMPARE(shown.value("body").toString(), missed);
        QVERIFY2(several != QLatin1String("Missed alarms"), qPrintable(several));
        // The summary does not show the number: every number above one
        // takes the same words (21 is not singular in Russian).
        for (const int count : {3, 5, 11, 21, 22, 101})
            QCOMPARE(missedAlarmNotificationSummary(count), several);
        static const QStringList unmarkedPlural
            = {QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW"), kPseudo};
        if (!unmarkedPlural.contains(language))
            QVERIFY2(several != missedAlarmNotificationSummary(1), qPrintable(several));

        // The notice at the program's end.
        notifier.programEnding(true);
        QTRY_COMPARE(dunst.displayed(), 1);
        dunst.ctl({QStringLiteral("close-all")});
        QTRY_COMPARE(dunst.displayed(), 0);
        shown = dunst.latest();
        const QString quit = QCoreApplication::translate("morrowtone::DbusAlarmNotifier", "Morrowtone has quit");
        QVERIFY2(quit != QLatin1String("Morrowtone has quit"), qPrintable(quit));
        QCOMPARE(shown.value("summary").toString(), quit);
        QCOMPARE(shown.value("body").toString(),
                 QCoreApplication::translate("morrowtone::DbusAlarmNotifier",
                                             "Alarms will not ring until Morrowtone is started again."));
    }

    // Saved by the window in any language (and its locale), the settings
    // load in US English with the same values; a US English file loaded
    // and saved again with any language in force is the same to the byte.
    void settingsWhateverTheLanguage(WindowRig &rig, MainWindow &form)
    {
        const QByteArray savedFile = editAndSave(form, rig);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.txt"));
        QVERIFY(writeAll(path, savedFile));
        ScheduleModel loaded;
        SettingsStore(path, kUs).LoadSettings(loaded);
        QCOMPARE(loaded.week, rig.model.week);
        QCOMPARE(loaded.options, rig.model.options);

        QLocale::setDefault(kUs);
        WindowRig inUsEnglish;
        QVERIFY(writeAll(settingsFile(inUsEnglish), englishFile_));
        MainWindow &usForm = inUsEnglish.build();
        usForm.load();
        control<QPushButton>(usForm, "saveSettingsButton")->click();
        QCOMPARE(readAll(settingsFile(inUsEnglish)), englishFile_);
    }

    Overlaps englishOverlaps_;
    QSize englishSize_;
    Gaps englishGaps_;
    QByteArray englishFile_;

    // What keeps a control's caption from showing whole, if anything.
    static QString captionFault(QWidget *w)
    {
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (!label->toolTip().isEmpty())
                return QStringLiteral("%1 \"%2\" is cut short").arg(w->objectName(), label->text());
            if (label->wordWrap()) {
                const QRect bounds = QFontMetrics(label->font())
                                         .boundingRect(QRect(0, 0, label->width(), 100000),
                                                       Qt::TextWordWrap | label->alignment(), label->text());
                if (bounds.width() > label->width() || bounds.height() > label->height())
                    return QStringLiteral("%1 \"%2\" needs %3 in %4")
                        .arg(w->objectName(), label->text(), describe(bounds), describe(label->geometry()));
                return QString();
            }
            if (label->sizeHint().width() > label->width())
                return QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                    .arg(w->objectName(), label->text())
                    .arg(label->sizeHint().width())
                    .arg(label->width());
        }
        QSize need;
        if (auto *box = qobject_cast<QCheckBox *>(w))
            need = box->sizeHint();
        else if (w->objectName() == QLatin1String("saveSettingsButton"))
            need = w->sizeHint();
        else if (auto *frame = qobject_cast<QGroupBox *>(w))
            need = QSize(frame->minimumSizeHint().width(), 0);
        if (need.width() > w->width() || need.height() > w->height())
            return QStringLiteral("%1 needs %2x%3, has %4x%5")
                .arg(w->objectName())
                .arg(need.width())
                .arg(need.height())
                .arg(w->width())
                .arg(w->height());
        return QString();
    }

    // Values of every kind the file holds, some not in plain ASCII, set
    // through `form` (loaded) and saved by "Save Settings"; returns the
    // file.
    static QByteArray editAndSave(MainWindow &form, WindowRig &rig)
    {
        form.buildAllDayTabs();
        control<TimeBox>(form, "firstAlarmTimeBox", 0)->setTime(QTime(6, 45, 30));
        control<TimeBox>(form, "secondAlarmTimeBox", 2)->setTime(QTime(18, 5, 0));
        control<QCheckBox>(form, "firstAlarmOnBox", 4)->setChecked(true);
        control<QCheckBox>(form, "playWaveBox", 4)->setChecked(true);
        control<QLineEdit>(form, "waveFileEdit", 4)->setText(QStringLiteral("/home/zoë/Réveil 目覚まし.wav"));
        control<QLineEdit>(form, "runFileEdit", 6)->setText(QStringLiteral("/usr/bin/true"));
        control<VolumeSlider>(form, "alarmVolumeSlider")->setValue(40);
        control<QCheckBox>(form, "autoSaveBox")->setChecked(true);
        control<QPushButton>(form, "saveSettingsButton")->click();
        return readAll(settingsFile(rig));
    }

    static bool writeAll(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

QTEST_MAIN(TestMainWindowLanguages)
#include "test_main_window_languages.moc"
