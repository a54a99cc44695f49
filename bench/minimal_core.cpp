// The floor of a command-line run: a Qt Core program that prints one line.
#include <QString>

#include <cstdio>

int main() {
    const QString line = QStringLiteral("Lunghezza d'onda nel vuoto λ0\t30 mm");
    std::puts(line.toUtf8().constData());
    return 0;
}
