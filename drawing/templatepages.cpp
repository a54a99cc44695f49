#include "drawing/templatepages.h"

#include "drawing/ink.h"
#include "drawing/templatetable.h"

#include "calc/bandcheck.h"
#include "calc/catalogue.h"
#include "calc/numbers.h"
#include "files/paths.h"
#include "files/recordfile.h"
#include "files/translated.h"
#include "wording/designwords.h"
#include "wording/templatewords.h"

#include <QBuffer>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace quindra {

namespace {

QString said(const char *text) { return translated("Dima", text); }

// The page, in mm.
constexpr double margin = 10;
constexpr double headerHeight = 20;
constexpr double footerHeight = 22;
constexpr double stripLeft = 30;   // the guide's left outer edge sits here, leaving room for the marks
constexpr double verticalBar = 19; // the upright calibration bar, its ticks to the left
constexpr double tableLeft = 25;   // the table pages' grids, clear of the upright bar

using namespace ink;

double drawnWidth(const Sheet &s) { return s.outerWidth.value_or(s.innerWidth); }

// How far below the sheet's top a position along it lies.
double down(const Sheet &s, double along) { return s.reference == Edge::top ? along : s.length - along; }

// A drilling cross: where the centre punch goes.
void cross(QPainter &p, QPointF c, double arm) {
    p.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
}

// One sheet from `from` to `to` mm below its top, with its top at `top` on
// the page and its centre line at `centre`.
void paintSheetPart(QPainter &p, const Sheet &s, double from, double to, double top, double centre) {
    p.save();
    const double half = drawnWidth(s) / 2 + 12; // room for the numbers beside the holes
    // The guide's edge lines are drawn whole where the part reaches them.
    const double above = from <= 0 ? 1 : 0;
    const double below = to >= s.length ? 1 : 0;
    p.setClipRect(QRectF(centre - half, top - above, 2 * half, to - from + above + below));
    const auto y = [&](double d) { return top + (d - from); };

    // The guide: inner edges, outer edges when given, the centre line, the reference edge.
    p.setPen(pen(0.15));
    for (double side : {-1.0, 1.0})
        p.drawLine(QPointF(centre + side * s.innerWidth / 2, y(0)),
                   QPointF(centre + side * s.innerWidth / 2, y(s.length)));
    if (s.outerWidth) {
        p.setPen(pen(0.35));
        for (double side : {-1.0, 1.0})
            p.drawLine(QPointF(centre + side * *s.outerWidth / 2, y(0)),
                       QPointF(centre + side * *s.outerWidth / 2, y(s.length)));
    }
    p.setPen(pen(0.15, Qt::DashDotLine, grey));
    p.drawLine(QPointF(centre, y(0)), QPointF(centre, y(s.length)));
    // The reference edge; a strip as long as the guide has both of its ends.
    const bool topEdge = s.reference == Edge::top || s.wholeGuide;
    const bool bottomEdge = s.reference == Edge::bottom || s.wholeGuide;
    p.setPen(pen(0.5));
    for (const double edge : {0.0, s.length}) {
        const bool top = edge == 0;
        if (!(top ? topEdge : bottomEdge))
            continue;
        p.drawLine(QPointF(centre - drawnWidth(s) / 2, y(edge)), QPointF(centre + drawnWidth(s) / 2, y(edge)));
        if (edge >= from && edge <= to)
            text(
                p, QPointF(centre - drawnWidth(s) / 2 + 1, y(edge) + (top ? 3.2 : -1.2)),
                said(top ? QT_TRANSLATE_NOOP("Dima", "bordo superiore") : QT_TRANSLATE_NOOP("Dima", "bordo inferiore")),
                smallText);
    }

    for (const Hole &h : s.holes) {
        const QPointF c(centre + h.across, y(down(s, h.along)));
        p.setPen(pen(0.2));
        p.setBrush(Qt::NoBrush);
        QString label;
        if (h.kind == Hole::Kind::slot) {
            const QRectF slot(c.x() - h.width / 2, c.y() - h.length / 2, h.width, h.length);
            p.drawRoundedRect(slot, h.width / 2, h.width / 2);
            // The two drill centres of the round ends.
            const double reach = roundEndReach(h.length, h.width);
            p.setPen(pen(0.08));
            cross(p, QPointF(c.x(), c.y() - reach), std::max(0.8, h.width));
            cross(p, QPointF(c.x(), c.y() + reach), std::max(0.8, h.width));
            label = QString::number(h.number);
        } else {
            p.drawEllipse(c, h.width / 2, h.length / 2);
            p.setPen(pen(0.08));
            cross(p, c, h.width / 2 + 1.5);
            label = h.kind == Hole::Kind::launcher ? said(QT_TRANSLATE_NOOP("Dima", "L"))
                                                   : said(QT_TRANSLATE_NOOP("Dima", "V%1")).arg(h.number);
        }
        // The number beside the hole, clear of its drilling cross.
        const double beside = (h.kind == Hole::Kind::slot ? h.width / 2 : h.width / 2 + 1.5) + 1;
        const double right = h.across >= 0 ? 1 : -1;
        text(p, QPointF(c.x() + right * beside - (right < 0 ? 1.6 * label.size() : 0), c.y() + smallText / 3), label,
             smallText);
    }
    p.restore();
}

QString calibrationWords() {
    return said(QT_TRANSLATE_NOOP("Dima", "100 mm - stampare al 100%, senza adattare alla pagina"));
}

// The 100 mm bar along the page, ticks above it.
void calibration(QPainter &p, double left, double baseline) {
    p.setPen(pen(0.15));
    p.drawLine(QPointF(left, baseline), QPointF(left + calibrationBar, baseline));
    for (int mm = 0; mm <= calibrationBar; ++mm) {
        const double tick = mm % 10 == 0 ? 4 : mm % 5 == 0 ? 2.5 : 1.5;
        p.drawLine(QPointF(left + mm, baseline), QPointF(left + mm, baseline - tick));
        if (mm % 10 == 0)
            text(p, QPointF(left + mm - 0.8 * QString::number(mm).size(), baseline - 5), QString::number(mm),
                 smallText);
    }
    text(p, QPointF(left, baseline + 4.5), calibrationWords(), textSize);
}

// The 100 mm bar down the page, at `x` from `top`, ticks to its left: a
// printer may scale one direction and not the other.
void verticalCalibration(QPainter &p, double x, double top) {
    p.setPen(pen(0.15));
    p.drawLine(QPointF(x, top), QPointF(x, top + calibrationBar));
    for (int mm = 0; mm <= calibrationBar; ++mm) {
        const double tick = mm % 10 == 0 ? 4 : mm % 5 == 0 ? 2.5 : 1.5;
        p.drawLine(QPointF(x, top + mm), QPointF(x - tick, top + mm));
    }
    // The numbers and the words read from the bottom of the page up.
    p.save();
    p.translate(x, top);
    p.rotate(-90);
    for (int mm = 0; mm <= calibrationBar; mm += 10)
        text(p, QPointF(-mm - 0.8 * QString::number(mm).size(), -5), QString::number(mm), smallText);
    text(p, QPointF(-calibrationBar, -8.5), calibrationWords(), smallText);
    p.restore();
}

// The cross that the sheets are taped together on, beside the guide.
void alignmentMarks(QPainter &p, const Sheet &s, double centre, double atY) {
    p.setPen(pen(0.2));
    for (double side : {-1.0, 1.0}) {
        const QPointF c(centre + side * (drawnWidth(s) / 2 + 6), atY);
        cross(p, c, 3);
        p.drawEllipse(c, 1.5, 1.5);
    }
}

double drawingHeight(Paper paper) {
    return pageSize(paper).size(QPageSize::Millimeter).height() - 2 * margin - headerHeight - footerHeight;
}

} // namespace

