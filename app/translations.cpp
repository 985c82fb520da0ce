// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace morrowtone {

namespace {

// The file name parts to try for one UI language ("pt-BR": "pt_BR", then
// "pt"; "zh-Hans-CN": "zh_CN", then "zh").
QStringList candidates(const QString &uiLanguage)
{
    QString tag = uiLanguage;
    tag.replace(u'-', u'_');
    QStringList names{tag, QLocale(uiLanguage).name(), tag.section(u'_', 0, 0)};
    names.removeDuplicates();
    return names;
}

} // namespace

Translations::Translations(QStringList folders, QString qtFolder)
    : folders_(std::move(folders)), qtFolder_(std::move(qtFolder))
{}

QString Translations::install(const QLocale &locale)
{
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
    for (const QString &uiLanguage : locale.uiLanguages()) {
        const QLocale::Language language = QLocale(uiLanguage).language();
        if (language == QLocale::English || language == QLocale::C)
            return QString();
        for (const QString &name : candidates(uiLanguage)) {
            for (const QString &folder : folders_) {
                if (!own_.load(QStringLiteral("morrowtone_") + name, folder))
                    continue;
                QCoreApplication::installTranslator(&own_);
                // load() falls back from "de_Latn_DE" to "de": the file found.
                const QString found = QFileInfo(own_.filePath()).completeBaseName().mid(11);
                if (qt_.load(QStringLiteral("qtbase_") + found, qtFolder_))
                    QCoreApplication::installTranslator(&qt_);
                return found;
            }
        }
    }
    return QString();
}

QStringList Translations::languagesIn(const QString &folder)
{
    QStringList languages;
    const QString prefix = QStringLiteral("morrowtone_");
    for (const QString &file : QDir(folder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(prefix.size()).chopped(3);
    return languages;
}

QStringList translationFolders(const QString &executableFolder)
{
    const QString installed = QDir(executableFolder).filePath(QStringLiteral("../share/morrowtone/translations"));
    QStringList folders;
    if (QDir(installed).exists())
        folders << QDir::cleanPath(installed);
    folders << QStringLiteral(":/i18n");
    return folders;
}

} // namespace morrowtone
