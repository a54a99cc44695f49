#include "ui/main/aboutwindow.h"

#include "calc/version.h"
#include "files/translated.h"
#include "ui/common/fonts.h"
#include "ui/common/pictures.h"
#include "ui/common/windowparts.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>

namespace quindra {

namespace {

// The window's texts; the version line is written with the day's date.
// clang-format off
constexpr ShownText form5Texts[] = {
    {"Form5",  QT_TRANSLATE_NOOP("Form5", "Informazioni su Prodotto")},
    {"Label1", QT_TRANSLATE_NOOP("Form5", "QUINDRA // Antenna a fessure calcolo e dimensionamento per Guida rettangolare")},
    {"Label2", QT_TRANSLATE_NOOP("Form5", "Per sitemi Windows  a 32 bit")},
    // The notice on the program's use.
    {"Label5", QT_TRANSLATE_NOOP("Form5", "Le misure calcolate sono un punto di partenza: verificare sempre "
                                          "l'antenna realizzata con gli strumenti prima di collegarla al "
                                          "trasmettitore.")},
};
// clang-format on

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

AboutWindow::AboutWindow(const Clock &clock, QWidget *parent) : QWidget(parent, Qt::Window), openedOn_(clock().date()) {
    setUpSmallWindow(this, "Form5", QString(), 5085, 6915);
    setFixedSize(size());

    // The photograph at its natural size from the box's top-left corner; what
    // does not fit is cut off.
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setFrameShape(QFrame::Box);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(antennaPhoto());

    makeLabel(this, "Label1", QString());
    makeLabel(this, "Label2", QString());
    versionLine_ = makeLabel(this, "Label6", QString());

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    QLabel *notice = makeLabel(frame, "Label5", QString());
    notice->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    QPushButton *ok = commandButton(this, "Command2", QStringLiteral("OK"));
    placeControls(this, form5Places);
    showTexts();
    connect(ok, &QPushButton::clicked, this, &AboutWindow::okClicked);
    // Return and Escape close the window as OK does.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &AboutWindow::okClicked);
}

void AboutWindow::showTexts() {
    quindra::showTexts(this, "Form5", form5Texts);
    // The version line, with the date of the day the window was opened.
    versionLine_->setText(translated("Form5", "Versione  : ") + QString::fromUtf8(versionText) + QStringLiteral(" - ") +
                          translated("Form5", "Del ") + shortDate(QLocale(), openedOn_));
}

void AboutWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        showTexts();
    QWidget::changeEvent(event);
}

void AboutWindow::okClicked() { close(); }

} // namespace quindra
