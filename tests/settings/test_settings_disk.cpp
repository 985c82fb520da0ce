// SPDX-License-Identifier: GPL-3.0-or-later
// settings.txt on disk: what counts as an existing file, what a save may
// replace, that a save which fails says why and leaves the old file exactly
// as it was, links, folders that take no new files, and the temporary files
// of saves cut short.

#include "settings/settings_store.h"
#include "settings_fixtures.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

const QLocale kUsEnglish(QLocale::English, QLocale::UnitedStates);
const QString kNotRegular = QStringLiteral("Not a regular file");

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct stat lstatOf(const QString &path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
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

// Puts one kind of thing at path; "other" is a second path in the same
// folder that links point to. Returns false when the system refuses.
bool makeFixture(const QString &kind, const QString &path, const QString &other)
{
    const QByteArray nativePath = QFile::encodeName(path);
    const QByteArray nativeOther = QFile::encodeName(other);
    const QString folder = QFileInfo(path).absolutePath();
    if (kind == "missing")
        return true;
    if (kind == "file")
        return writeAll(path, expectedDefaultFile());
    if (kind == "empty file")
        return writeAll(path, {});
    if (kind == "folder")
        return QDir(folder).mkpath(path + "/inside");
    if (kind == "fifo")
        return ::mkfifo(nativePath.constData(), 0600) == 0;
    if (kind == "character device") // a copy of /dev/null
        return ::mknod(nativePath.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (kind == "link loop")
        return QFile::link(path, other) && QFile::link(other, path);
    if (kind.startsWith("link to ")) {
        const QString target = kind.mid(8);
        return (target == "nothing" || makeFixture(target, other, {})) && QFile::link(other, path);
    }
    return false;
}

// The tests that must act as another user run the helper as nobody.
struct OtherUser {
    QTemporaryDir dir;
    QString helper;

    OtherUser()
    {
        // nobody must reach the folder and run the helper from it.
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        helper = dir.filePath("settings_helper");
        QFile::copy(QStringLiteral(MORROWTONE_SETTINGS_HELPER), helper);
        ::chmod(QFile::encodeName(helper).constData(), 0755);
    }

    // Runs the helper as nobody; returns its exit code and output.
    std::pair<int, QByteArray> run(const QStringList &args) const
    {
        QProcess p;
        p.start(QStringLiteral("setpriv"),
                QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", helper} + args);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
            return {-1, p.readAllStandardError()};
        return {p.exitCode(), p.readAllStandardOutput()};
    }
};

QByteArray savedBytes(const ScheduleModel &model)
{
    QTemporaryDir dir;
    const SettingsStore store(dir.filePath("settings.txt"), kUsEnglish);
    return store.SaveSettings(model) ? readAll(store.path()) : QByteArray();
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
        QTest::newRow("empty file") << "empty file" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link to a file") << "link to file" << true;
        QTest::newRow("link to a folder") << "link to folder" << false;
        QTest::newRow("dangling link") << "link to nothing" << false;
        QTest::newRow("fifo") << "fifo" << false;
        QTest::newRow("character device") << "character device" << false;
    }
    void exists()
    {
        QFETCH(QString, kind);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const SettingsStore store(dir.filePath("settings.txt"), kUsEnglish);
        if (!makeFixture(kind, store.path(), dir.filePath("other"))) {
            QVERIFY2(kind.contains("device"), "the fixture could not be made");
            QSKIP("this system does not let the test make a device node");
        }
        QCOMPARE(store.settingsFileExists(), exists);
    }

    // A file whose name starts with a dot is no less there: start-up finds
    // it, writes no defaults over it and reads what it holds.
    void dotNamedFileIsThere()
    {
        QTemporaryDir dir;
        const SettingsStore store(dir.filePath(".alarms.txt"), kUsEnglish);
        ScheduleModel saved;
        saved.options.alarmVolume = 40;
        QVERIFY(store.SaveSettings(saved));
        QVERIFY(store.settingsFileExists());
        store.WriteDefaultSettings();
        ScheduleModel loaded;
        store.LoadSettings(loaded);
        QCOMPARE(loaded.options.alarmVolume, 40);
    }

    void failedSaveSaysWhyAndKeepsWhatWasThere_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk full") << "file" << qt_error_string(EFBIG);
        QTest::newRow("settings.txt is a folder") << "folder" << qt_error_string(EISDIR);
        QTest::newRow("folder missing") << "no folder" << qt_error_string(ENOENT);
        QTest::newRow("fifo") << "fifo" << kNotRegular;
        QTest::newRow("link to a fifo") << "link to fifo" << kNotRegular;
        QTest::newRow("link to a character device") << "link to character device" << kNotRegular;
        QTest::newRow("link to a folder") << "link to folder" << qt_error_string(EISDIR);
        QTest::newRow("link loop") << "link loop" << qt_error_string(ELOOP);
    }
    void failedSaveSaysWhyAndKeepsWhatWasThere()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString folder = kind == "no folder" ? dir.filePath("gone") : dir.path();
        const SettingsStore store(QDir(folder).filePath("settings.txt"), kUsEnglish);
        const QString other = dir.filePath("other");
        if (!makeFixture(kind, store.path(), other) && kind != "no folder") {
            QVERIFY2(kind.contains("device"), "the fixture could not be made");
            QSKIP("this system does not let the test make a device node");
        }
        const QStringList before = entries(dir.path());
        const struct stat node = lstatOf(kind.startsWith("link to ") ? other : store.path());

        SaveResult result;
        {
            // The old file is 332 bytes and the new one 408.
            FileSizeLimit limit(kind == "file" ? 400 : RLIM_INFINITY);
            result = store.SaveSettings(changedModel());
        }
        QVERIFY(!result.ok);
        QCOMPARE(result.path, store.path());
        QCOMPARE(result.reason, reason);
        QCOMPARE(entries(dir.path()), before); // no temporary file left behind
        const struct stat after = lstatOf(kind.startsWith("link to ") ? other : store.path());
        QCOMPARE(after.st_mode, node.st_mode);
        QCOMPARE(after.st_ino, node.st_ino);
        QCOMPARE(after.st_rdev, node.st_rdev);
        if (kind == "file")
            QCOMPARE(readAll(store.path()), expectedDefaultFile());
        if (kind == "folder" || kind == "link to folder")
            QCOMPARE(entries(kind == "folder" ? store.path() : other), QStringList{"inside"});
    }

    void failedDefaultsLeaveNothing()
    {
        QTemporaryDir dir;
        const SettingsStore store(dir.filePath("settings.txt"), kUsEnglish);
        {
            FileSizeLimit limit(100);
            store.WriteDefaultSettings();
        }
        QVERIFY(!store.settingsFileExists());
        QCOMPARE(entries(dir.path()), QStringList{});

        const SettingsStore nowhere(dir.filePath("gone/settings.txt"), kUsEnglish);
        nowhere.WriteDefaultSettings();
        QCOMPARE(entries(dir.path()), QStringList{});
    }

    // A link is followed: its final target is replaced (or made), the link
    // stays, and an existing target keeps its permissions.
    void saveThroughLinks_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<bool>("twoLinks");
        QTest::newRow("link to a file") << true << false;
        QTest::newRow("link to a link to a file") << true << true;
        QTest::newRow("dangling link") << false << false;
    }
    void saveThroughLinks()
    {
        QFETCH(bool, targetExists);
        QFETCH(bool, twoLinks);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("real"));
        const QString target = dir.filePath("real/settings.txt");
        const SettingsStore store(dir.filePath("settings.txt"), kUsEnglish);
        if (targetExists) {
            QVERIFY(writeAll(target, QByteArray(5000, 'z')));
            QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0640), 0);
        }
        if (twoLinks)
            QVERIFY(QFile::link("real/settings.txt", dir.filePath("middle")) && QFile::link("middle", store.path()));
        else
            QVERIFY(QFile::link("real/settings.txt", store.path())); // relative, as users make them

        QVERIFY(store.SaveSettings(changedModel()));
        QVERIFY(QFileInfo(store.path()).isSymLink());
        QCOMPARE(readAll(target), savedBytes(changedModel()));
        if (targetExists)
            QCOMPARE(lstatOf(target).st_mode & 07777, 0640u);
        QCOMPARE(entries(dir.filePath("real")), QStringList{"settings.txt"});
        QCOMPARE(entries(dir.path()).size(), twoLinks ? 3 : 2);
    }

    // A dangling link counts as a missing file: the defaults are made at its
    // target when they can be, and in any case the model takes the defaults.
    void danglingLinkAtStartUp_data()
    {
        QTest::addColumn<bool>("targetFolderExists");
        QTest::newRow("target folder exists") << true;
        QTest::newRow("target folder missing") << false;
    }
    void danglingLinkAtStartUp()
    {
        QFETCH(bool, targetFolderExists);
        QTemporaryDir dir;
        if (targetFolderExists)
            QVERIFY(QDir(dir.path()).mkdir("real"));
        const SettingsStore store(dir.filePath("settings.txt"), kUsEnglish);
        QVERIFY(QFile::link(dir.filePath("real/settings.txt"), store.path()));

        QVERIFY(!store.settingsFileExists());
        store.WriteDefaultSettings();
        QCOMPARE(store.settingsFileExists(), targetFolderExists);
        QVERIFY(QFileInfo(store.path()).isSymLink());
        if (targetFolderExists)
            QCOMPARE(readAll(dir.filePath("real/settings.txt")), expectedDefaultFile());
        ScheduleModel loaded;
        store.LoadSettings(loaded);
        QCOMPARE(dump(loaded), dump(defaultsModel()));
    }

    // Temporary files that no save holds are removed, beside settings.txt and
    // beside a link's target; a held one and anything else stay.
    void staleTemporariesAreRemoved()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("real"));
        const SettingsStore store(dir.filePath("settings.txt"), kUsEnglish);
        QVERIFY(writeAll(dir.filePath("real/conf.txt"), expectedDefaultFile()));
        QVERIFY(QFile::link("real/conf.txt", store.path()));
        const QStringList stale = {"settings.txt.new-3k7x2", "settings.txt.new-0"};
        const QStringList kept = {"settings.txt.new-held", "settings.txt.new-", "settings.txt.new-ABC",
                                  "settings.txt.new-a.b",  "settings.txt.old",  "other.txt.new-3k7x2"};
        for (const QString &name : stale + kept)
            QVERIFY(writeAll(dir.filePath(name), "partial"));
        QVERIFY(QDir(dir.path()).mkdir("settings.txt.new-dir"));
        QVERIFY(QFile::link("real/conf.txt", dir.filePath("settings.txt.new-lnk")));
        QVERIFY(writeAll(dir.filePath("real/conf.txt.new-zz9"), "partial"));

        // A save in progress holds its temporary file locked.
        const int held = ::open(QFile::encodeName(dir.filePath("settings.txt.new-held")).constData(), O_RDONLY);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX), 0);
        store.removeStaleTemporaryFiles();
        ::close(held);

        QStringList expected
            = kept + QStringList{"real", "settings.txt", "settings.txt.new-dir", "settings.txt.new-lnk"};
        expected.sort();
        QCOMPARE(entries(dir.path()), expected);
        QCOMPARE(entries(dir.filePath("real")), QStringList{"conf.txt"});
        QCOMPARE(readAll(dir.filePath("real/conf.txt")), expectedDefaultFile());
    }

    // Saves killed at random points leave a whole file, old or new, and the
    // clean-up then removes every temporary file they left.
    void killedSavesLeaveNothingAfterCleanUp()
    {
        QTemporaryDir dir;
        const SettingsStore store(dir.filePath("settings.txt"), kUsEnglish);
        const QByteArray versions[] = {savedBytes(defaultsModel()), savedBytes(changedModel())};
        QVERIFY(writeAll(store.path(), versions[0]));
        QRandomGenerator random(20261213);
        for (int round = 0; round < 20; ++round) {
            QProcess saver;
            saver.start(QStringLiteral(MORROWTONE_SETTINGS_HELPER), {"save-many", dir.path()});
            QVERIFY(saver.waitForReadyRead(30000));
            QTest::qSleep(static_cast<int>(random.bounded(1, 25)));
            ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
            QVERIFY(saver.waitForFinished(30000));
            const QByteArray bytes = readAll(store.path());
            QVERIFY(bytes == versions[0] || bytes == versions[1]);
        }
        store.removeStaleTemporaryFiles();
        QCOMPARE(entries(dir.path()), QStringList{"settings.txt"});
    }

    // A clean-up while another process saves (a second copy of the program
    // starting) never takes a temporary file that a save is writing.
    void cleanUpSparesRunningSaves()
    {
        QTemporaryDir dir;
        const SettingsStore store(dir.filePath("settings.txt"), kUsEnglish);
        QProcess saver;
        saver.start(QStringLiteral(MORROWTONE_SETTINGS_HELPER), {"save-many", dir.path(), "400"});
        QVERIFY(saver.waitForReadyRead(30000));
        int cleanUps = 0;
        while (!saver.waitForFinished(0)) {
            store.removeStaleTemporaryFiles();
            ++cleanUps;
        }
        QCOMPARE(saver.readAllStandardOutput(), QByteArray("saving\nfailed 0\n"));
        QVERIFY(cleanUps > 0);
        QCOMPARE(entries(dir.path()), QStringList{"settings.txt"});
    }

    // No save writes an empty file: at start-up one takes the defaults like
    // a missing file, written in place when the folder takes no new files,
    // and loaded even when the file cannot be written.
    void emptyFileTakesTheDefaults_data()
    {
        QTest::addColumn<bool>("asNobody");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::newRow("folder writable") << false << 0644 << expectedDefaultFile();
        QTest::newRow("folder refuses: written in place") << true << 0666 << expectedDefaultFile();
        QTest::newRow("file read-only: stays empty") << true << 0644 << QByteArray();
    }
    void emptyFileTakesTheDefaults()
    {
        QFETCH(bool, asNobody);
        QFETCH(int, fileMode);
        QFETCH(QByteArray, fileAfter);
        if (asNobody && ::geteuid() != 0)
            QSKIP("acting as another user needs root");

        OtherUser nobody;
        const QString folder = nobody.dir.filePath("settings");
        QVERIFY(QDir().mkdir(folder));
        const QString file = folder + "/settings.txt";
        QVERIFY(writeAll(file, {}));
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), static_cast<mode_t>(fileMode)), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);

        const QByteArray defaults = dump(defaultsModel()).join(u'\n').toUtf8() + '\n';
        if (asNobody) {
            const auto [code, printed] = nobody.run({"start", folder});
            QCOMPARE(code, 0);
            QCOMPARE(printed, defaults);
        } else {
            const SettingsStore store(file, kUsEnglish);
            ScheduleModel model = changedModel();
            store.LoadSettings(model);
            QCOMPARE(dump(model).join(u'\n').toUtf8() + '\n', defaults);
            QVERIFY(!store.settingsFileExists());
            store.WriteDefaultSettings();
        }
        QCOMPARE(readAll(file), fileAfter);
        QCOMPARE(entries(folder), QStringList{"settings.txt"});
    }

    // Run as nobody, whom the folder or the file may refuse. A folder that
    // takes no new files still lets a writable settings.txt be saved, in
    // place; a file that cannot be read gives the defaults.
    void asAnotherUser_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode"); // 0: no file
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::addColumn<bool>("sameFile");

        const QByteArray old = expectedDefaultFile();
        const QByteArray changed = savedBytes(changedModel());
        const QByteArray defaults = dump(defaultsModel()).join(u'\n').toUtf8() + '\n';
        const QByteArray denied = qt_error_string(EACCES).toUtf8() + '\n';
        QTest::newRow("folder refuses, file writable: saved in place")
            << 0755 << 0666 << QStringList{"save"} << QByteArray("ok\n") << changed << true;
        QTest::newRow("folder writable: saved by replacing")
            << 0777 << 0644 << QStringList{"save"} << QByteArray("ok\n") << changed << false;
        QTest::newRow("folder and file refuse") << 0755 << 0644 << QStringList{"save"} << denied << old << true;
        QTest::newRow("folder refuses, disk full: old bytes put back")
            << 0755 << 0666 << QStringList{"save", "400"} << (qt_error_string(EFBIG).toUtf8() + '\n') << old << true;
        QTest::newRow("folder refuses, no file") << 0755 << 0 << QStringList{"save"} << denied << QByteArray() << true;
        QTest::newRow("unreadable file loads the defaults")
            << 0755 << 0600 << QStringList{"load"} << defaults << old << true;
        QTest::newRow("no file, folder refuses: defaults")
            << 0755 << 0 << QStringList{"load"} << defaults << QByteArray() << true;
    }
    void asAnotherUser()
    {
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, fileAfter);
        QFETCH(bool, sameFile);
        if (::geteuid() != 0)
            QSKIP("acting as another user needs root");

        OtherUser nobody;
        const QString folder = nobody.dir.filePath("settings");
        QVERIFY(QDir().mkdir(folder));
        const QString file = folder + "/settings.txt";
        if (fileMode) {
            QVERIFY(writeAll(file, expectedDefaultFile()));
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), static_cast<mode_t>(fileMode)), 0);
        }
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), static_cast<mode_t>(folderMode)), 0);
        const ino_t inode = lstatOf(file).st_ino;

        const auto [code, printed] = nobody.run(QStringList{args[0], folder} + args.mid(1));
        if (output.startsWith("ok") || args[0] == "load")
            QCOMPARE(printed, output);
        else
            QCOMPARE(printed, file.toUtf8() + '\n' + output); // the path, then the reason
        QCOMPARE(code, output.startsWith("ok") || args[0] == "load" ? 0 : 1);
        QCOMPARE(readAll(file), fileAfter);
        if (fileMode)
            QCOMPARE(lstatOf(file).st_ino == inode, sameFile);
        QCOMPARE(entries(folder), fileMode ? QStringList{"settings.txt"} : QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestSettingsDisk)
#include "test_settings_disk.moc"
