// The font faces the windows were drawn with, mapped to the nearest faces
// installed by the install step (Debian's fonts-liberation): MS Sans Serif
// to Liberation Sans, MS Serif to Liberation Serif, Small Fonts to Liberation
// Sans Narrow, and Symbol to Liberation Serif, which has the Greek letters
// the program shows in its place.
#pragma once

#include <QFont>

#include <thread>

namespace quindra {

enum class FontFace { msSansSerif, msSerif, smallFonts, symbol };

// The face at `points` (sized in pixels of the twips grid), bold or not.
QFont legacyFont(FontFace face, double points, bool bold);

// `font`, or the narrow cut of the same size when `text` would not fit in
// `width` pixels (less `margin` for the widget's own frame).
QFont fittingFont(const QFont &font, const QString &text, int width, int margin);

// Reads the system's font configuration (its files and caches) on a thread
// of its own from construction on. Made before the application connects to
// the display, it has done by the time the first text is measured, which then
// no longer waits for it. wait(), or the destructor, joins the thread.
class FontConfigurationLoader {
public:
    FontConfigurationLoader();
    ~FontConfigurationLoader();
    FontConfigurationLoader(const FontConfigurationLoader &) = delete;
    FontConfigurationLoader &operator=(const FontConfigurationLoader &) = delete;
    void wait();

private:
    std::thread thread_;
};

} // namespace quindra
