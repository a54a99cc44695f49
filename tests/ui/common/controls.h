// Controls found by their objectName as the window tests reach them. A
// control that is not there, or not alone with its name, fails the test that
// looks for it, naming the control and the window, and the test returns:
// the tests after it still run.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>

namespace quindra::testing {

// Whether `object` lies in a window of its own below `parent` (a child
// window's controls are that window's, not `parent`'s); a menu's popup is
// no window of its own.
inline bool inAnotherWindow(const QObject *object, const QObject *parent) {
    for (const QObject *o = object->parent(); o && o != parent; o = o->parent())
        if (const auto *w = qobject_cast<const QWidget *>(o); w && w->isWindow() && w->windowType() != Qt::Popup)
            return true;
    return false;
}

// The window's name as a failure gives it: its objectName, else its class.
inline QString windowName(const QObject *parent) {
    const auto *widget = qobject_cast<const QWidget *>(parent);
    const QObject *window = widget ? widget->window() : parent;
    QString name =
        window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : window->objectName();
    if (window != parent)
        name += QStringLiteral(" (in ") +
                (parent->objectName().isEmpty() ? QString::fromLatin1(parent->metaObject()->className())
                                                : parent->objectName()) +
                QLatin1Char(')');
    return name;
}

// The one T named `name` among the children of `parent` in its own window.
// When there is none, or more than one, the test fails at the caller's line
// with a message that names the control and the window, and the answer is
// nullptr: the caller returns (FIND_CONTROL does). The caller's place comes
// by the compilers' __builtin_FILE and __builtin_LINE (std::source_location
// is not in every compiler the build takes).
template <typename T = QWidget>
T *uniqueChild(const QObject *parent, const QString &name, const char *file = __builtin_FILE(),
               int line = __builtin_LINE()) {
    const QString type = QString::fromLatin1(T::staticMetaObject.className());
    if (!parent) {
        QTest::qFail(qPrintable(QStringLiteral("no window to find the %1 \"%2\" in").arg(type, name)),
                     file, line);
        return nullptr;
    }
    QList<T *> found;
    for (T *child : parent->template findChildren<T *>(name))
        if (!inAnotherWindow(child, parent))
            found << child;
    if (found.size() == 1)
        return found.first();
    const QString message = found.isEmpty() ? QStringLiteral("no %1 \"%2\" in %3").arg(type, name, windowName(parent))
                                            : QStringLiteral("%1 controls %2 \"%3\" in %4, not one")
                                                  .arg(found.size())
                                                  .arg(type, name, windowName(parent));
    QTest::qFail(qPrintable(message), file, line);
    return nullptr;
}

} // namespace quindra::testing

// `Type *const variable`, the one control `name` of `parent`'s window; when
// it is missing or not alone, the test fails naming it, and the function
// (a test or a void helper) returns.
#define FIND_CONTROL(Type, variable, parent, name)                                                                     \
    Type *const variable = ::quindra::testing::uniqueChild<Type>((parent), (name));                                    \
    if (!variable)                                                                                                     \
    return

// For a pointer a helper got from uniqueChild: the failure is recorded
// already, the function returns.
#define RETURN_IF_MISSING(pointer)                                                                                     \
    if (!(pointer))                                                                                                    \
    return
