// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace morrowtone {

// The program's texts in the user's language, and Qt's own (its standard
// buttons and dialogs) in the same one. English is the texts' own language:
// it needs no translation, and a user who lists it ahead of another
// language gets it.
class Translations {
public:
    // The program's translations "morrowtone_<language>.qm" are looked for
    // in `folders`, in order; Qt's "qtbase_<language>.qm" in `qtFolder`.
    Translations(QStringList folders, QString qtFolder);

    // Installs into the running application the translation for the first
    // of `locale`'s UI languages that has one (none for English). Returns
    // the language's file name part ("de", "pt_BR"), empty for none.
    QString install(const QLocale &locale);

    // The languages shipped in `folder`: the name parts of its
    // "morrowtone_<language>.qm" files.
    static QStringList languagesIn(const QString &folder);

private:
    QStringList folders_;
    QString qtFolder_;
    QTranslator own_;
    QTranslator qt_;
};

// Where the program's translations are: the installed folder beside the
// executable's (../share/morrowtone/translations), else those built into
// the program.
QStringList translationFolders(const QString &executableFolder);

} // namespace morrowtone
