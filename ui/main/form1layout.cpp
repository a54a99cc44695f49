#include "ui/main/form1layout.h"

#include "calc/catalogue.h"
#include "calc/presentation.h"

namespace quindra::form1 {

namespace {

QString caption(DesignField field) { return QString::fromUtf8(fieldPresentation(field).caption); }

std::vector<Control> makeControls() {
    using namespace colour;
    const QColor none;
    const QString noTip;
    const QString mm = QStringLiteral("mm");
    const QString match = QStringLiteral("mm (Per adattare impedenza a 50 om)");
    // One row a control: name, kind, text, x, y, w, h (twips), background,
    // foreground, border, centred, font, tooltip, visible[, at top].
    // clang-format off
    std::vector<Control> c = {
        // Header and status.
        {"Toolbar1", Kind::toolbar, {}, 0, 0, 9720, 615, none, none, false, false, Font::window, noTip, true},
        {"Label23", Kind::label,
         "QUINDRA // Antenna a fessure calcolo e dimensionamento per Guida rettangolare", 0, 720, 9615, 375, green,
         none, true, true, Font::banner, noTip, true},
        {"Label13", Kind::label, {}, 360, 1080, 2175, 255, yellow, none, true, true, Font::window, noTip, true},
        {"Label45", Kind::label,
         "Versione del Software non definitiva e in fase di perfezionamento  -  Vers.", 0, 7800, 7455, 255, red,
         yellow, true, true, Font::window, noTip, true},

        // Input area.
        {"Label43", Kind::label, "Inserimento Dati", 120, 1440, 2655, 255, salmon, none, false, true, Font::window,
         noTip, true},
        {"Label44", Kind::label, "Seleziona Tipo Guida Rettangolare", 120, 1800, 2655, 255, salmon, none, false,
         false, Font::small, noTip, true},
        {"Combo1", Kind::selector, QString::fromUtf8(waveguideInitialText), 120, 2160, 4575, 315, salmon, none, false,
         false, Font::window,
         "Selezionare il tipo di Guida Rettangolare - Verranno preimpostate le misure della Guida", true},
        {"Label1", Kind::label, "Frequenza", 120, 2640, 1335, 255, salmon, none, true, true, Font::small, noTip, true},
        {"Text1", Kind::textBox, {}, 1560, 2640, 615, 285, salmon, QColor(0, 0, 0), false, false, Font::small,
         "Inserire la Frequenza in \"GHz\" ", true},
        {"Label2", Kind::label, "GHz", 2280, 2640, 495, 255, grey, none, false, true, Font::small, noTip, true},
        {"Label3", Kind::label, "Larghezza Guida", 120, 3000, 1335, 255, salmon, none, true, true, Font::small, noTip,
         true},
        {"Text2", Kind::textBox, {}, 1560, 3000, 615, 285, salmon, none, false, false, Font::small,
         "Inserire Larghezza della guida in \"mm\" ", true},
        {"Label6", Kind::label, "mm", 2280, 3000, 495, 255, grey, none, false, true, Font::small, noTip, true},
        {"Label4", Kind::label, "Altezza Guida", 120, 3360, 1335, 255, salmon, none, true, true, Font::small, noTip,
         true},
        {"Text3", Kind::textBox, {}, 1560, 3360, 615, 285, salmon, none, false, false, Font::small,
         "Inserire Altezza della guida in \"mm\" ", true},
        {"Label7", Kind::label, "mm", 2280, 3360, 495, 255, grey, none, false, true, Font::small, noTip, true},
        {"Label5", Kind::label, "N° Fessure", 120, 3720, 1335, 255, salmon, none, true, true, Font::small, noTip,
         true},
        {"Combo2", Kind::selector, "2", 1560, 3720, 615, 285, salmon, none, false, false, Font::small,
         "Selezionare o impostare il numero di fessure", true},

        // Command area; the frame lies behind its controls.
        {"Frame1", Kind::frame, {}, 120, 4320, 2655, 2535, none, none, false, false, Font::window,
         "Area Pulsanti di Comando", true},
        {"Command1", Kind::button, "Esegui Calcolo ", 600, 4560, 1575, 495, none, none, false, false, Font::button,
         "Premere per Eseguire il Calcolo", true},
        {"ProgressBar1", Kind::progressBar, {}, 240, 5160, 2415, 210, none, none, false, false, Font::window, noTip,
         false},
        {"Command3", Kind::button, "Stampa", 960, 5520, 855, 495, none, none, false, false, Font::button,
         "Premere per eseguire la Stampa Immagine della Finestra Attiva", false},
        {"Command2", Kind::button, "Fine", 720, 6240, 1335, 375, none, none, false, false, Font::button,
         "Premere per chiudere applicazione", true},

        // Captions and symbols of the results.
        {"Label8", Kind::label, caption(DesignField::lambda0), 3000, 1320, 2535, 255, cyan, none, true, false,
         Font::small, noTip, true},
        {"Label36", Kind::label, "λ", 5640, 1320, 255, 375, none, none, false, false, Font::symbol, noTip, true},
        {"Label37", Kind::label, "0", 5880, 1560, 135, 255, none, none, false, false, Font::window, noTip, true},
        {"Label9", Kind::label, caption(DesignField::lambdaG), 3000, 1800, 2535, 255, cyan, none, true, false,
         Font::small, noTip, true},
        {"Label32", Kind::label, "λ", 5640, 1680, 255, 495, none, none, false, false, Font::symbol, noTip, true},
        {"Label33", Kind::label, "g", 5880, 1920, 135, 375, none, none, false, false, Font::window, noTip, true},
        {"Label39", Kind::label, "λ", 5040, 2160, 255, 375, none, none, false, false, Font::symbol, noTip, true},
        {"Label38", Kind::label, "g", 5280, 2400, 135, 255, none, none, false, false, Font::window, noTip, true},
        {"Label40", Kind::label, "λ", 5640, 2160, 255, 375, none, none, false, false, Font::symbol, noTip, true},
        {"Label41", Kind::label, "0", 5880, 2400, 255, 255, none, none, false, false, Font::window, noTip, true},
        {"Line5", Kind::line, {}, 5400, 2640, 5640, 2160, none, none, false, false, Font::window, noTip, true},
        {"Label10", Kind::label, caption(DesignField::beamWidth), 3000, 2640, 3015, 255, cyan, none, true, false,
         Font::small, noTip, true},
        {"Label42", Kind::label, "Δθ", 6840, 2640, 375, 375, none, none, false, false, Font::symbolTheta, noTip, true},
        {"Label11", Kind::label, caption(DesignField::gain), 3000, 3000, 3015, 255, cyan, none, true, false,
         Font::small, noTip, true},
        {"Label12", Kind::label, "dB", 6840, 3000, 375, 375, none, none, false, false, Font::unitDb, noTip, true},
        {"Label34", Kind::label, caption(DesignField::lastSlotToTopEdge), 3000, 3360, 3015, 375, cyan, none, true,
         false, Font::small, noTip, true},
        {"Label29", Kind::label, caption(DesignField::slotSpacing), 3000, 3840, 3015, 255, cyan, none, true, false,
         Font::small, noTip, true},
        {"Label25", Kind::label, caption(DesignField::slotHeight), 3000, 4200, 3015, 255, cyan, none, true, false,
         Font::small, noTip, true},
        {"Label24", Kind::label, caption(DesignField::slotDiameter), 3000, 4560, 3015, 255, cyan, none, true, false,
         Font::small, noTip, true},
        {"Label51", Kind::label, caption(DesignField::launcherToBottomEdge), 3000, 4920, 3015, 375, cyan, none, true,
         false, Font::small, noTip, true},
        {"Label50", Kind::label, caption(DesignField::launcherToFirstScrew), 3000, 5400, 3015, 375, cyan, none, true,
         false, Font::small, noTip, true},
        {"Label48", Kind::label, caption(DesignField::screwSpacing), 3000, 5880, 3015, 255, cyan, none, true, false,
         Font::small, noTip, true},
        {"Label53", Kind::label, caption(DesignField::launcherLength), 3000, 6240, 3015, 255, cyan, none, true, false,
         Font::small, noTip, true},
        {"Label55", Kind::label, caption(DesignField::launcherDiameter), 3000, 6600, 3015, 255, cyan, none, true,
         false, Font::small, noTip, true},
        {"Label30", Kind::label, "Distanza asse fessura/guida in mm", 0, 6960, 2895, 255, yellow, none, true, false,
         Font::small, noTip, true},
        {"Label46", Kind::label, caption(DesignField::singleSlotOffset), 960, 7320, 1095, 135, none, yellow, false,
         false, Font::smallPlain, noTip, true, true},
        {"Label14", Kind::label, caption(DesignField::offsetOneSide), 3000, 6960, 3615, 255, yellow, none, true, false,
         Font::small, noTip, true},
        {"Label15", Kind::label, caption(DesignField::offsetTwoSides), 3000, 7320, 3615, 255, yellow, none, true,
         false, Font::small, noTip, true},

        // The value labels.
        {"Label16", Kind::label, {}, 6120, 1320, 735, 255, cyan, none, true, false, Font::small, mm, true},
        {"Label17", Kind::label, {}, 6120, 1800, 735, 255, cyan, none, true, false, Font::small, mm, true},
        {"Label18", Kind::label, {}, 6120, 2280, 735, 255, cyan, none, true, false, Font::small, noTip, true},
        {"Label19", Kind::label, {}, 6120, 2640, 615, 255, cyan, none, true, false, Font::small, noTip, true},
        {"Label20", Kind::label, {}, 6120, 3000, 615, 255, cyan, none, true, false, Font::small, noTip, true},
        {"Label35", Kind::label, {}, 6120, 3480, 615, 255, cyan, none, true, false, Font::small, mm, true},
        {"Label28", Kind::label, {}, 6120, 3840, 615, 255, cyan, none, true, false, Font::small, mm, true},
        {"Label27", Kind::label, {}, 6120, 4200, 615, 255, cyan, none, true, false, Font::small, mm, true},
        {"Label26", Kind::label, {}, 6120, 4560, 615, 255, cyan, none, true, false, Font::small,
         "mm Diametro Fessura", true},
        {"Label49", Kind::label, {}, 6120, 5040, 615, 255, cyan, none, true, false, Font::small, mm, true},
        {"Label47", Kind::label, {}, 6120, 5520, 615, 255, cyan, none, true, false, Font::small, mm, true},
        {"Label52", Kind::label, {}, 6120, 5880, 615, 255, cyan, none, true, false, Font::small, mm, true},
        {"Label54", Kind::label, {}, 6120, 6240, 615, 255, cyan, none, true, false, Font::small, mm, true},
        {"Label56", Kind::label, {}, 6120, 6600, 615, 255, cyan, none, true, false, Font::small, mm, true},
        {"Label21", Kind::label, {}, 6720, 6960, 615, 255, yellow, none, true, false, Font::small, match, true},
        {"Label22", Kind::label, {}, 6720, 7320, 615, 255, yellow, none, true, false, Font::small, match, true},
        {"Label31", Kind::label, {}, 2160, 7320, 495, 255, yellow, red, true, false, Font::small,
         "mm (Dato puramente teorico per adattare impedenza a 50 om)", true},

        // The photograph and, above it, its dimension lines.
        {"Image1", Kind::picture, {}, 7560, 1200, 2115, 6885, none, none, true, false, Font::window, noTip, false},
        {"Line1", Kind::line, {}, 6720, 3600, 7800, 3120, none, none, false, false, Font::window, noTip, false},
        {"Line2", Kind::line, {}, 7800, 3720, 8280, 3720, none, none, false, false, Font::window, noTip, false},
        {"Line3", Kind::line, {}, 7800, 4320, 7800, 2160, none, none, false, false, Font::window, noTip, false},
        {"Line4", Kind::line, {}, 8280, 2160, 7800, 2160, none, none, false, false, Font::window, noTip, false},
        {"Line6", Kind::line, {}, 7800, 4320, 8280, 4320, none, none, false, false, Font::window, noTip, false},
        {"Line7", Kind::line, {}, 6720, 3960, 7800, 3960, none, none, false, false, Font::window, noTip, false},
        {"Line8", Kind::line, {}, 7800, 4800, 8280, 4800, none, none, false, false, Font::window, noTip, false},
        {"Line9", Kind::line, {}, 7800, 5160, 8280, 5160, none, none, false, false, Font::window, noTip, false},
        {"Line10", Kind::line, {}, 7800, 5160, 7800, 4800, none, none, false, false, Font::window, noTip, false},
        {"Line11", Kind::line, {}, 6720, 4320, 7800, 4920, none, none, false, false, Font::window, noTip, false},
        {"Line12", Kind::line, {}, 8280, 5640, 6720, 4680, none, none, false, false, Font::window, noTip, false},
    };
    // clang-format on
    return c;
}

} // namespace

const std::vector<Control> &controls() {
    static const std::vector<Control> table = makeControls();
    return table;
}

const std::array<QString, designFieldCount> &valueLabelNames() {
    static const std::array<QString, designFieldCount> names = {
        "Label16", "Label17", "Label18", "Label19", "Label20", "Label21", "Label22", "Label26", "Label27",
        "Label28", "Label31", "Label35", "Label49", "Label47", "Label52", "Label54", "Label56",
    };
    return names;
}

const std::array<QString, 11> &dimensionLineNames() {
    static const std::array<QString, 11> names = {"Line1", "Line2", "Line3",  "Line4",  "Line6", "Line7",
                                                  "Line8", "Line9", "Line10", "Line11", "Line12"};
    return names;
}

} // namespace quindra::form1
