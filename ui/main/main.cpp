#include "ui/common/datetime.h"
#include "ui/common/dialogs.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quindra"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    quindra::installItalianQtTexts();
    quindra::StandardDialogs dialogs;
    quindra::MainWindow window(dialogs, quindra::systemClock());
    window.show();
    return app.exec();
}
