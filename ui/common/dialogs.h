// Every message box and input box of the program goes through this small
// interface, so that tests can script the user's answers instead of blocking
// on a modal dialog.
#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace quindra {

// The title of every message and input box.
inline const QString applicationTitle = QStringLiteral("Quindra");

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // A message box: the text, an OK button, no icon; returns after OK.
    virtual void message(QWidget *parent, const QString &text) = 0;
    // An input box: the prompt, an empty entry field, OK and Cancel; the
    // typed text, or the empty text on Cancel.
    virtual QString input(QWidget *parent, const QString &prompt) = 0;
    // A file dialog to save a file: the chosen path, or the empty text on
    // Cancel. `suggested` is the path it opens on, `filter` its file types.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                                 const QString &filter) = 0;
    // A file dialog to open an existing file: the chosen path, or the empty
    // text on Cancel. It opens on the folder `folder`, `filter` its file types.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    // The print dialog for `printer`; false on Cancel.
    virtual bool choosePrinter(QWidget *parent, QPrinter &printer) = 0;
    // A question with Yes and No, No the default; true for Yes.
    virtual bool confirm(QWidget *parent, const QString &question) = 0;
    // A folder dialog: the chosen folder (it may be made in the dialog), or
    // the empty text on Cancel. `suggested` is the folder it opens on.
    virtual QString folder(QWidget *parent, const QString &caption, const QString &suggested) = 0;
    // A choice among `items` under `caption`, `current` chosen at first, OK
    // and Cancel; the index chosen, or -1 on Cancel.
    virtual int choose(QWidget *parent, const QString &caption, const QStringList &items, int current) = 0;
};

// Qt's own texts (the standard buttons: "Annulla", not "Cancel") in Italian,
// as the program speaks everywhere. False when the translation is not
// installed; the boxes then keep Qt's English buttons.
bool installItalianQtTexts();

// The real, modal boxes.
class StandardDialogs final : public UserDialogs {
public:
    void message(QWidget *parent, const QString &text) override;
    QString input(QWidget *parent, const QString &prompt) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                         const QString &filter) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;
    bool confirm(QWidget *parent, const QString &question) override;
    QString folder(QWidget *parent, const QString &caption, const QString &suggested) override;
    int choose(QWidget *parent, const QString &caption, const QStringList &items, int current) override;
};

// Asks where to save `fileName` (suggested in `folder`, or the home folder
// without one); the chosen path, ending in the name's extension, or an empty
// text when the user cancelled.
QString chooseSavePath(UserDialogs &dialogs, QWidget *parent, const QString &caption, const QString &folder,
                       const QString &fileName, const QString &filter);

} // namespace quindra
