/*
 * Builds the milling program for one strip of the template as text. templateGcode picks the strip
 * and checks cutter and depth first, and returns a refusal in place of a program when one of them
 * won't do. Program then adds a line of G-code per call and doesn't track where the tool is, so
 * the order of the calls is the tool path: a rapid move across the face must follow up(). Launcher
 * and slots share the depths worked out by passDepths.
 */
#include "files/gcode.h"

#include "calc/catalogue.h"
#include "calc/numbers.h"
#include "wording/phrase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace quindra {

namespace {

std::string mm(double v) {
    char buffer[32];
    // Rounded before printing so that a tiny negative value, such as -0.0004, comes out as 0.000
    // and not as -0.000.
    const double r = std::round(v * 1000) / 1000;
    std::snprintf(buffer, sizeof buffer, "%.3f", r == 0 ? 0.0 : r);
    return buffer;
}

// A comment's text as both controllers take it: ASCII, no parentheses.
std::string commentText(const std::string &text) {
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        out += u >= 0x80 || u < 0x20 ? '?' : c == '(' ? '[' : c == ')' ? ']' : c;
    }
    return out;
}

class Program {
public:
    void line(const std::string &words) { text_ += words + '\n'; }
    void comment(const std::string &text) { line("(" + commentText(text) + ")"); }
    void rapid(double x, double y) { line("G0 X" + mm(x) + " Y" + mm(y)); }
    void up() { line("G0 Z" + mm(gcodeSafeHeight)); }
    void down(double z, double feed) { line("G1 Z" + mm(z) + " F" + mm(feed)); }
    void feed(double x, double y, double speed) { line("G1 X" + mm(x) + " Y" + mm(y) + " F" + mm(speed)); }
    // Counterclockwise to (x, y) round the centre (cx, cy).
    void arc(double x, double y, double cx, double cy, double fromX, double fromY, double speed) {
        line("G3 X" + mm(x) + " Y" + mm(y) + " I" + mm(cx - fromX) + " J" + mm(cy - fromY) + " F" + mm(speed));
    }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// The depths of the passes down to `depth`, each at most `pass` deeper.
std::vector<double> passDepths(double depth, double pass) {
    // Equal steps, not full passes and a remainder: depth 1.27 with pass 0.8 gives 2 passes, at
    // 0.635 and 1.27. The 1e-9 keeps rounding from adding a pass when the depth is an exact
    // multiple. `pass` must be above 0.
    const int count = std::max(1, static_cast<int>(std::ceil(depth / pass - 1e-9)));
    std::vector<double> depths;
    for (int k = 1; k <= count; ++k)
        depths.push_back(depth * k / count);
    return depths;
}

} // namespace

std::string gcodeDesignText(const Design &design) {
    const DesignNumbers &n = design.numbers;
    std::string guide;
    // Without a catalogue row for the position the name is left out and the text starts with the
    // width.
    if (const WaveguideType *row = catalogueRow(design.input.waveguidePosition))
        guide = std::string(row->name()) + " ";
    return guide + formatNumber(n.width, '.') + " x " + formatNumber(n.height, '.') + " mm, " +
           formatNumber(n.frequency, '.') + " GHz, " + formatNumber(n.slots, '.') + " slots";
}

std::string gcodeRefusalText(const GcodeRefusal &refusal) {
    switch (refusal.kind) {
    // Its message is the return after the switch, so the function has a result on every path.
    case GcodeRefusal::Kind::noStrip: break;
    case GcodeRefusal::Kind::cutterTooWide:
        return phrase("Dima", "La fresa è più larga delle fessure: serve una fresa di %1 mm al più")
            .arg(formatNumber(refusal.value, '.'))
            .str();
    case GcodeRefusal::Kind::badCutter: return phrase("Dima", "Il diametro della fresa deve superare 0 mm").str();
    case GcodeRefusal::Kind::badDepth: return phrase("Dima", "La profondità di taglio deve superare 0 mm").str();
    }
    return phrase("Dima", "Il programma si fa per una striscia sola: serve la lunghezza della guida").str();
}

