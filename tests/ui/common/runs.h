// A calculation run in the main window as the user makes one: a catalogue
// row, a frequency, a slot count from the list, then "Esegui Calcolo ".
#pragma once

#include "ui/main/mainwindow.h"
#include "ui/main/selector.h"

#include <QLineEdit>

namespace quindra::testfiles {

inline void calculateIn(MainWindow &window, int guide, const char *frequency, int slots) {
    auto *combo1 = window.findChild<Selector *>(QStringLiteral("Combo1"));
    combo1->setCurrentIndex(guide);
    Q_EMIT combo1->activated(guide);
    window.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QString::fromLatin1(frequency));
    auto *combo2 = window.findChild<Selector *>(QStringLiteral("Combo2"));
    combo2->setCurrentIndex(slots);
    Q_EMIT combo2->activated(slots);
    window.run(Command::calculate);
}

} // namespace quindra::testfiles