TemplateTexts templateTexts(const Design &design, SlotFaces faces, char separator) {
    TemplateTexts t;
    t.decimalSeparator = separator;
    t.design = QString::fromStdString(templateDesignText(design, faces, separator));
    for (const BandCheck &check : design.checks)
        if (check.level == BandCheck::Level::warning)
            t.checks.append(QString::fromStdString(bandCheckText(check, separator)));
    return t;
}

Paper defaultPaper() { return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? Paper::letter : Paper::a4; }

QPageSize pageSize(Paper paper) { return QPageSize(paper == Paper::a4 ? QPageSize::A4 : QPageSize::Letter); }

std::vector<PagePart> layOutPages(const DrillingTemplate &drawing, const TemplateTexts &texts, Paper paper) {
    std::vector<PagePart> pages;
    const double height = drawingHeight(paper);
    for (std::size_t i = 0; i < drawing.sheets.size(); ++i) {
        const double length = drawing.sheets[i].length;
        // Each page after the first repeats the last `tileOverlap` mm of the one before.
        for (double from = 0;; from += height - tileOverlap) {
            pages.push_back({static_cast<int>(i), from, std::min(from + height, length)});
            if (from + height >= length)
                break;
        }
    }
    const std::size_t tables = tablePages(drawing, texts, height).size();
    for (std::size_t k = 0; k < tables; ++k)
        pages.push_back({-1, 0, 0, static_cast<int>(k)});
    return pages;
}

