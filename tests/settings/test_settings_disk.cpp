// SPDX-License-Identifier: GPL-3.0-or-later
// settings.txt on disk: what counts as an existing file, and that a save
// which fails leaves the old file exactly as it was.

#include "settings/settings_store.h"
#include "settings_fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

const QLocale kUsEnglish(QLocale::English, QLocale::UnitedStates);

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Caps the size of any file this process writes, as a full disk would; the
// write then fails with EFBIG instead of raising SIGXFSZ. Root is bound too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

ScheduleModel changedModel()
{
    ScheduleModel m = defaultsModel();
    m.options.alarmVolume = 40;
    m.week[2].waveFile = QStringLiteral("/home/me/wake up.wav");
    return m;
}

} // namespace

class TestSettingsDisk : public QObject {
    Q_OBJECT

private slots:
    void exists_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("ordinary file") << "file" << true;
        QTest::newRow("empty file") << "empty" << true;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link to a file") << "link to file" << true;
        QTest::newRow("link to a folder") << "link to folder" << false;
        QTest::newRow("dangling link") << "dangling link" << false;
        QTest::newRow("fifo") << "fifo" << false;
    }
    void exists()
    {
        QFETCH(QString, kind);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const SettingsStore store(dir.path(), kUsEnglish);
        const QString other = dir.filePath("other");
        if (kind == "file")
            QVERIFY(writeAll(store.path(), expectedDefaultFile()));
        else if (kind == "empty")
            QVERIFY(writeAll(store.path(), {}));
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("settings.txt"));
        else if (kind == "link to file")
            QVERIFY(writeAll(other, "x") && QFile::link(other, store.path()));
        else if (kind == "link to folder")
            QVERIFY(QDir(dir.path()).mkdir("other") && QFile::link(other, store.path()));
        else if (kind == "dangling link")
            QVERIFY(QFile::link(other, store.path()));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(store.path()).constData(), 0600), 0);
        QCOMPARE(store.settingsFileExists(), exists);
    }

    void failedSaveKeepsOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("disk full") << "full";
        QTest::newRow("settings.txt is a folder") << "folder";
        QTest::newRow("folder missing") << "no folder";
    }
    void failedSaveKeepsOldFile()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString folder = how == "no folder" ? dir.filePath("gone") : dir.path();
        const SettingsStore store(folder, kUsEnglish);
        if (how == "folder")
            QVERIFY(QDir(dir.path()).mkpath("settings.txt/inside"));
        else if (how == "full")
            QVERIFY(writeAll(store.path(), expectedDefaultFile()));
        const QStringList before = entries(dir.path());

        bool saved = true;
        {
            // The old file is 332 bytes and the new one 408.
            FileSizeLimit limit(how == "full" ? 400 : RLIM_INFINITY);
            saved = store.SaveSettings(changedModel()).ok;
        }
        QVERIFY(!saved);
        QCOMPARE(entries(dir.path()), before);  // no temporary file left behind
        if (how == "full")
            QCOMPARE(readAll(store.path()), expectedDefaultFile());
        if (how == "folder")
            QCOMPARE(entries(store.path()), QStringList{"inside"});
    }

    void failedDefaultsLeaveNothing()
    {
        QTemporaryDir dir;
        const SettingsStore store(dir.path(), kUsEnglish);
        {
            FileSizeLimit limit(100);
            store.WriteDefaultSettings();
        }
        QVERIFY(!store.settingsFileExists());
        QCOMPARE(entries(dir.path()), QStringList{});

        const SettingsStore nowhere(dir.filePath("gone"), kUsEnglish);
        nowhere.WriteDefaultSettings();
        QCOMPARE(entries(dir.path()), QStringList{});
    }

    void saveReplacesWholeAndKeepsLinkAndMode()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("real"));
        const QString target = dir.filePath("real/settings.txt");
        const SettingsStore store(dir.path(), kUsEnglish);
        QVERIFY(writeAll(target, QByteArray(5000, 'z')));
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0640), 0);
        QVERIFY(QFile::link(target, store.path()));

        QVERIFY(store.SaveSettings(changedModel()));
        QVERIFY(QFileInfo(store.path()).isSymLink());
        ScheduleModel loaded;
        store.LoadSettings(loaded);
        QCOMPARE(dump(loaded), dump(changedModel()));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, 0640u);
        QCOMPARE(entries(dir.filePath("real")), QStringList{"settings.txt"});
        QCOMPARE(entries(dir.path()), (QStringList{"real", "settings.txt"}));
    }
};

QTEST_GUILESS_MAIN(TestSettingsDisk)
#include "test_settings_disk.moc"
