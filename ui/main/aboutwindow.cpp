#include "ui/main/aboutwindow.h"

#include "calc/version.h"
#include "ui/common/fonts.h"
#include "ui/common/pictures.h"
#include "ui/common/windowparts.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>

namespace quindra {

namespace {

// The notice on the program's use.
const QString usageNotice =
    QStringLiteral("Le misure calcolate sono un punto di partenza: verificare sempre l'antenna realizzata "
                   "con gli strumenti prima di collegarla al trasmettitore.");

// Label5 lies inside Frame2: its place is from the frame's corner.
// clang-format off
constexpr Place form5Places[] = {
    {.name = "Picture1", .left = 120,  .top = 120,  .width = 1575, .height = 6735},
    {.name = "Label1",   .left = 1920, .top = 120,  .width = 3015, .height = 615},
    {.name = "Label2",   .left = 1920, .top = 840,  .width = 3015, .height = 255},
    {.name = "Label6",   .left = 1920, .top = 1680, .width = 2895, .height = 255},
    {.name = "Frame2",   .left = 1800, .top = 4320, .width = 3255, .height = 1455},
    {.name = "Label5",   .left = 120,  .top = 120,  .width = 3015, .height = 1215},
    {.name = "Command2", .left = 2760, .top = 6480, .width = 1215, .height = 375},
};
// clang-format on

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

AboutWindow::AboutWindow(const Clock &clock, QWidget *parent) : QWidget(parent, Qt::Window) {
    setUpSmallWindow(this, "Form5", QStringLiteral("Informazioni su Prodotto"), 5085, 6915);
    setFixedSize(size());

    // The photograph at its natural size from the box's top-left corner; what
    // does not fit is cut off.
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setFrameShape(QFrame::Box);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(antennaPhoto());

    makeLabel(this, "Label1",
              QStringLiteral("QUINDRA // Antenna a fessure calcolo e dimensionamento per Guida rettangolare"));
    makeLabel(this, "Label2", QStringLiteral("Per sitemi Windows  a 32 bit"));
    // The version line, with the date of the day the window is opened.
    makeLabel(this, "Label6",
              QStringLiteral("Versione  : ") + QString::fromUtf8(versionText) + QStringLiteral(" - ") +
                  QStringLiteral("Del ") + shortDate(QLocale(), clock().date()));

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    QLabel *notice = makeLabel(frame, "Label5", usageNotice);
    notice->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    QPushButton *ok = commandButton(this, "Command2", QStringLiteral("OK"));
    placeControls(this, form5Places);
    connect(ok, &QPushButton::clicked, this, &AboutWindow::okClicked);
    // Return and Escape close the window as OK does.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &AboutWindow::okClicked);
}

void AboutWindow::okClicked() { close(); }

} // namespace quindra
