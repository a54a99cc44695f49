#include "ui/main/aboutwindow.h"

#include "calc/version.h"
#include "ui/common/fonts.h"
#include "ui/common/pictures.h"
#include "ui/common/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace quindra {

namespace {

// The notice on the program's use.
const QString usageNotice =
    QStringLiteral("Le misure calcolate sono un punto di partenza: verificare sempre l'antenna realizzata "
                   "con gli strumenti prima di collegarla al trasmettitore.");

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect place) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

} // namespace

AboutWindow::AboutWindow(const Clock &clock, QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form5"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Informazioni su Prodotto"));
    setFont(legacyFont(FontFace::msSansSerif, 8.25, false));
    setWindowIcon(programIcon());
    setFixedSize(twips(5085), twips(6915));

    // The photograph at its natural size from the box's top-left corner; what
    // does not fit is cut off.
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setFrameShape(QFrame::Box);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(antennaPhoto());
    picture->setGeometry(twipsRect(120, 120, 1575, 6735));

    makeLabel(this, "Label1",
              QStringLiteral("QUINDRA // Antenna a fessure calcolo e dimensionamento per Guida rettangolare"),
              twipsRect(1920, 120, 3015, 615));
    makeLabel(this, "Label2", QStringLiteral("Per sitemi Windows  a 32 bit"), twipsRect(1920, 840, 3015, 255));
    // The version line, with the date of the day the window is opened.
    makeLabel(this, "Label6",
              QStringLiteral("Versione  : ") + QString::fromUtf8(versionText) + QStringLiteral(" - ") +
                  QStringLiteral("Del ") + shortDate(QLocale(), clock().date()),
              twipsRect(1920, 1680, 2895, 255));

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(twipsRect(1800, 4320, 3255, 1455));
    QLabel *notice = makeLabel(frame, "Label5", usageNotice, twipsRect(120, 120, 3015, 1215));
    notice->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command2"));
    ok->setGeometry(twipsRect(2760, 6480, 1215, 375));
    connect(ok, &QPushButton::clicked, this, &AboutWindow::command2Clicked);
}

void AboutWindow::command2Clicked() { close(); }

} // namespace quindra
