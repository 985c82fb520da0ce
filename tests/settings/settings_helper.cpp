// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one settings operation in a process of its own, so that a test can
// run it as another user or kill it part-way:
//
//   settings_helper save FOLDER [FILE-SIZE-LIMIT]  save changedModel(); prints
//                                                  "ok" or the path and reason
//   settings_helper load FOLDER                    load into a fresh model and
//                                                  print its 73 values
//   settings_helper start FOLDER                   the start-up steps: the
//                                                  defaults written when no
//                                                  file counts, then load and
//                                                  print as load does
//   settings_helper save-many FOLDER [COUNT]       save two models in turn,
//                                                  COUNT times or until killed;
//                                                  prints how many saves failed

#include "settings/settings_store.h"
#include "settings_fixtures.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

using namespace morrowtone;
using namespace morrowtone::test;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const SettingsStore store(QDir(args[2]).filePath(QStringLiteral("settings.txt")),
                              QLocale(QLocale::English, QLocale::UnitedStates));

    if (args[1] == QLatin1String("save")) {
        if (args.size() > 3) {
            // As a full disk would: the write fails with EFBIG.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = args[3].toULongLong();
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const SaveResult result = store.SaveSettings(changedModel());
        if (result.ok)
            std::printf("ok\n");
        else
            std::printf("%s\n%s\n", qPrintable(result.path), qPrintable(result.reason));
        return result.ok ? 0 : 1;
    }
    if (args[1] == QLatin1String("load") || args[1] == QLatin1String("start")) {
        if (args[1] == QLatin1String("start") && !store.settingsFileExists())
            store.WriteDefaultSettings();
        ScheduleModel model;
        store.LoadSettings(model);
        std::printf("%s\n", qPrintable(dump(model).join(u'\n')));
        return 0;
    }
    if (args[1] == QLatin1String("save-many")) {
        const ScheduleModel models[] = {defaultsModel(), changedModel()};
        const long long count = args.size() > 3 ? args[3].toLongLong() : -1;
        std::printf("saving\n");
        std::fflush(stdout);
        long long failures = 0;
        for (long long i = 0; i != count; ++i)
            failures += store.SaveSettings(models[i % 2]) ? 0 : 1;
        std::printf("failed %lld\n", failures);
        return 0;
    }
    return 2;
}
