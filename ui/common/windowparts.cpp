/*
 * Makes the shared parts of the windows and ties them to their tables by objectName: the helpers
 * that make a control name it, and placeControls() and showTexts() look it up by that name. Both
 * refit a button's caption, one after its width changes and the other after its text does, so they
 * may run in either order. The fit is measured in the window's font, which must be set before
 * them, as setUpSmallWindow() does. ColouredLabel paints beneath and above QLabel's own drawing,
 * and UnreadLabel reaches screen readers through an accessibility factory.
 */
#include "ui/common/windowparts.h"

#include "files/translated.h"

#include "ui/common/fonts.h"
#include "ui/common/pictures.h"
#include "ui/common/twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

namespace quindra {

namespace {

// What a screen reader gets of an unread label: nothing to read, and the
// state that tells it to pass over.
class Unread final : public QAccessibleWidget {
public:
    explicit Unread(QWidget *widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text) const override { return QString(); }
};

// Asked first for the most derived class, before any factory sees "QLabel".
QAccessibleInterface *unreadLabels(const QString &className, QObject *object) {
    // The name comes from the meta-object, so it stays right if the class is renamed or moved to
    // another namespace. The cast relies on this match.
    if (className == QLatin1String(UnreadLabel::staticMetaObject.className()))
        return new Unread(static_cast<QWidget *>(object));
    // Null leaves the object to the other factories and to Qt's own interfaces.
    return nullptr;
}

} // namespace

UnreadLabel::UnreadLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {
    // The initialiser of a local static runs once, so the first label made installs the factory
    // and later ones add nothing.
    static const bool installed = [] {
        QAccessible::installFactory(unreadLabels);
        return true;
    }();
    Q_UNUSED(installed);
}

namespace {

void fitCaption(QWidget *window, QPushButton *button) {
    // Measured from the window's font, not the button's present one, so a caption that gets
    // shorter in another language returns to the normal face. With the margin of 8, a button 100
    // pixels wide takes up to 92 pixels of text.
    button->setFont(fittingFont(window->font(), button->text(), button->width(), 8));
}

} // namespace

void placeControls(QWidget *window, std::span<const Place> places) {
    for (const Place &place : places) {
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(place.name));
        Q_ASSERT_X(control, "placeControls", place.name);
        // Where the assertion is compiled out, the row is skipped and the rest are still placed.
        if (!control)
            continue;
        // Set before fitCaption(), which reads the button's width.
        control->setGeometry(twipsRect(place.left, place.top, place.width, place.height));
        if (auto *button = qobject_cast<QPushButton *>(control))
            fitCaption(window, button);
    }
}

void showTexts(QWidget *window, const char *context, std::span<const ShownText> texts) {
    for (const ShownText &shown : texts) {
        const QString text = translated(context, shown.text);
        const QString name = QString::fromLatin1(shown.name);
        // Tested first because findChild() searches only below the window and would never return
        // the window itself.
        if (name == window->objectName()) {
            window->setWindowTitle(text);
            continue;
        }
        auto *control = window->findChild<QWidget *>(name);
        Q_ASSERT_X(control, "showTexts", shown.name);
        // qobject_cast gives null for a null control, so a missing one falls through every branch
        // harmlessly in a release build.
        if (auto *label = qobject_cast<QLabel *>(control)) {
            label->setText(text);
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            button->setText(text);
            fitCaption(window, button);
        } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
            frame->setTitle(text);
        } else if (control) {
            control->setAccessibleName(text);
        }
    }
}

void setUpSmallWindow(QWidget *window, const char *name, const QString &caption, int widthTwips, int heightTwips) {
    window->setObjectName(QString::fromLatin1(name));
    // The window must be made with new, and a plain pointer to it dangles once it is closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(caption);
    window->setWindowIcon(programIcon());
    window->setFont(legacyFont(FontFace::msSansSerif, 8.25, false));
    window->resize(twips(widthTwips), twips(heightTwips));
}

ColouredLabel::ColouredLabel(const QString &text, const LabelColours &colours, QWidget *parent)
    : QLabel(text, parent), colours_(colours) {
    // An invalid colour here means neither was given, and the palette is then left alone. Yellow
    // with no text colour gives black.
    const QColor ink = colours.text.isValid()         ? colours.text
                       : colours.background.isValid() ? QColor(Qt::black)
                                                      : QColor();
    if (ink.isValid()) {
        QPalette palette = this->palette();
        // Set on the label itself, this role is not overridden by a later application palette.
        palette.setColor(QPalette::WindowText, ink);
        setPalette(palette);
    }
    // A frame of one pixel places the text as it places it in any framed
    // label (the frame's width and, on the left, half an "x" of indent).
    if (colours.border) {
        setFrameShape(QFrame::Box);
        setFrameShadow(QFrame::Plain);
        setLineWidth(1);
    }
}

void ColouredLabel::paintEvent(QPaintEvent *event) {
    // Filled before QLabel paints, or it would cover the text. The painter lives only in this
    // block, because two painters may not be active on one widget.
    if (colours_.background.isValid()) {
        QPainter painter(this);
        painter.fillRect(rect(), colours_.background);
    }
    QLabel::paintEvent(event);
    // The frame was drawn in the text's colour; the line is black.
    if (colours_.border) {
        QPainter painter(this);
        painter.setPen(Qt::black);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size: for a label
        // of 100 × 20, 99 × 19 keeps the right and bottom lines inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

QLabel *yellowLabel(QWidget *parent, const char *name, const QString &text, YellowLabel kind) {
    auto *label =
        new ColouredLabel(text, {.background = QColor(255, 255, 0), .border = kind == YellowLabel::heading}, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (kind == YellowLabel::heading) {
        label->setAlignment(Qt::AlignCenter);
        label->setFont(legacyFont(FontFace::msSansSerif, 8.25, true));
    }
    return label;
}

QPushButton *commandButton(QWidget *parent, const char *name, const QString &text) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLabel *scrollingNotes(QWidget *parent, const char *frameName, const char *labelName, const QString &accessibleName) {
    auto *notes = new QScrollArea(parent);
    notes->setObjectName(QString::fromLatin1(frameName));
    // The label follows the width of the view, so its text wraps there and only the height can
    // outgrow the frame.
    notes->setWidgetResizable(true);
    notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notes->setFrameShape(QFrame::Box);
    notes->setAccessibleName(accessibleName);
    auto *label = new QLabel;
    label->setObjectName(QString::fromLatin1(labelName));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(3);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The scroll area takes ownership of the label, which was made without a parent.
    notes->setWidget(label);
    return label;
}

QLabel *captionFor(QWidget *parent, const char *name, const QString &text, QWidget *buddy) {
    QLabel *label = yellowLabel(parent, name, text, YellowLabel::caption);
    label->setBuddy(buddy);
    return label;
}

QComboBox *slotFacesList(QWidget *parent, const char *name) {
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    // Two empty entries first, since setItemText() changes only entries that exist.
    list->addItems({QString(), QString()});
    showSlotFaces(list);
    return list;
}

// Rewrites the entries in place, so the user's choice survives a language change. Their order is
// what chosenFaces() reads: 0 for one face, 1 for both.
void showSlotFaces(QComboBox *list) {
    list->setItemText(0, translated("Finestre", "Fessure su una faccia"));
    list->setItemText(1, translated("Finestre", "Fessure sulle due facce"));
}

// Any index but 1, including the -1 of a list with nothing chosen, counts as one face.
SlotFaces chosenFaces(const QComboBox *list) { return list->currentIndex() == 1 ? SlotFaces::both : SlotFaces::one; }

} // namespace quindra
