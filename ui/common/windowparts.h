// What the small windows are made of: the place of each control in one
// table, the window's frame and the two kinds of yellow label and the command
// buttons they share.
#pragma once

#include "calc/template.h"

#include <QColor>
#include <QLabel>
#include <QString>

#include <span>

class QComboBox;
class QPushButton;
class QWidget;

namespace quindra {

// Where a control of a window lies: its objectName and its place and size in
// twips from the top-left corner of the client area.
struct Place {
    const char *name = nullptr;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Puts each control named in `places` (a child of `window`, at any depth) at
// its place. A command button's caption takes the narrow face where the
// window's face would not fit in its place. A row whose control is missing is
// a fault of the window's code: it stops a debug build.
void placeControls(QWidget *window, std::span<const Place> places);

// A text a window shows: the objectName of the control that shows it (the
// window's own for its caption) and the text as the program writes it,
// marked with QT_TRANSLATE_NOOP in the window's context.
struct ShownText {
    const char *name = nullptr;
    const char *text = nullptr;
};

// Says each text of `texts` in the language of the moment: a label's or a
// button's text, a frame's title, the window's caption, any other control's
// name for screen readers. A command button's
// caption takes the narrow face where the window's face would not fit in its
// place. Called when the window is made and again on every language change.
void showTexts(QWidget *window, const char *context, std::span<const ShownText> texts);

// A window beside the main one: its name, caption, the program's icon, the
// window font, a client area of `widthTwips` × `heightTwips`; destroyed when
// closed.
void setUpSmallWindow(QWidget *window, const char *name, const QString &caption, int widthTwips, int heightTwips);

// How a label is coloured: its background (invalid: the window's own), its
// text (invalid: black on a background of its own, else the window's text
// colour) and whether a black line one pixel wide runs round its edge.
struct LabelColours {
    QColor background{};
    QColor text{};
    bool border = false;
};

// A label that paints its own colours: its background, its text in its
// colour and, with a border, a black line one pixel wide round its edge with
// the text kept inside it. It draws what a style sheet of background, colour
// and border would draw, pixel for pixel, without the cost of one, and keeps
// its colours under any palette the application takes later.
class ColouredLabel final : public QLabel {
    Q_OBJECT
public:
    ColouredLabel(const QString &text, const LabelColours &colours, QWidget *parent);
    const LabelColours &colours() const { return colours_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LabelColours colours_;
};

// A label on yellow: a heading (centred, bold, with a border) or a caption.
enum class YellowLabel { heading, caption };
QLabel *yellowLabel(QWidget *parent, const char *name, const QString &text, YellowLabel kind);

// A label that screen readers pass over: a symbol drawn beside a caption
// that already says it.
class UnreadLabel final : public QLabel {
    Q_OBJECT
public:
    UnreadLabel(const QString &text, QWidget *parent);
};

// A command button with its caption.
QPushButton *commandButton(QWidget *parent, const char *name, const QString &text);

// A caption on yellow that names `buddy` for screen readers and reaches it
// with its underlined letter.
QLabel *captionFor(QWidget *parent, const char *name, const QString &text, QWidget *buddy);

// A box of notes that scroll where they are longer than it: the frame
// `frameName` (placed by the window's table) holding the selectable,
// word-wrapped label `labelName`, which is returned.
QLabel *scrollingNotes(QWidget *parent, const char *frameName, const char *labelName, const QString &accessibleName);

// The list of where the slots go, "Fessure su una faccia" or "Fessure sulle
// due facce", named `name`; its entries said again in the language of the
// moment; and the choice it shows.
QComboBox *slotFacesList(QWidget *parent, const char *name);
void showSlotFaces(QComboBox *list);
SlotFaces chosenFaces(const QComboBox *list);

} // namespace quindra
