// SPDX-License-Identifier: GPL-3.0-or-later
// Times the settings file: one LoadSettings + SaveSettings round trip (the
// save syncs to disk), and each half alone.
//
//   bench_settings [iterations] [folder]
//
// The folder defaults to a temporary one; pass a folder on the disk the
// program will live on to measure that disk.

#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace morrowtone;

namespace {

void report(const char *name, std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    const auto us = [](qint64 v) { return static_cast<double>(v) / 1000.0; };
    std::printf("%-22s median %9.1f us   min %9.1f us   max %9.1f us   (%zu runs)\n", name, us(ns[ns.size() / 2]),
                us(ns.front()), us(ns.back()), ns.size());
}

std::vector<qint64> timeRuns(int iterations, const std::function<void()> &run)
{
    run(); // warm up
    std::vector<qint64> ns;
    ns.reserve(static_cast<std::size_t>(iterations));
    QElapsedTimer timer;
    for (int i = 0; i < iterations; ++i) {
        timer.start();
        run();
        ns.push_back(timer.nsecsElapsed());
    }
    return ns;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int iterations = args.size() > 1 ? std::max(1, args[1].toInt()) : 500;
    QTemporaryDir temporary;
    const QString folder = args.size() > 2 ? args[2] : temporary.path();

    const SettingsStore store(QDir(folder).filePath("settings.txt"), QLocale(QLocale::English, QLocale::UnitedStates));
    store.WriteDefaultSettings();
    ScheduleModel model;
    store.LoadSettings(model);
    model.week[0].waveFile = QStringLiteral("/home/someone/Music/Alarm sounds/morning.wav");

    std::printf("settings file in %s\n", qPrintable(folder));
    report("load + save", timeRuns(iterations, [&] {
               store.LoadSettings(model);
               if (!store.SaveSettings(model))
                   std::fprintf(stderr, "save failed\n");
           }));
    report("load", timeRuns(iterations, [&] { store.LoadSettings(model); }));
    report("save", timeRuns(iterations, [&] { store.SaveSettings(model); }));
    return 0;
}
