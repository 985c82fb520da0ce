// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTranslator;

namespace morrowtone::test {

// One finished message of a translation file (.ts).
struct TsMessage {
    QString context;
    QString source;
    QString comment;
    bool plural = false;
    QStringList forms; // the translation; one form per plural form if plural
};

struct TsFile {
    QString language; // "fr", "pt_BR"
    QList<TsMessage> messages;
};

// Reads a .ts file's finished messages (not the unfinished, vanished or
// obsolete ones). Empty language and a reason in `error` when the file is
// not one.
TsFile readTsFile(const QString &path, QString *error);

// What a native reader would trip over in each message, one line each
// ("morrowtone::MainWindow "Track To Play": trailing space the source
// lacks"):
// - whitespace at either end that the source does not have there, no-break
//   spaces included;
// - a placeholder (%1 ... %99, %n; %L1 counts as %1) written a different
//   number of times than in the source;
// - a different number of accelerators (& before a letter; && is a plain &);
// - a source ending with a colon whose translation does not end with the
//   language's own (labelColon), and a colon at the end the source lacks;
// - a plural message in which the form for one also serves a larger count
//   (by the plural rules `compiled`, the file as lrelease built it, follows)
//   while a form does not show the count (%n).
QStringList messageFaults(const TsFile &file, const QTranslator &compiled);

// How `language` ends a label that ends with a colon in English: a no-break
// space and the colon in French, the full-width colon in Chinese, the
// colon alone elsewhere.
QString labelColon(const QString &language);

} // namespace morrowtone::test
