/*
 * Gives the folder windows their common look and creates the labels and buttons placed in them.
 * The window's size is converted from twips here, while labels and buttons use their rectangle as
 * it comes. The widgets returned belong to the parent passed in.
 */
#include "workdir/windows/windowparts.h"

#include "ui/common/fonts.h"
#include "ui/common/pictures.h"
#include "ui/common/twips.h"

#include <QLabel>
#include <QPushButton>

namespace quindra {

void setUpFolderWindow(QWidget *window, const char *name, const QString &caption, int heightTwips) {
    window->setObjectName(QString::fromLatin1(name));
    // Closing destroys the window, so it must be created with new, and a plain pointer to it must
    // not be used afterwards.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(caption);
    window->setWindowIcon(programIcon());
    window->setFont(legacyFont(FontFace::msSansSerif, 8.25, false));
    window->resize(twips(6930), twips(heightTwips));
}

QLabel *yellowLabel(QWidget *parent, const char *name, const QString &text, QRect place, bool heading) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    if (heading) {
        label->setAlignment(Qt::AlignCenter);
        label->setFont(legacyFont(FontFace::msSansSerif, 8.25, true));
        label->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(255, 255, 0); border: 1px solid black; }"));
    } else {
        label->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(255, 255, 0); border: none; }"));
    }
    return label;
}

QPushButton *commandButton(QWidget *parent, const char *name, const QString &text, QRect place) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    // Starts from the parent's font, so setUpFolderWindow() has to run before the buttons are
    // made.
    button->setFont(fittingFont(parent->font(), text, place.width(), 8));
    return button;
}

} // namespace quindra
