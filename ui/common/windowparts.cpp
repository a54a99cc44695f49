#include "ui/common/windowparts.h"

#include "ui/common/fonts.h"
#include "ui/common/pictures.h"
#include "ui/common/twips.h"

#include <QLabel>
#include <QPushButton>

namespace quindra {

void placeControls(QWidget *window, std::span<const Place> places) {
    for (const Place &place : places) {
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(place.name));
        Q_ASSERT_X(control, "placeControls", place.name);
        if (!control)
            continue;
        control->setGeometry(twipsRect(place.left, place.top, place.width, place.height));
        if (auto *button = qobject_cast<QPushButton *>(control))
            button->setFont(fittingFont(window->font(), button->text(), button->width(), 8));
    }
}

void setUpSmallWindow(QWidget *window, const char *name, const QString &caption, int widthTwips, int heightTwips) {
    window->setObjectName(QString::fromLatin1(name));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(caption);
    window->setWindowIcon(programIcon());
    window->setFont(legacyFont(FontFace::msSansSerif, 8.25, false));
    window->resize(twips(widthTwips), twips(heightTwips));
}

QLabel *yellowLabel(QWidget *parent, const char *name, const QString &text, YellowLabel kind) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (kind == YellowLabel::heading) {
        label->setAlignment(Qt::AlignCenter);
        label->setFont(legacyFont(FontFace::msSansSerif, 8.25, true));
        label->setStyleSheet(QStringLiteral(
            "QLabel { background-color: rgb(255, 255, 0); color: rgb(0, 0, 0); border: 1px solid black; }"));
    } else {
        label->setStyleSheet(
            QStringLiteral("QLabel { background-color: rgb(255, 255, 0); color: rgb(0, 0, 0); border: none; }"));
    }
    return label;
}

QPushButton *commandButton(QWidget *parent, const char *name, const QString &text) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace quindra