void paintTemplatePage(QPainter &p, const DrillingTemplate &d, const TemplateTexts &t,
                       const std::vector<PagePart> &pages, int index, Paper paper) {
    const QSizeF page = pageSize(paper).size(QPageSize::Millimeter);
    const PagePart &part = pages[static_cast<std::size_t>(index)];
    const QString title = part.sheet < 0
                              ? said(QT_TRANSLATE_NOOP("Dima", "Tabella delle misure"))
                              : QString::fromStdString(sheetTitle(d.sheets[static_cast<std::size_t>(part.sheet)]));
    text(p, QPointF(margin, margin + 4), said(QT_TRANSLATE_NOOP("Dima", "Quindra - Dima di Foratura - ")) + title,
         textSize, true);
    text(p, QPointF(margin, margin + 9), t.design, smallText);
    text(p, QPointF(margin, margin + 14),
         said(QT_TRANSLATE_NOOP("Dima", "pagina %1 di %2 - ")).arg(index + 1).arg(pages.size()) +
             QString::fromStdString(alignmentText(d)),
         smallText);
    const double top = margin + headerHeight;
    calibration(p, margin, page.height() - margin - 8);
    verticalCalibration(p, verticalBar, top);
    if (part.sheet < 0) {
        const auto table = tablePages(d, t, drawingHeight(paper));
        paintTableItems(p, d, t, table[static_cast<std::size_t>(part.table)], QPointF(tableLeft, top));
        return;
    }
    const Sheet &s = d.sheets[static_cast<std::size_t>(part.sheet)];
    const double centre = stripLeft + drawnWidth(s) / 2;
    paintSheetPart(p, s, part.from, part.to, top, centre);
    // Two pages of one sheet join on one line in the middle of the part
    // they share: the same place on the guide on both, with the same
    // crosses. The upper page is cut on it and laid over the lower one.
    const auto join = [&](double along, const QString &what, double textDrop) {
        const double atY = top + (along - part.from);
        p.setPen(pen(0.15, Qt::DashLine));
        p.drawLine(QPointF(verticalBar + 1, atY), QPointF(page.width() - margin, atY));
        text(p, QPointF(page.width() - margin - textWidth(what, smallText), atY + textDrop), what, smallText);
        alignmentMarks(p, s, centre, atY);
    };
    const bool continued = index + 1 < static_cast<int>(pages.size()) && pages[index + 1].sheet == part.sheet;
    if (continued)
        join(pages[index + 1].from + tileOverlap / 2,
             said(QT_TRANSLATE_NOOP("Dima", "tagliare qui e posare sulla pagina %1, linea su linea")).arg(index + 2),
             -1);
    if (part.from > 0)
        join(part.from + tileOverlap / 2,
             said(QT_TRANSLATE_NOOP("Dima", "qui il bordo tagliato della pagina %1, sopra questa")).arg(index), 3.2);
}

bool paintTemplatePages(QPagedPaintDevice &device, const DrillingTemplate &drawing, const TemplateTexts &texts,
                        Paper paper) {
    device.setPageSize(pageSize(paper));
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    const std::vector<PagePart> pages = layOutPages(drawing, texts, paper);
    QPainter p;
    if (!p.begin(&device))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    // Device pixels to millimetres: the page's own resolution, no fitting.
    const double scale = device.logicalDpiX() / 25.4;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        p.save();
        p.scale(scale, scale);
        paintTemplatePage(p, drawing, texts, pages, static_cast<int>(i), paper);
        p.restore();
    }
    return p.end();
}

QSizeF sheetsSize(const DrillingTemplate &drawing) {
    double width = 0, height = 0;
    for (const Sheet &s : drawing.sheets) {
        width += drawnWidth(s) + 30;
        height = std::max(height, s.length);
    }
    return {width, height + 10};
}

void paintSheets(QPainter &p, const DrillingTemplate &drawing) {
    double left = 0;
    for (const Sheet &s : drawing.sheets) {
        const double centre = left + 15 + drawnWidth(s) / 2;
        text(p, QPointF(left + 2, 4), QString::fromStdString(sheetTitle(s)), smallText, true);
        paintSheetPart(p, s, 0, s.length, 8, centre);
        left += drawnWidth(s) + 30;
    }
}

Status writeTemplatePdf(const QString &path, const DrillingTemplate &drawing, const TemplateTexts &texts, Paper paper) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1200);
        pdf.setTitle(said(QT_TRANSLATE_NOOP("Dima", "Quindra - Dima di Foratura")));
        pdf.setCreator(QStringLiteral("Quindra"));
        if (!paintTemplatePages(pdf, drawing, texts, paper))
            return Status::failure(
                said(QT_TRANSLATE_NOOP("Dima", "Impossibile disegnare la dima nel file %1")).arg(displayPath(path)));
    }
    return writeWholeFile(path, bytes);
}

Status writeTemplateSvg(const QString &path, const DrillingTemplate &drawing, const TemplateTexts &texts) {
    // Hundredths of a millimetre: 2540 of them to the inch.
    constexpr double units = 100;
    // The size to the hundredth of a millimetre, the same in the width and
    // height attributes and in the view box.
    const QSizeF raw = sheetsSize(drawing);
    const QSize pixels(static_cast<int>(std::ceil(raw.width() * units)),
                       static_cast<int>(std::ceil(raw.height() * units)));
    const QSizeF size(pixels.width() / units, pixels.height() / units);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setResolution(static_cast<int>(25.4 * units));
        svg.setSize(pixels);
        // The drawing's own units are millimetres.
        svg.setViewBox(QRectF(QPointF(0, 0), size));
        svg.setTitle(said(QT_TRANSLATE_NOOP("Dima", "Quindra - Dima di Foratura")));
        svg.setDescription(texts.design);
        QPainter p;
        if (!p.begin(&svg))
            return Status::failure(
                said(QT_TRANSLATE_NOOP("Dima", "Impossibile disegnare la dima nel file %1")).arg(displayPath(path)));
        paintSheets(p, drawing);
        p.end();
    }
    return writeWholeFile(path, bytes);
}

} // namespace quindra
