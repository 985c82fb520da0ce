// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as settings.txt. Loading them, saving, and
// loading again must give the same model, every value one its field can
// hold, and saving that model must give the same bytes as the first save.

#include "settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace morrowtone;

namespace {

// The folder is made once per process, because the variable is static, and every run writes to the
// same settings.txt inside it; with an empty template QTemporaryDir uses the system's default
// temporary location.
QString settingsFolder()
{
    // In memory where the system offers it: a save syncs to disk.
    static const QTemporaryDir dir(
        QFile::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm/morrowtone-fuzz-XXXXXX") : QString());
    return dir.path();
}

// The input's length picks the locale, so one input always meets the same locale and inputs of
// different lengths cover all ten; for example, 23 bytes gives 23 % 10 = 3, which is ko_KR.
const QLocale &localeFor(size_t size)
{
    static const QLocale locales[] = {
        QLocale(QStringLiteral("en_US")), QLocale(QStringLiteral("de_DE")),
        QLocale(QStringLiteral("ja_JP")), QLocale(QStringLiteral("ko_KR")),
        QLocale(QStringLiteral("ar_EG")), QLocale(QStringLiteral("fa_IR")),
        QLocale(QStringLiteral("hi_IN")), QLocale(QStringLiteral("th_TH")),
        QLocale(QStringLiteral("zh_CN")), QLocale::c(),
    };
    return locales[size % std::size(locales)];
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// abort() makes libFuzzer report the current input as a crash and keep it for replay.
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_settings_load: %s\n", what);
    std::abort();
}

// Checks each check box, the volume and both times against what its field accepts; a time must
// also have zero milliseconds, and the text fields may hold anything.
bool holdsValidValues(const ScheduleModel &m)
{
    if (!isValidCheckValue(m.options.fadeVolume) || !isValidCheckValue(m.options.autoSave)
        || !isValidVolume(m.options.alarmVolume))
        return false;
    for (const DaySchedule &day : m.week.days) {
        for (const QTime &t : {day.firstAlarmTime, day.secondAlarmTime}) {
            if (!t.isValid() || t.msec() != 0)
                return false;
        }
        for (const CheckValue v : {day.firstAlarmOn, day.secondAlarmOn, day.playWave, day.playCd, day.runFile}) {
            if (!isValidCheckValue(v))
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SettingsStore store(QDir(settingsFolder()).filePath(QStringLiteral("settings.txt")), localeFor(size));
    {
        QFile file(store.path());
        // Truncate matters here, since the file persists between runs and a shorter input must not
        // keep the tail of a longer one.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) != qint64(size))
            fail("cannot write the input file");
    }

    ScheduleModel first;
    store.LoadSettings(first);
    if (!holdsValidValues(first))
        fail("the load gave a value its field cannot hold");
    if (!store.SaveSettings(first))
        fail("the first save failed");
    // These bytes are the reference: the model comparison below checks that loading a save gives
    // the model back, and the byte comparison checks that saving is stable.
    const QByteArray saved = readFile(store.path());

    ScheduleModel second;
    store.LoadSettings(second);
    // The defaulted operator== compares every field, cdAvailable and fadeAvailable included.
    if (!(second == first))
        fail("loading the saved file gave another model");
    if (!store.SaveSettings(second))
        fail("the second save failed");
    if (readFile(store.path()) != saved)
        fail("saving the loaded file gave other bytes");
    return 0;
}
