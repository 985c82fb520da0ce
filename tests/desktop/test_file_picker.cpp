// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/file_picker.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace morrowtone;

namespace {

// Stands in for the dialog: records what each opening was given and answers
// from a script (a path, or nothing for a cancel).
class ScriptedPicker final : public FilePicker {
public:
    struct Call {
        QString startPath;
        QString filter;
    };

    // Records each opening, then takes the next scripted answer. An empty queue or a null string
    // is a cancel; an empty but non-null string is returned as a path.
    std::optional<QString> getOpenFileName(QWidget *, const QString &startPath, const QString &filter) override
    {
        calls.push_back({startPath, filter});
        const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
        if (answer.isNull())
            return std::nullopt;
        return answer;
    }

    QStringList answers; // a null string answers with a cancel
    std::vector<Call> calls;
};

enum class Button { Wave, Run };

// Routes a data row's button to the matching picker, so rows can cover either button.
std::optional<QString> press(DayFilePickers &pickers, int day, Button button)
{
    return button == Button::Wave ? pickers.pickWaveFile(nullptr, day) : pickers.pickRunFile(nullptr, day);
}

} // namespace

// Lets Button be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Button)

class TestFilePicker : public QObject {
    Q_OBJECT

private slots:
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void dayDialogIsSharedByItsTwoButtons_data();
    void dayDialogIsSharedByItsTwoButtons();
    void daysAreSeparate();
    void outOfRangeDayOpensNothing();
    void dialogFiltersStartAndAnswer_data();
    void dialogFiltersStartAndAnswer();
};

void TestFilePicker::cancelChangesNothing_data()
{
    QTest::addColumn<Button>("button");
    QTest::addColumn<bool>("chosenBefore");
    QTest::newRow("wave, never chosen") << Button::Wave << false;
    QTest::newRow("run, never chosen") << Button::Run << false;
    QTest::newRow("wave, after a choice") << Button::Wave << true;
    // The earlier choice is made with the wave button, yet the run button must see it, because a
    // day's buttons share one choice.
    QTest::newRow("run, after a choice on the other button") << Button::Run << true;
}

void TestFilePicker::cancelChangesNothing()
{
    QFETCH(Button, button);
    QFETCH(bool, chosenBefore);

    ScriptedPicker picker;
    DayFilePickers pickers(picker);
    const QString earlier = QStringLiteral("/home/me/earlier.wav");
    if (chosenBefore) {
        picker.answers.push_back(earlier);
        QCOMPARE(pickers.pickWaveFile(nullptr, 3), earlier);
    }

    // A null string queues a cancel.
    picker.answers.push_back(QString());
    // Nothing comes back, so the box keeps what the user typed in it.
    QCOMPARE(press(pickers, 3, button), std::nullopt);
    QCOMPARE(pickers.lastChosen(3), chosenBefore ? earlier : QString());

    // And the next opening still starts where the last choice left it.
    press(pickers, 3, button);
    QCOMPARE(picker.calls.back().startPath, chosenBefore ? earlier : QString());
}

void TestFilePicker::dayDialogIsSharedByItsTwoButtons_data()
{
    QTest::addColumn<Button>("first");
    QTest::addColumn<Button>("second");
    QTest::newRow("wave then run") << Button::Wave << Button::Run;
    QTest::newRow("run then wave") << Button::Run << Button::Wave;
    QTest::newRow("wave then wave") << Button::Wave << Button::Wave;
}

void TestFilePicker::dayDialogIsSharedByItsTwoButtons()
{
    QFETCH(Button, first);
    QFETCH(Button, second);

    ScriptedPicker picker;
    DayFilePickers pickers(picker);
    const QString one = QStringLiteral("/music/one.wav");
    const QString two = QStringLiteral("/opt/my tools/two; three.sh");
    picker.answers = {one, two};

    QCOMPARE(press(pickers, 0, first), one);
    QCOMPARE(press(pickers, 0, second), two);
    press(pickers, 0, first); // scripted cancel

    // Start paths chain "", one, two: each opening starts at the day's last choice, whichever
    // button made it. The third opening, a cancel, changes nothing.
    QCOMPARE(picker.calls.size(), size_t(3));
    QCOMPARE(picker.calls[0].startPath, QString());
    QCOMPARE(picker.calls[1].startPath, one);
    QCOMPARE(picker.calls[2].startPath, two);
    const auto filterOf = [](Button b) {
        // The wave button passes the wave filter and the run button passes the all-files filter,
        // as the call records show.
        return b == Button::Wave ? QStringLiteral("*.wav (*.wav)") : QStringLiteral("All Files (*)");
    };
    QCOMPARE(picker.calls[0].filter, filterOf(first));
    QCOMPARE(picker.calls[1].filter, filterOf(second));
    QCOMPARE(pickers.lastChosen(0), two);
}

