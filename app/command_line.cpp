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
    parser.addOption(hidden);
    parser.addOption(settings);

    CommandLine result;
    const auto fail = [&](const QString &error) {
        result.action = CommandLine::Action::Fail;
        result.output = QStringLiteral("morrowtone: %1\n\n%2").arg(error, parser.helpText());
        return result;
    };

    if (!parser.parse(arguments))
        return fail(parser.errorText());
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
    if (!parser.positionalArguments().isEmpty())
        return fail(QCoreApplication::translate("morrowtone::CommandLine", "Unexpected argument '%1'.")
                        .arg(parser.positionalArguments().constFirst()));
    const QStringList settingsValues = parser.values(settings);
    if (settingsValues.size() > 1)
        return fail(QCoreApplication::translate("morrowtone::CommandLine", "--settings given more than once."));
    if (settingsValues.size() == 1 && settingsValues.constFirst().isEmpty())
        return fail(QCoreApplication::translate("morrowtone::CommandLine", "--settings needs a file name."));
    result.settingsFile = settingsValues.value(0);
    result.hidden = parser.isSet(hidden);
    return result;
}

} // namespace morrowtone
