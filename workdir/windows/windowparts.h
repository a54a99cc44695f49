// What the three folder windows are made of besides their panel.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace quindra {

// A folder window: its name, caption, the program's icon, the window font, a
// client area 6930 twips wide and `heightTwips` high; destroyed when closed.
void setUpFolderWindow(QWidget *window, const char *name, const QString &caption, int heightTwips);

// A label on yellow: a heading (centred, bold, with a border) or a caption.
QLabel *yellowLabel(QWidget *parent, const char *name, const QString &text, QRect place, bool heading);

// A command button; its caption takes the narrow face where the window's
// would not fit.
QPushButton *commandButton(QWidget *parent, const char *name, const QString &text, QRect place);

} // namespace quindra
