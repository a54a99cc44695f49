// Windows whose libraries are loaded only when the user first opens them:
// the diagrams, with Qt Charts and the OpenGL libraries it brings, are a
// module of their own (quindra-plots.so), so that the program starts
// without them.
#pragma once

#include <QString>

class QWidget;

namespace quindra {

class DesignWindow;
class UserDialogs;

// Makes a window that follows the design on screen.
using FollowerMaker = DesignWindow *(*)(UserDialogs &dialogs, const QString &folder, QWidget *parent);

// The diagrams module's maker, loaded the first time it is asked for
// (beside the program in the build tree, in its library folder once
// installed); nullptr, with the reason in `problem`, when there is none.
FollowerMaker plotsModuleMaker(QString &problem);

} // namespace quindra
