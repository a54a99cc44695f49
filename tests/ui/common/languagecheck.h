// What a window shows in a language other than Italian, checked against the
// catalogues: the Italian texts still on screen, and the texts wider than
// the room their control gives them.
#pragma once

#include "workdir/language.h"

#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace quindra::testing {

// The Italian source texts whose translation into `language` differs from
// them, read from the catalogue in the source tree.
QSet<QString> translatedSources(Language language);

// Every text `window` shows a user: its caption, the texts of its visible
// labels, buttons, frames, list entries, table headings and cells, menus and toolbar,
// and the names screen readers say. Each as "objectName: text".
QStringList shownTexts(const QWidget *window);

// The sources that `text` is, or that it holds when they are long (what
// stands before a source's first "%", of 12 characters or more).
QStringList sourcesIn(const QString &text, const QSet<QString> &sources);

// The shown texts that are still one of `sources`, or hold a long one.
QStringList untranslatedTexts(const QWidget *window, const QSet<QString> &sources);

// The texts wider (or, wrapped, taller) than the room their control has, in
// the control's own font; a menu bar or toolbar that needs its extension
// arrow counts as one of them.
QStringList textsThatDoNotFit(const QWidget *window);

// What is wrong with `window` in `language`: its Italian texts left and its
// texts that do not fit, a line each (a catalogue that cannot be read is a
// fault too); empty when nothing is.
QString languageFaults(const QWidget *window, Language language);

// Switches to `language` and lets every open window hear of it.
void switchLanguage(Language language);

} // namespace quindra::testing
