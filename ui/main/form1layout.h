// The controls of the main window: one table of names, kinds, texts, places
// (in twips), colours, fonts, tooltips and visibility at creation.
#pragma once

#include "calc/design.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace quindra::form1 {

enum class Kind { label, textBox, selector, button, frame, progressBar, picture, line, toolbar };

// The fonts of the window, as its controls use them.
enum class Font {
    window,      // MS Sans Serif 8.25 pt bold
    button,      // MS Sans Serif 8.25 pt
    small,       // Small Fonts 6.75 pt bold
    smallPlain,  // Small Fonts 6.75 pt
    banner,      // MS Serif 9.75 pt bold
    symbol,      // the Greek letters, 15.75 pt bold
    symbolTheta, // Δθ, 14.25 pt bold
    unitDb,      // MS Sans Serif 12 pt bold
};

namespace colour {
inline const QColor salmon{255, 128, 128};
inline const QColor grey{192, 192, 192};
inline const QColor cyan{0, 255, 255};
inline const QColor yellow{255, 255, 0};
inline const QColor green{0, 255, 0};
inline const QColor red{255, 0, 0};
} // namespace colour

// One control. Rows name only what differs from these defaults.
struct Control {
    QString name{};
    Kind kind = Kind::label;
    QString text{};
    std::optional<DesignField> caption{}; // a result's caption label: its text is the field's caption
    std::optional<DesignField> value{};   // a result's value label: a run writes the field's value here
    // Left, top, width and height in twips; a line has its two ends instead.
    int left = 0, top = 0, width = 0, height = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QColor background{}; // invalid: the window's own
    QColor foreground{}; // invalid: the window's text colour
    bool border = false;
    bool centred = false;
    Font font = Font::small;
    QString tooltip{};
    bool visible = true;
    // Text at the top of the label instead of its middle: for a label lower
    // than its font's line, whose letters fit only from the top.
    bool atTop = false;
    // One of the lines drawn over the photograph, shown with a result.
    bool dimension = false;
    // A symbol or unit drawn beside a result's caption (λ, 0, g, Δθ, dB), which
    // the caption's accessible name already says.
    bool symbolOnly = false;

    // The text the control shows at creation, and its tooltip, in the
    // language chosen.
    QString shownText() const;
    QString shownTooltip() const;
};

// Every control in creation order (later ones lie above earlier ones).
const std::vector<Control> &controls();

// The client area, in twips.
inline constexpr int clientWidth = 9720;
inline constexpr int clientHeight = 8145;

} // namespace quindra::form1
