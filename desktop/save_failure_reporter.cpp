// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/save_failure_reporter.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

#include <cstdio>

namespace morrowtone {

QString saveFailureText(const QString &path, const QString &reason)
{
    // The translation context is the same in every string here, so translators find all three
    // texts under one class.
    return QCoreApplication::translate("morrowtone::SaveFailureReporter", "The settings could not be saved to %1: %2")
        .arg(path, reason);
}

namespace {

// A box of plain text: a path may hold anything.
QMessageBox *failureBox(QWidget *window, const QString &path, const QString &reason)
{
    // Parented to the window so the box is modal over it; callers own it through a unique_ptr, so
    // it is deleted on return rather than living on as the window's child.
    auto *box = new QMessageBox(window);
    box->setWindowTitle(QStringLiteral("Morrowtone"));
    box->setIcon(QMessageBox::Warning);
    box->setTextFormat(Qt::PlainText);
    box->setText(saveFailureText(path, reason));
    return box;
}

} // namespace

void MessageBoxSaveFailureReporter::saveFailed(QWidget *window, const QString &path, const QString &reason)
{
    std::unique_ptr<QMessageBox> box(failureBox(window, path, reason));
    box->setStandardButtons(QMessageBox::Ok);
    box->exec();
}

bool MessageBoxSaveFailureReporter::leaveAnyway(QWidget *window, const QString &path, const QString &reason)
{
    std::unique_ptr<QMessageBox> box(failureBox(window, path, reason));
    box->setInformativeText(
        QCoreApplication::translate("morrowtone::SaveFailureReporter", "Changes since the last save will be lost."));
    QPushButton *leave = box->addButton(QCoreApplication::translate("morrowtone::SaveFailureReporter", "Exit Anyway"),
                                        QMessageBox::DestructiveRole);
    QPushButton *stay = box->addButton(QMessageBox::Cancel);
    // Cancel is both the default and the escape button, so Enter or Esc keeps the program running.
    box->setDefaultButton(stay);
    box->setEscapeButton(stay);
    box->exec();
    // Only a click on "Exit Anyway" returns true; any other way out of the box counts as staying.
    return box->clickedButton() == leave;
}

void MessageBoxSaveFailureReporter::saveFailedUnattended(const QString &path, const QString &reason)
{
    // The text goes out through fwrite untouched, so a '%' in the path is never read as a format
    // directive. The flush sends it before the process ends.
    const QByteArray line = QStringLiteral("morrowtone: %1\n").arg(saveFailureText(path, reason)).toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace morrowtone
