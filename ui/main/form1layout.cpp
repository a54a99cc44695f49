/*
 * Describes the main window as data and hands that data out as one read-only table. The table is
 * filled at the first request; after that createControls, applyGeometry and retranslate in
 * MainWindow walk the same rows and match each row to its widget by name. The rows keep their
 * source texts, and translation happens when a row is asked for its shown text or tooltip, so a
 * change of language needs no new table. No widget is made here: the window turns the kinds, twips
 * and font names of the rows into real widgets, places and fonts.
 */
#include "ui/main/form1layout.h"

#include "calc/catalogue.h"
#include "calc/fields.h"
#include "files/translated.h"
#include "wording/fieldwords.h"

#include <QCoreApplication>

namespace quindra::form1 {

namespace {

// The order of the rows is the stacking order, since Qt puts a later child above its earlier
// siblings. Image1 therefore precedes the dimension lines: Line2 runs from x 7800 to 8280, inside
// the picture's 7560 to 9675, and would be covered if it were created first. Names must be unique,
// because the window looks each widget up by its name and relies on finding it. A row with a value
// must be a label, as createControls casts its widget to QLabel, and a field takes one such row,
// since a second would replace the first in the results.
std::vector<Control> makeControls() {
    using namespace colour;
    // The tooltip of the value labels that need no more than their unit, from lambda0 to
    // launcherDiameter. The rows for guideRatio, beamWidth and gain leave the tooltip empty, and
    // slotDiameter has a longer one of its own. The text is not marked for translation:
    // shownTooltip still looks it up, and gets it back as it is when no translator knows it. The
    // rows that copy this string share its data, as QString copies the characters only on a write.
    const QString mm = QStringLiteral("mm");
    // QT_TRANSLATE_NOOP gives back the literal unchanged and only marks it for the tool that
    // collects texts from the source, under the context "Form1", which must be the one that
    // shownText and shownTooltip pass. Translating here instead would fix the language at the
    // first use, because the table is built once. The marked text is also the key of the lookup:
    // after a change of wording, translations filed under the old text are no longer found and the
    // Italian is shown. Label21 and Label22 share this tooltip.
    const QString match = QString::fromUtf8(QT_TRANSLATE_NOOP("Form1", "mm (Per adattare impedenza a 50 om)"));
    // clang-format off
    std::vector<Control> c = {
        // Header and status.
        {.name = "Toolbar1", .kind = Kind::toolbar, .left = 0, .top = 0, .width = 9720, .height = 615,
         .font = Font::window},
        {.name = "Label23", .kind = Kind::label,
         .text = QT_TRANSLATE_NOOP("Form1", "QUINDRA // Antenna a fessure calcolo e dimensionamento per Guida rettangolare"), .left = 0,
         .top = 720, .width = 9615, .height = 375, .background = green, .border = true, .centred = true,
         .font = Font::banner},
        {.name = "Label13", .kind = Kind::label, .left = 360, .top = 1080, .width = 2175, .height = 255,
         .background = yellow, .border = true, .centred = true, .font = Font::window},
        {.name = "Label45", .kind = Kind::label,
         .text = QT_TRANSLATE_NOOP("Form1", "Versione del Software non definitiva e in fase di perfezionamento  -  Vers."), .left = 0, .top = 7800,
         .width = 7455, .height = 255, .background = red, .foreground = yellow, .border = true, .centred = true,
         .font = Font::window},
        // Input area.
        {.name = "Label43", .kind = Kind::label, .text = QT_TRANSLATE_NOOP("Form1", "Inserimento Dati"), .left = 120, .top = 1440, .width = 2655,
         .height = 255, .background = salmon, .centred = true, .font = Font::window},
        {.name = "Label44", .kind = Kind::label, .text = QT_TRANSLATE_NOOP("Form1", "Seleziona Tipo Guida Rettangolare"), .left = 120, .top = 1800,
         .width = 2655, .height = 255, .background = salmon},
        {.name = "Combo1", .kind = Kind::selector, .text = QString::fromUtf8(waveguideInitialText), .left = 120,
         .top = 2160, .width = 4575, .height = 315, .background = salmon, .font = Font::window,
         .tooltip = QT_TRANSLATE_NOOP("Form1", "Selezionare il tipo di Guida Rettangolare - Verranno preimpostate le misure della Guida")},
        {.name = "Label1", .kind = Kind::label, .text = QT_TRANSLATE_NOOP("Form1", "Frequenza"), .left = 120, .top = 2640, .width = 1335,
         .height = 255, .background = salmon, .border = true, .centred = true},
        {.name = "Text1", .kind = Kind::textBox, .left = 1560, .top = 2640, .width = 615, .height = 285,
         .background = salmon, .foreground = QColor(0, 0, 0), .tooltip = QT_TRANSLATE_NOOP("Form1", "Inserire la Frequenza in \"GHz\" ")},
        {.name = "Label2", .kind = Kind::label, .text = "GHz", .left = 2280, .top = 2640, .width = 495, .height = 255,
         .background = grey, .centred = true},
        {.name = "Label3", .kind = Kind::label, .text = QT_TRANSLATE_NOOP("Form1", "Larghezza Guida"), .left = 120, .top = 3000, .width = 1335,
         .height = 255, .background = salmon, .border = true, .centred = true},
        {.name = "Text2", .kind = Kind::textBox, .left = 1560, .top = 3000, .width = 615, .height = 285,
         .background = salmon, .tooltip = QT_TRANSLATE_NOOP("Form1", "Inserire Larghezza della guida in \"mm\" ")},
        {.name = "Label6", .kind = Kind::label, .text = "mm", .left = 2280, .top = 3000, .width = 495, .height = 255,
         .background = grey, .centred = true},
        {.name = "Label4", .kind = Kind::label, .text = QT_TRANSLATE_NOOP("Form1", "Altezza Guida"), .left = 120, .top = 3360, .width = 1335,
         .height = 255, .background = salmon, .border = true, .centred = true},
        {.name = "Text3", .kind = Kind::textBox, .left = 1560, .top = 3360, .width = 615, .height = 285,
         .background = salmon, .tooltip = QT_TRANSLATE_NOOP("Form1", "Inserire Altezza della guida in \"mm\" ")},
        {.name = "Label7", .kind = Kind::label, .text = "mm", .left = 2280, .top = 3360, .width = 495, .height = 255,
         .background = grey, .centred = true},
        {.name = "Label5", .kind = Kind::label, .text = QT_TRANSLATE_NOOP("Form1", "N° Fessure"), .left = 120, .top = 3720, .width = 1335,
         .height = 255, .background = salmon, .border = true, .centred = true},
        {.name = "Combo2", .kind = Kind::selector, .text = "2", .left = 1560, .top = 3720, .width = 615, .height = 285,
         .background = salmon, .tooltip = QT_TRANSLATE_NOOP("Form1", "Selezionare o impostare il numero di fessure")},
        // Command area; the frame lies behind its controls.
        {.name = "Frame1", .kind = Kind::frame, .left = 120, .top = 4320, .width = 2655, .height = 2535,
         .font = Font::window, .tooltip = QT_TRANSLATE_NOOP("Form1", "Area Pulsanti di Comando")},
        {.name = "Command1", .kind = Kind::button, .text = QT_TRANSLATE_NOOP("Form1", "Esegui Calcolo "), .left = 600, .top = 4560, .width = 1575,
         .height = 495, .font = Font::button, .tooltip = QT_TRANSLATE_NOOP("Form1", "Premere per Eseguire il Calcolo")},
        {.name = "ProgressBar1", .kind = Kind::progressBar, .left = 240, .top = 5160, .width = 2415, .height = 210,
         .font = Font::window, .visible = false},
        // The first warning of the band check after a run, in the room that the
        // hidden progress bar leaves between "Esegui Calcolo " and "Stampa".
        {.name = "Label57", .kind = Kind::label, .left = 240, .top = 5070, .width = 2415, .height = 435,
         .background = red, .foreground = yellow, .border = true, .visible = false, .atTop = true},
        {.name = "Command3", .kind = Kind::button, .text = QT_TRANSLATE_NOOP("Form1", "Stampa"), .left = 960, .top = 5520, .width = 855,
         .height = 495, .font = Font::button,
         .tooltip = QT_TRANSLATE_NOOP("Form1", "Premere per eseguire la Stampa Immagine della Finestra Attiva"), .visible = false},
        {.name = "Command2", .kind = Kind::button, .text = QT_TRANSLATE_NOOP("Form1", "Fine"), .left = 720, .top = 6240, .width = 1335,
         .height = 375, .font = Font::button, .tooltip = QT_TRANSLATE_NOOP("Form1", "Premere per chiudere applicazione")},
        // Captions and symbols of the results.
        {.name = "Label8", .kind = Kind::label, .caption = DesignField::lambda0, .left = 3000, .top = 1320,
         .width = 2535, .height = 255, .background = cyan, .border = true},
        {.name = "Label36", .kind = Kind::label, .text = "λ", .left = 5640, .top = 1320, .width = 255, .height = 375,
         .font = Font::symbol, .symbolOnly = true},
        {.name = "Label37", .kind = Kind::label, .text = "0", .left = 5880, .top = 1560, .width = 135, .height = 255,
         .font = Font::window, .symbolOnly = true},
        {.name = "Label9", .kind = Kind::label, .caption = DesignField::lambdaG, .left = 3000, .top = 1800,
         .width = 2535, .height = 255, .background = cyan, .border = true},
        {.name = "Label32", .kind = Kind::label, .text = "λ", .left = 5640, .top = 1680, .width = 255, .height = 495,
         .font = Font::symbol, .symbolOnly = true},
        {.name = "Label33", .kind = Kind::label, .text = "g", .left = 5880, .top = 1920, .width = 135, .height = 375,
         .font = Font::window, .symbolOnly = true},
        {.name = "Label39", .kind = Kind::label, .text = "λ", .left = 5040, .top = 2160, .width = 255, .height = 375,
         .font = Font::symbol, .symbolOnly = true},
        {.name = "Label38", .kind = Kind::label, .text = "g", .left = 5280, .top = 2400, .width = 135, .height = 255,
         .font = Font::window, .symbolOnly = true},
        {.name = "Label40", .kind = Kind::label, .text = "λ", .left = 5640, .top = 2160, .width = 255, .height = 375,
         .font = Font::symbol, .symbolOnly = true},
        {.name = "Label41", .kind = Kind::label, .text = "0", .left = 5880, .top = 2400, .width = 255, .height = 255,
         .font = Font::window, .symbolOnly = true},
        {.name = "Line5", .kind = Kind::line, .x1 = 5400, .y1 = 2640, .x2 = 5640, .y2 = 2160},
        {.name = "Label10", .kind = Kind::label, .caption = DesignField::beamWidth, .left = 3000, .top = 2640,
         .width = 3015, .height = 255, .background = cyan, .border = true},
        {.name = "Label42", .kind = Kind::label, .text = "Δθ", .left = 6840, .top = 2640, .width = 375, .height = 375,
         .font = Font::symbolTheta, .symbolOnly = true},
        {.name = "Label11", .kind = Kind::label, .caption = DesignField::gain, .left = 3000, .top = 3000,
         .width = 3015, .height = 255, .background = cyan, .border = true},
        {.name = "Label12", .kind = Kind::label, .text = "dB", .left = 6840, .top = 3000, .width = 375, .height = 375,
         .font = Font::unitDb, .symbolOnly = true},
        {.name = "Label34", .kind = Kind::label, .caption = DesignField::lastSlotToTopEdge, .left = 3000, .top = 3360,
         .width = 3015, .height = 375, .background = cyan, .border = true},
        {.name = "Label29", .kind = Kind::label, .caption = DesignField::slotSpacing, .left = 3000, .top = 3840,
         .width = 3015, .height = 255, .background = cyan, .border = true},
        {.name = "Label25", .kind = Kind::label, .caption = DesignField::slotHeight, .left = 3000, .top = 4200,
         .width = 3015, .height = 255, .background = cyan, .border = true},
        {.name = "Label24", .kind = Kind::label, .caption = DesignField::slotDiameter, .left = 3000, .top = 4560,
         .width = 3015, .height = 255, .background = cyan, .border = true},
        {.name = "Label51", .kind = Kind::label, .caption = DesignField::launcherToBottomEdge, .left = 3000,
         .top = 4920, .width = 3015, .height = 375, .background = cyan, .border = true},
        {.name = "Label50", .kind = Kind::label, .caption = DesignField::launcherToFirstScrew, .left = 3000,
         .top = 5400, .width = 3015, .height = 375, .background = cyan, .border = true},
        {.name = "Label48", .kind = Kind::label, .caption = DesignField::screwSpacing, .left = 3000, .top = 5880,
         .width = 3015, .height = 255, .background = cyan, .border = true},
        {.name = "Label53", .kind = Kind::label, .caption = DesignField::launcherLength, .left = 3000, .top = 6240,
         .width = 3015, .height = 255, .background = cyan, .border = true},
        {.name = "Label55", .kind = Kind::label, .caption = DesignField::launcherDiameter, .left = 3000, .top = 6600,
         .width = 3015, .height = 255, .background = cyan, .border = true},
        {.name = "Label30", .kind = Kind::label, .text = QT_TRANSLATE_NOOP("Form1", "Distanza asse fessura/guida in mm"), .left = 0, .top = 6960,
         .width = 2895, .height = 255, .background = yellow, .border = true},
        {.name = "Label46", .kind = Kind::label, .caption = DesignField::singleSlotOffset, .left = 960, .top = 7320,
         .width = 1095, .height = 135, .foreground = yellow, .font = Font::smallPlain, .atTop = true},
        {.name = "Label14", .kind = Kind::label, .caption = DesignField::offsetOneSide, .left = 3000, .top = 6960,
         .width = 3615, .height = 255, .background = yellow, .border = true},
        {.name = "Label15", .kind = Kind::label, .caption = DesignField::offsetTwoSides, .left = 3000, .top = 7320,
         .width = 3615, .height = 255, .background = yellow, .border = true},
        // The value labels.
        {.name = "Label16", .kind = Kind::label, .value = DesignField::lambda0, .left = 6120, .top = 1320,
         .width = 735, .height = 255, .background = cyan, .border = true, .tooltip = mm},
        {.name = "Label17", .kind = Kind::label, .value = DesignField::lambdaG, .left = 6120, .top = 1800,
         .width = 735, .height = 255, .background = cyan, .border = true, .tooltip = mm},
        {.name = "Label18", .kind = Kind::label, .value = DesignField::guideRatio, .left = 6120, .top = 2280,
         .width = 735, .height = 255, .background = cyan, .border = true},
        {.name = "Label19", .kind = Kind::label, .value = DesignField::beamWidth, .left = 6120, .top = 2640,
         .width = 615, .height = 255, .background = cyan, .border = true},
        {.name = "Label20", .kind = Kind::label, .value = DesignField::gain, .left = 6120, .top = 3000, .width = 615,
         .height = 255, .background = cyan, .border = true},
        {.name = "Label35", .kind = Kind::label, .value = DesignField::lastSlotToTopEdge, .left = 6120, .top = 3480,
         .width = 615, .height = 255, .background = cyan, .border = true, .tooltip = mm},
        {.name = "Label28", .kind = Kind::label, .value = DesignField::slotSpacing, .left = 6120, .top = 3840,
         .width = 615, .height = 255, .background = cyan, .border = true, .tooltip = mm},
        {.name = "Label27", .kind = Kind::label, .value = DesignField::slotHeight, .left = 6120, .top = 4200,
         .width = 615, .height = 255, .background = cyan, .border = true, .tooltip = mm},
        {.name = "Label26", .kind = Kind::label, .value = DesignField::slotDiameter, .left = 6120, .top = 4560,
         .width = 615, .height = 255, .background = cyan, .border = true, .tooltip = QT_TRANSLATE_NOOP("Form1", "mm Diametro Fessura")},
        {.name = "Label49", .kind = Kind::label, .value = DesignField::launcherToBottomEdge, .left = 6120, .top = 5040,
         .width = 615, .height = 255, .background = cyan, .border = true, .tooltip = mm},
        {.name = "Label47", .kind = Kind::label, .value = DesignField::launcherToFirstScrew, .left = 6120, .top = 5520,
         .width = 615, .height = 255, .background = cyan, .border = true, .tooltip = mm},
        {.name = "Label52", .kind = Kind::label, .value = DesignField::screwSpacing, .left = 6120, .top = 5880,
         .width = 615, .height = 255, .background = cyan, .border = true, .tooltip = mm},
        {.name = "Label54", .kind = Kind::label, .value = DesignField::launcherLength, .left = 6120, .top = 6240,
         .width = 615, .height = 255, .background = cyan, .border = true, .tooltip = mm},
        {.name = "Label56", .kind = Kind::label, .value = DesignField::launcherDiameter, .left = 6120, .top = 6600,
         .width = 615, .height = 255, .background = cyan, .border = true, .tooltip = mm},
        {.name = "Label21", .kind = Kind::label, .value = DesignField::offsetOneSide, .left = 6720, .top = 6960,
         .width = 615, .height = 255, .background = yellow, .border = true, .tooltip = match},
        {.name = "Label22", .kind = Kind::label, .value = DesignField::offsetTwoSides, .left = 6720, .top = 7320,
         .width = 615, .height = 255, .background = yellow, .border = true, .tooltip = match},
        {.name = "Label31", .kind = Kind::label, .value = DesignField::singleSlotOffset, .left = 2160, .top = 7320,
         .width = 495, .height = 255, .background = yellow, .foreground = red, .border = true,
         .tooltip = QT_TRANSLATE_NOOP("Form1", "mm (Dato puramente teorico per adattare impedenza a 50 om)")},
        // The photograph and, above it, its dimension lines.
        {.name = "Image1", .kind = Kind::picture, .left = 7560, .top = 1200, .width = 2115, .height = 6885,
         .border = true, .font = Font::window, .visible = false},
        {.name = "Line1", .kind = Kind::line, .x1 = 6720, .y1 = 3600, .x2 = 7800, .y2 = 3120, .visible = false,
         .dimension = true},
        {.name = "Line2", .kind = Kind::line, .x1 = 7800, .y1 = 3720, .x2 = 8280, .y2 = 3720, .visible = false,
         .dimension = true},
        {.name = "Line3", .kind = Kind::line, .x1 = 7800, .y1 = 4320, .x2 = 7800, .y2 = 2160, .visible = false,
         .dimension = true},
        {.name = "Line4", .kind = Kind::line, .x1 = 8280, .y1 = 2160, .x2 = 7800, .y2 = 2160, .visible = false,
         .dimension = true},
        {.name = "Line6", .kind = Kind::line, .x1 = 7800, .y1 = 4320, .x2 = 8280, .y2 = 4320, .visible = false,
         .dimension = true},
        {.name = "Line7", .kind = Kind::line, .x1 = 6720, .y1 = 3960, .x2 = 7800, .y2 = 3960, .visible = false,
         .dimension = true},
        {.name = "Line8", .kind = Kind::line, .x1 = 7800, .y1 = 4800, .x2 = 8280, .y2 = 4800, .visible = false,
         .dimension = true},
        {.name = "Line9", .kind = Kind::line, .x1 = 7800, .y1 = 5160, .x2 = 8280, .y2 = 5160, .visible = false,
         .dimension = true},
        {.name = "Line10", .kind = Kind::line, .x1 = 7800, .y1 = 5160, .x2 = 7800, .y2 = 4800, .visible = false,
         .dimension = true},
        {.name = "Line11", .kind = Kind::line, .x1 = 6720, .y1 = 4320, .x2 = 7800, .y2 = 4920, .visible = false,
         .dimension = true},
        {.name = "Line12", .kind = Kind::line, .x1 = 8280, .y1 = 5640, .x2 = 6720, .y2 = 4680, .visible = false,
         .dimension = true},
    };
    // clang-format on
    return c;
}

} // namespace

// Callers may keep references to the rows, since the table does not change and lives until the
// program's static objects are destroyed. A new row is picked up by the window's loops without
// further work, but one that the window must address directly also needs its lookup by name in
// createControls, as Text1 has. Places are in twips, 1440 to the inch, and have to fit the client
// area of 9720 by 8145: Image1 ends at 7560 + 2115 = 9675 across and at 1200 + 6885 = 8085 down.
const std::vector<Control> &controls() {
    // Built when the function is first called, not while the program loads; the language makes
    // other threads wait until that is done, and a build that throws is tried again at the next
    // call. The rows hold strings, colours, numbers and enum values, with no widget, pixmap or
    // QFont among them, so the table can be made before the application object exists and can
    // outlive it.
    static const std::vector<Control> table = makeControls();
    return table;
}

// A caption field wins over the row's own text. Label8 thus shows the caption of lambda0, Command1
// its text "Esegui Calcolo ", and Label13 nothing until clockTicked writes the date and time.
// Nothing is cached: each call asks the translators installed at that moment, so retranslate gets
// the new words from the same row, while a widget keeps its old words until they are set again.
// Value labels get an empty text here, and retranslate passes over them so that the figures of a
// run stay on screen.
QString Control::shownText() const {
    // Result captions are looked up under the context "Risultati", not "Form1", and their source
    // words come from the field, so these rows carry no text; one given beside a caption would not
    // be shown. guideRatio has a value row but no caption row: Label39 and Label38, the slanted
    // Line5, then Label40 and Label41 draw λg / λ0 in its place, and those letters take the path
    // below.
    if (caption)
        return translated("Risultati", fieldCaption(*caption));
    // An empty text is returned without a lookup, so a blank control stays blank in every
    // language. The key has to match the marked literal exactly, as in "Esegui Calcolo " with its
    // closing space, or the lookup misses. When it does, translate returns the source, which is
    // how "λ" and "GHz" come through unmarked. The byte array from toUtf8 is a temporary that
    // lives until the whole expression ends, so the pointer stays good during the call.
    return text.isEmpty() ? text : QCoreApplication::translate("Form1", text.toUtf8().constData());
}

// Takes the row's stored tooltip even for a result: the unit shown over a value label comes from
// the table, not from the field, and must be kept in step with it by hand. The window calls this
// at creation and again after a change of language.
QString Control::shownTooltip() const {
    // Quotes and spaces belong to this key too, as in the tooltip of Text1, which ends with a
    // space after "GHz" in quotes.
    return tooltip.isEmpty() ? tooltip : QCoreApplication::translate("Form1", tooltip.toUtf8().constData());
}

} // namespace quindra::form1
