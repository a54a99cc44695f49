// A calculation run in the main window as the user makes one: a catalogue
// row, a frequency, a slot count from the list, then "Esegui Calcolo ".
#pragma once

#include "tests/ui/common/controls.h"
#include "ui/main/mainwindow.h"
#include "ui/main/selector.h"

#include <QLineEdit>

namespace quindra::testfiles {

// A control missing fails the test, and nothing runs.
inline void calculateIn(MainWindow &window, int guide, const char *frequency, int slots) {
    FIND_CONTROL(Selector, combo1, &window, QStringLiteral("Combo1"));
    FIND_CONTROL(QLineEdit, text1, &window, QStringLiteral("Text1"));
    FIND_CONTROL(Selector, combo2, &window, QStringLiteral("Combo2"));
    combo1->setCurrentIndex(guide);
    Q_EMIT combo1->activated(guide);
    text1->setText(QString::fromLatin1(frequency));
    combo2->setCurrentIndex(slots);
    Q_EMIT combo2->activated(slots);
    window.run(Command::calculate);
}

} // namespace quindra::testfiles
