/*
 * Checks a window on screen for texts left in Italian and for texts that their control cuts off.
 * The catalogue file gives the set of source texts whose translation differs; the window's widgets
 * are then walked twice, once to gather their texts and compare them with that set, once to
 * measure them against the room the style leaves. languageFaults joins both results into one
 * report, where an empty string means no fault was found. Nothing is kept between calls, so the
 * language must be switched, and the window laid out, before checking.
 */
#include "languagecheck.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QToolBar>
#include <QXmlStreamReader>

namespace quindra::testing {

namespace {

// "&Fine" as drawn: "Fine"; "&&" is one "&".
QString drawn(QString text) {
    // "&&" is parked as a control character so that removing the single "&" does not eat it: "A&&B
    // &C" becomes "A\x01B &C", then "A\x01B C", then "A&B C".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString named(const QObject *o, const QString &text) { return o->objectName() + QStringLiteral(": ") + text; }

// isVisibleTo asks whether the widget would show if `window` did, so the answer does not depend on
// the window being on screen yet.
bool shown(const QWidget *w, const QWidget *window) { return w == window || w->isVisibleTo(window); }

// The texts of a menu and of its submenus.
void menuTexts(const QMenu *menu, QStringList &out) {
    // Titles and entries go out with their "&" still in them, since untranslatedTexts compares
    // them with whole source texts.
    out << named(menu, menu->title());
    for (const QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        out << named(menu, a->text());
        if (a->menu())
            menuTexts(a->menu(), out);
    }
}

} // namespace

// Returns an empty set when the file cannot be opened; languageFaults turns that into a fault of
// its own.
QSet<QString> translatedSources(Language language) {
    QFile file(QStringLiteral(QUINDRA_TRANSLATIONS) + QStringLiteral("/quindra_") + languageCode(language) +
               QStringLiteral(".ts"));
    QSet<QString> sources;
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            // Kept until the translation element that follows it in the same message.
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // A word spelt alike in both languages is left out, or its correct translation would
            // be reported as Italian. An empty translation differs from its source and so counts.
            if (const QString translation = xml.readElementText(); translation != source)
                sources.insert(source);
        }
    }
    return sources;
}

