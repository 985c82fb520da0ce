// SPDX-License-Identifier: GPL-3.0-or-later
// The "... " buttons and the link labels, wired to the pickers and the
// link opener.
#include "window_rig.h"

#include "ui/clickable_label.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

// Each test builds its own rig, so picker answers, the dialogs' start paths and the opened links
// start empty.
class TestForm1PickersLinks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useEnglishLocale(); }

    // An empty answer stands for a cancelled dialog. Both boxes start with the same old text, so a
    // cancel must leave that text in place.
    void pickers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer"); // empty: cancelled
        QTest::addColumn<QString>("expectedBox");
        QTest::newRow("wave chosen") << "pickWaveButton"
                                     << "/sounds/rooster.wav"
                                     << "/sounds/rooster.wav";
        QTest::newRow("wave cancelled") << "pickWaveButton"
                                        << ""
                                        << "/old/box text.wav";
        QTest::newRow("run chosen") << "pickRunFileButton"
                                    << "/usr/bin/true"
                                    << "/usr/bin/true";
        QTest::newRow("run cancelled") << "pickRunFileButton"
                                       << ""
                                       << "/old/box text.wav";
    }
    void pickers()
    {
        QFETCH(QString, button);
        QFETCH(QString, answer);
        QFETCH(QString, expectedBox);
        WindowRig rig;
        MainWindow &form = rig.build();
        // Day 5 (Saturday) makes sure the button and box of the same tab are wired together, not
        // Monday's.
        const int day = 5;
        QLineEdit *box = control<QLineEdit>(form, button == u"pickWaveButton" ? "waveFileEdit" : "runFileEdit", day);
        box->setText(QStringLiteral("/old/box text.wav"));
        const ScheduleModel before = rig.model;
        // The answer is queued before the click; std::nullopt is what the fake picker hands back
        // as a cancel.
        if (!answer.isEmpty())
            rig.picker.answers << answer;
        else
            rig.picker.answers << std::nullopt;

        control<QPushButton>(form, button, day)->click();

        QCOMPARE(box->text(), expectedBox);
        ScheduleModel expected = before;
        (button == u"pickWaveButton" ? expected.week[day].waveFile : expected.week[day].runFilePath) = expectedBox;
        QCOMPARE(rig.model, expected); // the check boxes stay as they were
        // Exactly one dialog opens per click, with a wave filter or an "All Files" filter
        // depending on the button.
        QCOMPARE(rig.picker.filters.size(), 1);
        QVERIFY(rig.picker.filters[0].contains(button == u"pickWaveButton" ? u"*.wav" : u"All Files"));
        // Picking a file does not write the settings file.
        QVERIFY(!rig.settings.settingsFileExists()); // nothing is saved
    }

    // One dialog per day, shared by its two buttons: the run picker opens on
    // the wave just chosen; another day's dialog starts empty.
    void dialogsPerDay()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        // The answers are consumed in click order: a wave for Monday, then cancels for both run
        // pickers.
        rig.picker.answers = {QStringLiteral("/sounds/a.wav"), std::nullopt, std::nullopt};
        control<QPushButton>(form, "pickWaveButton", 0)->click();
        control<QPushButton>(form, "pickRunFileButton", 0)->click();
        control<QPushButton>(form, "pickRunFileButton", 1)->click();
        // Monday's run picker opens where Monday's wave was just chosen, while Tuesday's own
        // dialog has no start path yet.
        QCOMPARE(rig.picker.starts, QStringList({QString(), QStringLiteral("/sounds/a.wav"), QString()}));
        QCOMPARE(control<QLineEdit>(form, "waveFileEdit", 0)->text(), QStringLiteral("/sounds/a.wav"));
        // The cancel left Monday's run box empty even though its dialog began at the wave file.
        QCOMPARE(control<QLineEdit>(form, "runFileEdit", 0)->text(), QString());
        QCOMPARE(control<QLineEdit>(form, "runFileEdit", 1)->text(), QString());
    }

    void links_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("url");
        // The expected URL is compared in fully encoded form.
        const QString mail = QStringLiteral("mailto:alarms@example.org?subject=Morrowtone");
        const QString web = QStringLiteral("https://morrowtone.example.org/");
        // The space in the item name must come out encoded as %20.
        const QString donate
            = QStringLiteral("https://donate.example.org/?business=alarms@example.org&item_name=Morrowtone%20Donation");
        // Days 0 and 6, the first and last tabs, each have their own label instances.
        for (int d : {0, 6}) {
            QTest::addRow("mail, day %d", d) << "mailAddressLink" << d << mail;
            QTest::addRow("web page, day %d", d) << "webPageLink" << d << web;
            QTest::addRow("donation, day %d", d) << "donateLink" << d << donate;
        }
    }
    void links()
    {
        QFETCH(QString, label);
        QFETCH(int, day);
        QFETCH(QString, url);
        WindowRig rig;
        MainWindow &form = rig.build();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The label's tab is made current so that the click lands on a shown widget.
        control<QTabWidget>(form, "dayTabs")->setCurrentIndex(day);
        auto *l = control<ClickableLabel>(form, label, day);
        // Clicks 3 pixels in from the left edge, halfway down, which is inside the label.
        QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(3, l->height() / 2));
        QCOMPARE(rig.links.opened.size(), 1);
        QCOMPARE(rig.links.opened[0].toString(QUrl::FullyEncoded), url);
    }
};

QTEST_MAIN(TestForm1PickersLinks)
#include "test_main_window_pickers_links.moc"
