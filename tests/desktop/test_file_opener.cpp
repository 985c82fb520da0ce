// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/file_opener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace morrowtone;

namespace {

// A script that records how it was started: its argument count and its
// working folder, in "ran" beside itself.
const QByteArray kRecordingScript = "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$(pwd -P)\" > ran\n";

bool writeFile(const QString &path, const QByteArray &content, QFile::Permissions extra = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | extra);
}

// The folder's name holds blanks, quotes and a semicolon as well, so that
// neither the path nor the working folder survives a trip through a shell.
QString trickyTemplate() { return QDir::tempPath() + QStringLiteral("/morrowtone 'opener'; \"test\" XXXXXX"); }

} // namespace

class TestFileOpener : public QObject {
    Q_OBJECT

private slots:
    void executableStartsDirectlyWithoutShell_data();
    void executableStartsDirectlyWithoutShell();
    void relativePathIsTakenFromCurrentFolder();
    void otherFilesGoToTheDesktop_data();
    void otherFilesGoToTheDesktop();
    void emptyOrMissingPathFailsQuietly_data();
    void emptyOrMissingPathFailsQuietly();
};

void TestFileOpener::executableStartsDirectlyWithoutShell_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("blanks, quote, semicolon") << QStringLiteral("my alarm's; script.sh");
    QTest::newRow("command after semicolon") << QStringLiteral("a; touch injected");
    QTest::newRow("command substitution") << QStringLiteral("$(touch injected).sh");
    QTest::newRow("backticks and ampersand") << QStringLiteral("`touch injected` & \"x\".sh");
    QTest::newRow("leading blank, kept") << QStringLiteral(" wake.sh");
}

void TestFileOpener::executableStartsDirectlyWithoutShell()
{
    QFETCH(QString, name);
    QTemporaryDir dir(trickyTemplate());
    QVERIFY(dir.isValid());
    const QString script = dir.filePath(name);
    QVERIFY(writeFile(script, kRecordingScript, QFile::ExeOwner));
    // The test runs inside the folder too, so a shell would create "injected"
    // here whichever folder it started in.
    const QString previousCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const auto restoreCurrent = qScopeGuard([&] { QDir::setCurrent(previousCurrent); });

    int desktopCalls = 0;
    DesktopFileOpener opener([&](const QUrl &) {
        ++desktopCalls;
        return true;
    });
    QVERIFY(opener.open(script));

    const QString ran = dir.filePath(QStringLiteral("ran"));
    const auto readRecord = [&] {
        QFile record(ran);
        return record.open(QIODevice::ReadOnly) ? record.readAll() : QByteArray();
    };
    QTRY_COMPARE(readRecord().count('\n'), 2);
    const QStringList lines = QString::fromUtf8(readRecord()).split(u'\n');
    QCOMPARE(lines.value(0), QStringLiteral("0"));              // no arguments
    QCOMPARE(lines.value(1), QDir(dir.path()).canonicalPath()); // started in its own folder
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("injected"))));
    QCOMPARE(desktopCalls, 0);
}

void TestFileOpener::relativePathIsTakenFromCurrentFolder()
{
    // "true" is also a program on PATH; the relative path must still mean the
    // file in the current folder.
    QTemporaryDir dir(trickyTemplate());
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(QStringLiteral("true")), kRecordingScript, QFile::ExeOwner));
    const QString previousCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const auto restoreCurrent = qScopeGuard([&] { QDir::setCurrent(previousCurrent); });

    DesktopFileOpener opener([](const QUrl &) { return false; });
    QVERIFY(opener.open(QStringLiteral("true")));
    QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("ran"))));
}

void TestFileOpener::otherFilesGoToTheDesktop_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("folder");
    QTest::newRow("document") << QStringLiteral("notes; rm -rf x.txt") << QByteArray("wake up\n") << false << false;
    QTest::newRow("script without execute bit") << QStringLiteral("script.sh") << kRecordingScript << false << false;
    // A document with its execute bit set, as every file on a FAT stick has:
    // the system cannot run it, so the desktop opens it.
    QTest::newRow("executable bit on a document")
        << QStringLiteral("song #1?.txt") << QByteArray("not a program\n") << true << false;
    QTest::newRow("folder") << QStringLiteral("alarm sounds") << QByteArray() << false << true;
}

void TestFileOpener::otherFilesGoToTheDesktop()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(bool, folder);

    QTemporaryDir dir(trickyTemplate());
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    if (folder)
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(writeFile(path, content, executable ? QFile::ExeOwner : QFile::Permissions()));

    QList<QUrl> handed;
    for (const bool desktopResult : {true, false}) {
        DesktopFileOpener opener([&](const QUrl &url) {
            handed << url;
            return desktopResult;
        });
        QCOMPARE(opener.open(path), desktopResult);
    }
    QCOMPARE(handed, (QList<QUrl>{QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
    QCOMPARE(handed.front().toLocalFile(), path);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ran"))));
}

void TestFileOpener::emptyOrMissingPathFailsQuietly_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("missing") << QStringLiteral("/nonexistent/morrowtone/wake.sh");
    QTest::newRow("missing relative") << QStringLiteral("no such file here.sh");
    QTest::newRow("blank") << QStringLiteral(" ");
}

void TestFileOpener::emptyOrMissingPathFailsQuietly()
{
    QFETCH(QString, path);
    int desktopCalls = 0;
    DesktopFileOpener opener([&](const QUrl &) {
        ++desktopCalls;
        return true;
    });
    QVERIFY(!opener.open(path));
    QCOMPARE(desktopCalls, 0);

    // The real desktop opener behaves the same and launches nothing.
    DesktopFileOpener real;
    QVERIFY(!real.open(path));
}

QTEST_GUILESS_MAIN(TestFileOpener)
#include "test_file_opener.moc"
