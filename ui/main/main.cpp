#include "ui/common/datetime.h"
#include "ui/common/dialogs.h"
#include "ui/common/fonts.h"
#include "ui/common/style.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

int main(int argc, char **argv) {
    // The font configuration is read while the application connects to the
    // display; the window's first text needs it.
    quindra::FontConfigurationLoader fontConfiguration;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quindra"));
    QApplication::setStyle(new quindra::ProgramStyle);
    quindra::installItalianQtTexts();
    fontConfiguration.wait();
    quindra::StandardDialogs dialogs;
    quindra::MainWindow window(dialogs, quindra::systemClock());
    window.show();
    // `quindra FILE.dat` (a file opened from the file manager) loads that design.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1)
        QTimer::singleShot(0, &window,
                           [&window, path = QFileInfo(args[1]).absoluteFilePath()] { window.openDesignFile(path); });
    return app.exec();
}
