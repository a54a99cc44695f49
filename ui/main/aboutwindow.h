// The about window (Form5), "Informazioni su Prodotto": the title, the platform line, the
// version with the date of the day it is opened, the photograph and a short
// notice. It only shows; "OK" or the close box close and destroy it.
#pragma once

#include "ui/common/datetime.h"

#include <QDate>
#include <QWidget>

class QLabel;

namespace quindra {

class AboutWindow final : public QWidget {
    Q_OBJECT
public:
    AboutWindow(const Clock &clock, QWidget *parent);

protected:
    void changeEvent(QEvent *event) override; // a language change says the texts again

private Q_SLOTS:
    void okClicked();

private:
    void showTexts();

    QDate openedOn_;
    QLabel *versionLine_; // Label6
};

} // namespace quindra
