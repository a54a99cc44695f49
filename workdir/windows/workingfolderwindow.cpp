#include "workdir/windows/workingfolderwindow.h"

#include "ui/common/dialogs.h"
#include "ui/common/fonts.h"
#include "ui/common/pictures.h"
#include "ui/common/twips.h"
#include "workdir/configfile.h"
#include "workdir/windows/folderlist.h"
#include "workdir/windows/folderpanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace quindra {

namespace {

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, QRect place) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFont(fittingFont(parent->font(), text, place.width(), 8));
    return button;
}

QLabel *makeHeading(QWidget *parent, const QString &text) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(twipsRect(120, 120, 6720, 315));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(legacyFont(FontFace::msSansSerif, 8.25, true));
    label->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(255, 255, 0); border: 1px solid black; }"));
    return label;
}

}  // namespace

WorkingFolderWindow::WorkingFolderWindow(UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Path Cartella di Lavoro"));
    setWindowIcon(programIcon());
    setFont(legacyFont(FontFace::msSansSerif, 8.25, false));
    resize(twips(6930), twips(6945));

    makeHeading(this, QStringLiteral("Seleziona la Cartella di Lavoro con un Doppio Click"));
    panel_ = new FolderPanel(this, true, dialogs);
    auto *caption = new QLabel(QStringLiteral("Percorso di Selezione, Creazione o Cancellazione Cartella"), this);
    caption->setObjectName(QStringLiteral("Label2"));
    caption->setGeometry(twipsRect(120, 4440, 4575, 255));
    caption->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(255, 255, 0); border: none; }"));
    QPushButton *select = makeButton(this, "Command1", QStringLiteral("Seleziona Cartella Evidenziata"),
                                     twipsRect(120, 5160, 2415, 495));
    QPushButton *create =
        makeButton(this, "Command2", QStringLiteral("Crea Nuova Cartella"), twipsRect(4320, 5160, 2055, 495));
    QPushButton *remove = makeButton(this, "Command4", QStringLiteral("Elimina Cartella Evidenziata"),
                                     twipsRect(4320, 5760, 2055, 495));
    QPushButton *end = makeButton(this, "Command3", QStringLiteral("Fine"), twipsRect(720, 5880, 1095, 375));

    // Focus order: Drive1, Dir1, File1, Command1, Text1, Command2, Command3, Command4, Text2.
    const QList<QWidget *> order = {panel_->drive1(), panel_->dir1(), panel_->file1(), select,
                                    panel_->text1(),  create,         end,             remove,
                                    panel_->text2()};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(select, &QPushButton::clicked, this, &WorkingFolderWindow::command1Clicked);
    connect(create, &QPushButton::clicked, this, &WorkingFolderWindow::command2Clicked);
    connect(remove, &QPushButton::clicked, this, &WorkingFolderWindow::command4Clicked);
    connect(end, &QPushButton::clicked, this, &WorkingFolderWindow::command3Clicked);

    panel_->loadPanel();
    panel_->drive1()->setFocus();
}

void WorkingFolderWindow::selectWorkingFolder() {
    const ConfigRecord record{panel_->drive1()->currentText(), panel_->dir1()->path()};
    if (const Status stored = writeConfigRecord(record); !stored) {
        dialogs_.message(this, stored.reason());
        return;
    }
    close();
}

void WorkingFolderWindow::command1Clicked() { selectWorkingFolder(); }
void WorkingFolderWindow::command2Clicked() { panel_->createFolder(); }
void WorkingFolderWindow::command4Clicked() { panel_->deleteFolder(); }
void WorkingFolderWindow::command3Clicked() { close(); }

}  // namespace quindra
