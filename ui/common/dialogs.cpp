/*
 * Puts the program's questions to the user through Qt's modal dialogs, each call returning only
 * when its dialog has closed. Cancelling comes back as a plain value (empty text, -1 or false)
 * that callers test for. chooseSavePath() works on the UserDialogs interface rather than on these
 * boxes, so scripted answers pass through the same handling of folder and extension.
 */
#include "ui/common/dialogs.h"

#include "workdir/configfile.h"
#include "workdir/language.h"

#include <QDir>

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace quindra {

bool installItalianQtTexts() { return !useLanguage(Language::italian); }

void StandardDialogs::message(QWidget *parent, const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

// OK on an empty field and Cancel both give the empty text, so a caller cannot tell them apart.
QString StandardDialogs::input(QWidget *parent, const QString &prompt) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(applicationTitle);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

QString StandardDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                                      const QString &filter) {
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

QString StandardDialogs::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                      const QString &filter) {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString StandardDialogs::folder(QWidget *parent, const QString &caption, const QString &suggested) {
    return QFileDialog::getExistingDirectory(parent, caption, suggested);
}

int StandardDialogs::choose(QWidget *parent, const QString &caption, const QStringList &items, int current) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(applicationTitle);
    dialog.setLabelText(caption);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    // An index outside the list, such as -1, leaves the box on its own first choice.
    if (current >= 0 && current < items.size())
        dialog.setTextValue(items[current]);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // The index is found again from the text, so entries should differ: with "A", "B", "A",
    // choosing the last gives 0.
    return static_cast<int>(items.indexOf(dialog.textValue()));
}

bool StandardDialogs::choosePrinter(QWidget *parent, QPrinter &printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(applicationTitle);
    return dialog.exec() == QDialog::Accepted;
}

bool StandardDialogs::confirm(QWidget *parent, const QString &question) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle, question, QMessageBox::Yes | QMessageBox::No, parent);
    // Enter pressed at once answers No.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString chooseSavePath(UserDialogs &dialogs, QWidget *parent, const QString &caption, const QString &folder,
                       const QString &fileName, const QString &filter) {
    // Runs from the last dot: "plan.v2.txt" gives ".txt". `fileName` must therefore hold a dot.
    const QString extension = fileName.mid(fileName.lastIndexOf(QLatin1Char('.')));
    QString path = dialogs.saveFileName(parent, caption, QDir(workingFolderOrHome(folder)).filePath(fileName), filter);
    // An empty path stays empty, or Cancel would turn into a file name. With ".txt" wanted, "plan"
    // becomes "plan.txt", "PLAN.TXT" stays, and "plan.dat" becomes "plan.dat.txt".
    if (!path.isEmpty() && !path.endsWith(extension, Qt::CaseInsensitive))
        path += extension;
    return path;
}

} // namespace quindra
