// Opens the main window and enters the first worked example as a user would
// (WR90 from the catalogue, 10 GHz, 16 slots, "Esegui Calcolo "), then
// prints "ready" and stays open until it is killed: scripts/screenshot.sh
// photographs the screen meanwhile.
#include "ui/common/datetime.h"
#include "ui/common/dialogs.h"
#include "ui/main/mainwindow.h"
#include "ui/main/selector.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    quindra::StandardDialogs dialogs;
    quindra::MainWindow window(dialogs, quindra::systemClock());
    window.move(0, 0);
    window.show();
    QTimer::singleShot(500, &window, [&window] {
        auto *guide = window.findChild<quindra::Selector *>(QStringLiteral("Combo1"));
        guide->setCurrentIndex(8);
        Q_EMIT guide->activated(8);
        QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("Text1")), QStringLiteral("10"));
        auto *slots = window.findChild<quindra::Selector *>(QStringLiteral("Combo2"));
        slots->setCurrentIndex(7);
        Q_EMIT slots->activated(7);
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        QTimer::singleShot(500, [] {
            std::puts("ready");
            std::fflush(stdout);
        });
    });
    return app.exec();
}
