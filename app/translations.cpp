// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace morrowtone {

namespace {

// Whether a UI language ("pt-BR", "zh-Hant-HK", "de") names a territory.
bool namesTerritory(const QString &uiLanguage)
{
    static const QRegularExpression territory(QStringLiteral("^([A-Za-z]{2}|[0-9]{3})$"));
    const QStringList parts = uiLanguage.split(QRegularExpression(QStringLiteral("[-_]")));
    return std::any_of(parts.begin() + 1, parts.end(),
                       [](const QString &part) { return territory.match(part).hasMatch(); });
}

// The file name parts to try for one UI language, in order: the language
// and territory it names ("de-AT": "de_AT"); for Chinese, the file of its
// script ("zh-HK", Traditional: "zh_TW"; "zh-SG", Simplified: "zh_CN");
// then the language alone ("de"). A language alone never takes the file of
// one of its territories: Portuguese other than Brazil's has no file yet.
QStringList candidates(const QString &uiLanguage)
{
    const QLocale locale(uiLanguage);
    const QString language = QLocale::languageToCode(locale.language());
    QStringList names;
    if (namesTerritory(uiLanguage))
        names << language + u'_' + QLocale::territoryToCode(locale.territory());
    if (locale.language() == QLocale::Chinese)
        names << (locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh_TW")
                                                                       : QStringLiteral("zh_CN"));
    names << language;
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
    // Qt follows each language the user lists with its likely forms ("pt"
    // with "pt-Latn-BR" and "pt-BR"). They name the same locale as the
    // language listed and are not tried again: "pt" alone is Portuguese of
    // no territory in particular, not Brazil's.
    QList<QLocale> tried;
    for (const QString &uiLanguage : locale.uiLanguages()) {
        const QLocale asLocale(uiLanguage);
        if (asLocale.language() == QLocale::English || asLocale.language() == QLocale::C)
            return QString();
        if (tried.contains(asLocale))
            continue;
        tried << asLocale;
        for (const QString &name : candidates(uiLanguage)) {
            for (const QString &folder : folders_) {
                const QString file
                    = QDir(folder).filePath(QStringLiteral("morrowtone_") + name + QStringLiteral(".qm"));
                if (!QFileInfo::exists(file) || !own_.load(file))
                    continue;
                QCoreApplication::installTranslator(&own_);
                if (qt_.load(QStringLiteral("qtbase_") + name, qtFolder_))
                    QCoreApplication::installTranslator(&qt_);
                return name;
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
