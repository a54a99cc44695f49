// The about window (Form5), "Informazioni su Prodotto": the title, the platform line, the
// version with the date of the day it is opened, the photograph and a short
// notice. It only shows; "OK" or the close box close and destroy it.
#pragma once

#include "ui/common/datetime.h"

#include <QWidget>

namespace quindra {

class AboutWindow final : public QWidget {
    Q_OBJECT
public:
    AboutWindow(const Clock &clock, QWidget *parent);

private Q_SLOTS:
    void okClicked();
};

} // namespace quindra
