// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace morrowtone {

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("morrowtone::CommandLine", "Morrowtone, a weekly alarm clock."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("morrowtone::CommandLine", "Show this help and exit."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("morrowtone::CommandLine", "Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption hidden(
        QStringLiteral("hidden"),
        QCoreApplication::translate("morrowtone::CommandLine",
                                    "Start minimised to the tray (minimised, when there is no tray)."));
    const QCommandLineOption settings(
        QStringLiteral("settings"),
        QCoreApplication::translate("morrowtone::CommandLine",
                                    "Keep the settings in <file> instead of the usual place."),
        QStringLiteral("file"));
    const QCommandLineOption stopAlarm(
        QStringLiteral("stop-alarm"),
        QCoreApplication::translate(
            "morrowtone::CommandLine",
            "Stop the ringing alarm of the running copy (with none ringing, show its window)."));
    const QCommandLineOption snooze(
        QStringLiteral("snooze"),
        QCoreApplication::translate(
            "morrowtone::CommandLine",
            "Snooze the ringing alarm of the running copy for 10 minutes (with none ringing, show its window)."));
    parser.addOption(hidden);
    parser.addOption(settings);
    parser.addOption(stopAlarm);
    parser.addOption(snooze);

    CommandLine result;
    // Each failure returns a copy of `result` marked Fail, whose output is the error, a blank line
    // and the full usage, e.g. "morrowtone: Unexpected argument 'x'.\n\n<usage>".
    const auto fail = [&](const QString &error) {
        result.action = CommandLine::Action::Fail;
        result.output = QStringLiteral("morrowtone: %1\n\n%2").arg(error, parser.helpText());
        return result;
    };

    // parse() fails on an unknown option or on --settings with no value after it.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // Help is tested before version and before every check below, so "--help --hidden --snooze" or
    // "--help extra" still prints the help and succeeds.
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::ShowHelp;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::ShowVersion;
        result.output = QStringLiteral("Morrowtone %1\n").arg(QStringLiteral(MORROWTONE_VERSION));
        return result;
    }
    // Only the first stray argument is named: "morrowtone a b" reports 'a'.
    if (!parser.positionalArguments().isEmpty())
        return fail(QCoreApplication::translate("morrowtone::CommandLine", "Unexpected argument '%1'.")
                        .arg(parser.positionalArguments().constFirst()));
    // values() holds one entry per occurrence, so "--settings a --settings b" gives two entries
    // and "--settings=" gives one empty entry.
    const QStringList settingsValues = parser.values(settings);
    if (settingsValues.size() > 1)
        return fail(QCoreApplication::translate("morrowtone::CommandLine", "--settings given more than once."));
    // Rejecting an empty value keeps an empty settingsFile meaning "not given".
    if (settingsValues.size() == 1 && settingsValues.constFirst().isEmpty())
        return fail(QCoreApplication::translate("morrowtone::CommandLine", "--settings needs a file name."));
    // One of --hidden (which asks nothing of a running copy), --stop-alarm
    // and --snooze at most.
    QStringList exclusive;
    // The fixed order sets which two names the message shows: with all three options given it
    // reads "--hidden and --stop-alarm cannot be given together."
    for (const QCommandLineOption *option : {&hidden, &stopAlarm, &snooze}) {
        if (parser.isSet(*option))
            exclusive << QStringLiteral("--") + option->names().constFirst();
    }
    if (exclusive.size() > 1)
        return fail(QCoreApplication::translate("morrowtone::CommandLine", "%1 and %2 cannot be given together.")
                        .arg(exclusive[0], exclusive[1]));
    // value(0) yields an empty string when --settings was not given.
    result.settingsFile = settingsValues.value(0);
    result.hidden = parser.isSet(hidden);
    result.stopAlarm = parser.isSet(stopAlarm);
    result.snooze = parser.isSet(snooze);
    return result;
}

} // namespace morrowtone