std::variant<std::string, GcodeRefusal> templateGcode(const DrillingTemplate &drawing, const GcodeOptions &o,
                                                      const std::string &design) {
    // The first strip that isn't mirrored; later ones are ignored, so one program cuts one face.
    const Sheet *strip = nullptr;
    for (const Sheet &sheet : drawing.sheets)
        if (sheet.content == Sheet::Content::strip && !sheet.mirrored && !strip)
            strip = &sheet;
    if (!strip)
        return GcodeRefusal{GcodeRefusal::Kind::noStrip};
    const double cutter = o.cutter.value_or(drawing.slotWidth);
    // Written as a negated condition so that NaN, which fails any comparison, is refused too; the
    // depth check below works the same way.
    if (!(cutter > 0 && std::isfinite(cutter)))
        return GcodeRefusal{GcodeRefusal::Kind::badCutter};
    // The 1e-9 lets a cutter of the slot's own width pass despite rounding.
    if (cutter > drawing.slotWidth + 1e-9)
        return GcodeRefusal{GcodeRefusal::Kind::cutterTooWide, drawing.slotWidth};
    if (!(o.depth > 0 && std::isfinite(o.depth)))
        return GcodeRefusal{GcodeRefusal::Kind::badDepth};

    // X of the centre line, counted from the face's left edge: with an outer width of 25.4 it is
    // 12.7, and a hole at across -5 gets X 7.7.
    const double left = strip->outerWidth.value_or(strip->innerWidth) / 2;
    // The cutter's radius; the floor of 0.01 mm limits the number of passes for a very thin
    // cutter.
    const double pass = std::max(cutter / 2, 0.01);
    const std::vector<double> depths = passDepths(o.depth, pass);
    const double plunge = o.feed / 3;
    const auto at = [&](const Hole &h) { return std::pair(left + h.across, -h.along); };

    Program p;
    p.comment("Quindra: " + design);
    p.comment("front face, one strip of " + mm(strip->length) + " mm");
    p.comment("origin: the top edge at the face's left " + std::string(strip->outerWidth ? "outer" : "inner") +
              " edge, X across, Y along the guide (negative into it)," + " Z 0 on the face");
    p.comment("slots: cutter " + mm(cutter) + " mm, depth " + mm(o.depth) + " mm in " + std::to_string(depths.size()) +
              " passes; feed " + mm(o.feed) + " mm/min, spindle " + mm(o.rpm) + " rpm");
    p.line("G21 G90 G17 G94");
    // Lifts the tool before the first move across the face.
    p.up();
    p.line("M3 S" + mm(o.rpm));
    p.line("M8");

    // The holes: spotted, the launcher drilled through.
    p.comment("spot drill: the launcher's and the screws' centres");
    for (const Hole &h : strip->holes) {
        if (h.kind == Hole::Kind::slot)
            continue;
        const auto [x, y] = at(h);
        p.rapid(x, y);
        // The spot is 0.2 mm deep, or the full depth when that is less. For the screws this is all
        // the machining there is.
        p.down(-std::min(0.2, o.depth), plunge);
        p.up();
    }
    for (const Hole &h : strip->holes) {
        if (h.kind != Hole::Kind::launcher)
            continue;
        // Spindle and coolant stop before the M0 pause, while the tool is changed by hand, and
        // start again after it. The tool is already up from the last spot.
        p.line("M5");
        p.line("M9");
        p.comment("change to a drill of " + mm(h.width) + " mm for the launcher, then resume");
        p.line("M0");
        p.line("M3 S" + mm(o.rpm));
        p.line("M8");
        const auto [x, y] = at(h);
        p.rapid(x, y);
        // Each peck returns to the safe height, which clears the chips, and goes down again at the
        // plunge feed.
        for (const double z : depths) {
            p.down(-z, plunge);
            p.up();
        }
    }

    // The slots.
    p.line("M5");
    p.line("M9");
    p.comment("change to the cutter of " + mm(cutter) + " mm for the slots, then resume");
    p.line("M0");
    p.line("M3 S" + mm(o.rpm));
    p.line("M8");
    const double room = (drawing.slotWidth - cutter) / 2; // the outermost contour's half-width
    for (const Hole &h : strip->holes) {
        if (h.kind != Hole::Kind::slot)
            continue;
        const auto [x, y] = at(h);
        const double reach = roundEndReach(h.length, h.width);
        const double top = y + reach, bottom = y - reach; // the round ends' centres
        std::vector<double> contours;
        // Half-widths from the outermost inwards: slot 4 and cutter 1 give room 1.5 and the
        // contours 1.5, 0.7 and 0. A cutter as wide as the slot leaves just the 0.
        for (double d = room; d > 1e-9; d -= 0.8 * cutter)
            contours.push_back(d);
        // An exact 0, which the loop above can't produce; the test d == 0 below relies on it.
        contours.push_back(0);
        p.comment("slot " + std::to_string(h.number));
        p.rapid(x, bottom);
        for (const double z : depths) {
            // Goes deeper without lifting: the centre line comes last in each pass and ends at (x,
            // bottom), where the next plunge starts.
            p.down(-z, plunge);
            for (const double d : contours) {
                if (d == 0) {
                    // In from the last racetrack, then along the centre line and back.
                    if (contours.size() > 1)
                        p.feed(x, bottom, o.feed);
                    p.feed(x, top, o.feed);
                    p.feed(x, bottom, o.feed);
                    continue;
                }
                // Round the racetrack of half-width d, counterclockwise.
                p.feed(x + d, bottom, o.feed);
                // Up the right side, over the top, down the left side and round the bottom, back
                // to the start at x + d.
                p.feed(x + d, top, o.feed);
                p.arc(x - d, top, x, top, x + d, top, o.feed);
                p.feed(x - d, bottom, o.feed);
                p.arc(x + d, bottom, x, bottom, x - d, bottom, o.feed);
            }
        }
        // Needed before the next slot's rapid move, which would otherwise cross the face at
        // cutting depth.
        p.up();
    }
    p.line("M5");
    p.line("M9");
    p.line("M2");
    return p.take();
}

} // namespace quindra
