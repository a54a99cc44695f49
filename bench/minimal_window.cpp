// The floor of the start-up benchmark: a Qt Widgets window of the main
// window's size with nothing in it, built with the same flags.
#include <QApplication>
#include <QMainWindow>
#include <QStyleFactory>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QMainWindow window;
    window.resize(648, 565);
    window.show();
    return app.exec();
}
