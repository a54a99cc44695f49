#include "ui/common/dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace quindra {

void StandardDialogs::message(QWidget *parent, const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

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

} // namespace quindra
