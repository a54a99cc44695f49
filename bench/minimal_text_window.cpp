// A second reference for the start-up benchmark: the minimal window with one
// caption and one input box in the main window's face, so the smallest
// window that shows text. Beside the bare window it shows what text costs
// before the first map and in memory (the font configuration, FreeType,
// HarfBuzz, the faces themselves), which any window with words pays.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStyleFactory>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QMainWindow window;
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    font.setBold(true);
    window.setFont(font);
    auto *caption = new QLabel(QStringLiteral("Frequenza"), &window);
    caption->setGeometry(8, 8, 89, 17);
    auto *box = new QLineEdit(&window);
    box->setGeometry(104, 8, 41, 19);
    window.resize(648, 565);
    window.show();
    return app.exec();
}
