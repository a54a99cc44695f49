/*
 * Chooses fonts by lists of families, in which Qt falls back from one name to the next, and sizes
 * them in pixels. It also runs fontconfig's initialisation on a separate thread.
 */
#include "ui/common/fonts.h"

#include "ui/common/twips.h"

#include <QFontMetrics>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace quindra {

QFont legacyFont(FontFace face, double points, bool bold) {
    QFont font;
    switch (face) {
    case FontFace::msSansSerif:
        font.setFamilies(
            QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
        font.setStyleHint(QFont::SansSerif);
        break;
    case FontFace::msSerif:
    case FontFace::symbol:
        font.setFamilies(
            {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif")});
        font.setStyleHint(QFont::Serif);
        break;
    case FontFace::smallFonts:
        font.setFamilies(QStringList{QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                                     QStringLiteral("DejaVu Sans Condensed")});
        font.setStyleHint(QFont::SansSerif);
        break;
    }
    // A size in pixels keeps the text in step with the twips grid whatever dots per inch the
    // screen reports.
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    return font;
}

QFont fittingFont(const QFont &font, const QString &text, int width, int margin) {
    // With a margin of 8, a text of 95 pixels needs 103 and so takes the narrow face in a width of
    // 100.
    if (QFontMetrics(font).horizontalAdvance(text) + margin <= width)
        return font;
    // The copy keeps size and weight; only the families change, and the result is not measured
    // again.
    QFont narrow = font;
    narrow.setFamilies(QStringList{QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                                   QStringLiteral("DejaVu Sans Condensed")});
    return narrow;
}

FontConfigurationLoader::FontConfigurationLoader() : thread_([] { FcInit(); }) {}

FontConfigurationLoader::~FontConfigurationLoader() { wait(); }

void FontConfigurationLoader::wait() {
    // A thread can be joined only once, so the test lets wait() be called repeatedly and again by
    // the destructor. Destroying a thread still joinable would end the program.
    if (thread_.joinable())
        thread_.join();
}

} // namespace quindra