void TestFilePicker::daysAreSeparate()
{
    ScriptedPicker picker;
    DayFilePickers pickers(picker);
    for (int day = 0; day < 7; ++day)
        picker.answers.push_back(QStringLiteral("/alarms/day%1.wav").arg(day));
    for (int day = 0; day < 7; ++day)
        pickers.pickWaveFile(nullptr, day);

    for (int day = 0; day < 7; ++day) {
        // calls[day] is that day's first opening, so an empty start proves the earlier days'
        // choices did not carry over.
        QCOMPARE(picker.calls[size_t(day)].startPath, QString()); // no other day's choice leaks in
        QCOMPARE(pickers.lastChosen(day), QStringLiteral("/alarms/day%1.wav").arg(day));
        // No answers remain, so this is a cancel. It still opens at that day's wave choice.
        pickers.pickRunFile(nullptr, day);
        QCOMPARE(picker.calls.back().startPath, QStringLiteral("/alarms/day%1.wav").arg(day));
    }
}

void TestFilePicker::outOfRangeDayOpensNothing()
{
    ScriptedPicker picker;
    DayFilePickers pickers(picker);
    picker.answers = {QStringLiteral("/x.wav"), QStringLiteral("/y.wav")};
    // Days outside 0 to 6 return nothing without opening a dialog, although answers are queued.
    QCOMPARE(pickers.pickWaveFile(nullptr, -1), std::nullopt);
    QCOMPARE(pickers.pickRunFile(nullptr, 7), std::nullopt);
    QVERIFY(picker.calls.empty());
    QCOMPARE(pickers.lastChosen(7), QString());
}

// The real dialog, driven from a timer while it runs modally.
void TestFilePicker::dialogFiltersStartAndAnswer_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<bool>("accept");
    // The wave filter must list LOUD.WAV and morning.wav, but not song.wav.bak. The folder sub
    // stays listed under both filters.
    QTest::newRow("wave files, chosen") << DayFilePickers::kWaveFilter << QStringList{"LOUD.WAV", "morning.wav", "sub"}
                                        << true;
    QTest::newRow("all files, cancelled")
        << DayFilePickers::kAnyFilter
        << QStringList{"LOUD.WAV", "morning.wav", "notes.txt", "song.wav.bak", "sub", "wake up"} << false;
}

void TestFilePicker::dialogFiltersStartAndAnswer()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);
    QFETCH(bool, accept);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Opening for writing creates each file empty, which is all the listing needs.
    for (const char *name : {"morning.wav", "LOUD.WAV", "notes.txt", "song.wav.bak", "wake up"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString start = dir.filePath(QStringLiteral("morning.wav"));
    const QString choice = dir.filePath(QStringLiteral("LOUD.WAV"));

    QString seenFilter;
    QString seenFolder;
    QStringList seenSelection;
    QStringList seenNames;
    bool handled = false;
    QTimer driver;
    driver.setInterval(20);
    // The timer fires inside the dialog's modal loop, since getOpenFileName blocks this thread.
    // handled makes it act on the first dialog only.
    connect(&driver, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || handled)
            return;
        handled = true;
        seenFilter = dialog->selectedNameFilter();
        seenFolder = dialog->directory().absolutePath();
        seenSelection = dialog->selectedFiles();
        auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
        const auto names = [&] {
            QStringList result;
            // Without the list view, the names stay empty and the comparison with listed fails.
            for (int row = 0; view && row < view->model()->rowCount(view->rootIndex()); ++row)
                result << view->model()->index(row, 0, view->rootIndex()).data().toString();
            result.sort();
            return result;
        };
        (void)QTest::qWaitFor([&] { return names() == listed; }, 5000);
        seenNames = names();
        if (accept) {
            // As a user would: type the name into the file name field.
            auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (nameEdit)
                nameEdit->setText(QFileInfo(choice).fileName());
            // Virtual dispatch reaches QFileDialog's own accept, which takes the typed name and
            // checks it before closing.
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog's checks run
        } else {
            dialog->reject();
        }
    });
    driver.start();

    DialogFilePicker picker;
    // Blocks until the timer's handler accepts or rejects the dialog.
    const std::optional<QString> result = picker.getOpenFileName(nullptr, start, filter);
    driver.stop();

    QVERIFY(handled);
    QCOMPARE(seenFilter, filter);
    QCOMPARE(seenFolder, QDir(dir.path()).absolutePath());
    // The start path opens the dialog in its folder with that file preselected.
    QCOMPARE(seenSelection, QStringList{start});
    QCOMPARE(seenNames, listed);
    QCOMPARE(result, accept ? std::optional<QString>(choice) : std::nullopt);
}

// A full QApplication is needed here, unlike the other tests, because the real dialog is a widget.
QTEST_MAIN(TestFilePicker)
#include "test_file_picker.moc"