QStringList shownTexts(const QWidget *window) {
    QStringList out{named(window, window->windowTitle())};
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (const QWidget *w : all) {
        if (!shown(w, window))
            continue;
        if (!w->accessibleName().isEmpty())
            out << named(w, w->accessibleName());
        if (!w->toolTip().isEmpty())
            out << named(w, w->toolTip());
        // The first matching type decides, so a widget gives its texts through one branch. Menu
        // bars and toolbars are handled after the chain because their texts belong to actions.
        if (const auto *label = qobject_cast<const QLabel *>(w))
            out << named(w, label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            out << named(w, button->text());
        else if (const auto *frame = qobject_cast<const QGroupBox *>(w))
            out << named(w, frame->title());
        else if (const auto *list = qobject_cast<const QComboBox *>(w))
            for (int i = 0; i < list->count(); ++i)
                out << named(w, list->itemText(i));
        else if (const auto *table = qobject_cast<const QTableWidget *>(w))
            for (int c = 0; c < table->columnCount(); ++c) {
                // Headings and cells that were never set are null, so both are tested before use.
                if (const QTableWidgetItem *heading = table->horizontalHeaderItem(c))
                    out << named(w, heading->text());
                for (int r = 0; r < table->rowCount(); ++r)
                    if (const QTableWidgetItem *item = table->item(r, c))
                        out << named(w, item->text());
            }
        if (const auto *bar = qobject_cast<const QMenuBar *>(w))
            for (const QAction *a : bar->actions())
                if (a->menu())
                    menuTexts(a->menu(), out);
        // The actions are read as well as the buttons, so an entry pushed behind the extension
        // arrow still counts.
        if (const auto *tools = qobject_cast<const QToolBar *>(w))
            for (const QAction *a : tools->actions())
                if (!a->isSeparator())
                    out << named(w, a->text()) << named(w, a->toolTip());
    }
    // An empty text leaves only "name: " behind. Dropping those here spares a test at each place
    // above that adds an entry.
    out.removeIf([](const QString &t) { return t.endsWith(QStringLiteral(": ")); });
    return out;
}

QStringList sourcesIn(const QString &text, const QSet<QString> &sources) {
    QStringList found;
    for (const QString &source : sources) {
        // Without a "%", indexOf gives -1 and left(-1) keeps the whole source. "Impossibile creare
        // la cartella %1" becomes "Impossibile creare la cartella", 30 characters, long enough to
        // be sought inside a text whose %1 is already filled in.
        const QString fixed = source.left(source.indexOf(QLatin1Char('%'))).trimmed();
        // Short sources must match whole; otherwise a word such as "Fine" would be found inside
        // unrelated translated texts.
        if (text == source || (fixed.size() >= 12 && text.contains(fixed)))
            found << source;
    }
    return found;
}

QStringList untranslatedTexts(const QWidget *window, const QSet<QString> &sources) {
    QStringList out;
    for (const QString &entry : shownTexts(window)) {
        // Cuts at the first ": " only, so a text with a colon of its own stays whole: "Label3:
        // Nota: x" gives "Nota: x".
        const QString text = entry.mid(entry.indexOf(QStringLiteral(": ")) + 2);
        if (const QStringList found = sourcesIn(text, sources); !found.isEmpty())
            out << entry + QStringLiteral("  [") + found.join(QStringLiteral("] [")) + QLatin1Char(']');
    }
    return out;
}

QStringList textsThatDoNotFit(const QWidget *window) {
    QStringList out;
    const auto tooWide = [&](const QWidget *w, const QString &text, int width, int room) {
        out << QStringLiteral("%1: \"%2\" is %3 px, the room %4 px").arg(w->objectName(), text).arg(width).arg(room);
    };
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!shown(w, window))
            continue;
        const QFontMetrics metrics(w->font());
        // A label in a scroll area has the viewport as parent and the area as grandparent. A label
        // placed directly in a top-level window has no grandparent, and qobject_cast passes that
        // null through.
        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            // Notes scroll in their frame; a rich text lays itself out.
            if (label->text().isEmpty() ||
                qobject_cast<const QAbstractScrollArea *>(label->parentWidget()->parentWidget()) ||
                Qt::mightBeRichText(label->text()))
                continue;
            // QLabel treats "&" as a shortcut mark only when it has a buddy; otherwise the
            // character is drawn and takes up width.
            const QString text = label->buddy() ? drawn(label->text()) : label->text();
            QRect room =
                label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
            // A framed label indents its text by half an "x".
            const int indent = label->indent() >= 0      ? label->indent()
                               : label->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2
                                                         : 0;
            room.setWidth(room.width() - indent);
            if (label->wordWrap()) {
                // The height of 100000 stands for no limit, so the result is the height the
                // wrapped text needs at this width.
                const QRect needed = metrics.boundingRect(
                    QRect(0, 0, room.width(), 100000), static_cast<int>(label->alignment()) | Qt::TextWordWrap, text);
                // A label lower than its font's line holds one line drawn
                // from its top when the letters themselves fit.
                const QRect ink = metrics.tightBoundingRect(text);
                // With an ascent of 12, a line spacing of 16 and ink from -9 to 2, a label 15 px
                // high is lower than the 16 needed. The letters still run from 3 to 14, inside the
                // room, so it passes.
                const bool oneLineFits = needed.height() < 2 * metrics.lineSpacing() &&
                                         (label->alignment() & Qt::AlignTop) && metrics.ascent() + ink.top() >= 0 &&
                                         metrics.ascent() + ink.bottom() < room.height();
                if (needed.height() > room.height() && !oneLineFits)
                    out << QStringLiteral("%1: \"%2\" needs %3 px of height, the room %4 px")
                               .arg(w->objectName(), text)
                               .arg(needed.height())
                               .arg(room.height());
                continue;
            }
            // horizontalAdvance measures a single line, so each line of the text is held against
            // the width separately.
            for (const QString &line : text.split(QLatin1Char('\n')))
                if (const int width = metrics.horizontalAdvance(line); width > room.width())
                    tooWide(w, line, width, room.width());
        } else if (const auto *button = qobject_cast<const QPushButton *>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // The style gives the area inside the button's frame and padding, so the room follows
            // whichever style is running.
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QString text = drawn(button->text());
            if (const int width = metrics.horizontalAdvance(text); width > room.width())
                tooWide(w, text, width, room.width());
        } else if (const auto *list = qobject_cast<const QComboBox *>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            // The style may place the edit field differently in an editable box, so the option
            // must say which kind this is.
            option.editable = list->isEditable();
            const QRect room =
                list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i)
                if (const int width = metrics.horizontalAdvance(list->itemText(i)); width > room.width())
                    tooWide(w, list->itemText(i), width, room.width());
        } else if (const auto *bar = qobject_cast<const QMenuBar *>(w)) {
            if (bar->sizeHint().width() > bar->width())
                tooWide(w, QStringLiteral("the menu titles"), bar->sizeHint().width(), bar->width());
        } else if (const auto *tools = qobject_cast<const QToolBar *>(w)) {
            // Qt's own name for the arrow button. isVisible, unlike shown(), is true only once the
            // window itself is on screen, so an unshown window reports nothing here.
            const auto *arrow = tools->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button"));
            if (arrow && arrow->isVisible())
                out << QStringLiteral("%1: the toolbar needs its extension arrow").arg(w->objectName());
        }
    }
    return out;
}

QString languageFaults(const QWidget *window, Language language) {
    QStringList faults;
    // Without its catalogue nothing would count as Italian: that is a fault too.
    const QSet<QString> sources = translatedSources(language);
    if (sources.isEmpty())
        faults << QStringLiteral("no translated text read from the catalogue of ") + languageCode(language);
    for (const QString &left : untranslatedTexts(window, sources))
        faults << QStringLiteral("still in Italian: ") + left;
    for (const QString &tight : textsThatDoNotFit(window))
        faults << QStringLiteral("does not fit: ") + tight;
    return faults.join(QLatin1Char('\n'));
}

void switchLanguage(Language language) {
    useLanguage(language);
    // The event Qt posts to every widget when a catalogue comes or goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Handling the language change can post further events, such as layout requests. They are run
    // here so that sizes measured afterwards are the settled ones.
    QCoreApplication::processEvents();
}

} // namespace quindra::testing
