// The pages of a drilling template as laid out, before anything is painted:
// the drawing's tiles and the table's pages.
#include "drawing/templatepages.h"
#include "drawing/templatetable.h"
#include "wording/designwords.h"
#include "wording/templatewords.h"

#include "calc/design.h"
#include "calc/template.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace quindra {
namespace {

Design run(const char *f, const char *a, const char *b, const char *n, int position) {
    Design design = calculateDesign({position, f, a, b, n});
    EXPECT_TRUE(design.completed()) << designRefusalText(design, '.').value_or("");
    return design;
}
Design SetWR90() { return run("10", "22.86", "10.16", "16", 8); }     // 16 slots
Design SetWR90Long() { return run("10", "22.86", "10.16", "48", 8); } // the longest slot count
Design SetWR650() { return run("1.7", "165.1", "82.55", "16", 0); }   // the longest guide wavelength

DrillingTemplate drawingOf(const Design &design, TemplateOptions options = {}) {
    const TemplateOutcome t = makeTemplate(design, options);
    EXPECT_TRUE(t.drawing) << templateRefusalText(*t.refusal, '.');
    return t.drawing.value_or(DrillingTemplate{});
}

struct LayoutCase {
    const char *name;
    Design design;
    TemplateOptions options;
    Paper paper;
};

class PageLayout : public ::testing::TestWithParam<LayoutCase> {};

// Every sheet is drawn whole, from its edge to its end, on pages of one
// height that each repeat the last tileOverlap mm of the one before; then
// come the table's pages, as many as the table has.
TEST_P(PageLayout, EachSheetIsCoveredOnceWithTheOverlapThenTheTable) {
    const LayoutCase &c = GetParam();
    const DrillingTemplate d = drawingOf(c.design, c.options);
    const TemplateTexts texts = templateTexts(c.design, c.options.faces, '.');
    const std::vector<PagePart> pages = layOutPages(d, texts, c.paper);
    std::map<int, std::vector<PagePart>> bySheet;
    std::size_t tables = 0;
    bool tableSeen = false;
    for (const PagePart &p : pages) {
        if (p.sheet < 0) {
            EXPECT_EQ(p.table, static_cast<int>(tables)) << "the table pages in order";
            ++tables;
            tableSeen = true;
            continue;
        }
        EXPECT_FALSE(tableSeen) << "a drawing page after the table";
        EXPECT_LT(p.sheet, static_cast<int>(d.sheets.size()));
        bySheet[p.sheet].push_back(p);
    }
    ASSERT_EQ(bySheet.size(), d.sheets.size());
    double height = 0;
    for (const auto &[sheet, parts] : bySheet) {
        const double length = d.sheets[static_cast<std::size_t>(sheet)].length;
        EXPECT_DOUBLE_EQ(parts.front().from, 0);
        EXPECT_DOUBLE_EQ(parts.back().to, length);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_LT(parts[i].from, parts[i].to);
            if (i + 1 < parts.size()) {
                // A full page, as tall as every other full page.
                const double tall = parts[i].to - parts[i].from;
                if (height == 0)
                    height = tall;
                EXPECT_NEAR(tall, height, 1e-9);
                EXPECT_NEAR(parts[i + 1].from, parts[i].to - tileOverlap, 1e-9) << "page " << i + 1;
            }
        }
        if (height > 0) {
            EXPECT_LE(parts.back().to - parts.back().from, height + 1e-9);
        }
    }
    EXPECT_GE(tables, 1u);
    // The table takes the pages it lays out at the drawing's height (one
    // page's height when no sheet needed two).
    if (height > 0) {
        EXPECT_EQ(tables, tablePages(d, texts, height).size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Templates, PageLayout,
    ::testing::Values(LayoutCase{"WR90_16_A4", SetWR90(), {}, Paper::a4},
                      LayoutCase{"WR90_16_Letter_both", SetWR90(), {.faces = SlotFaces::both}, Paper::letter},
                      LayoutCase{"WR90_48_A4", SetWR90Long(), {}, Paper::a4},
                      LayoutCase{"WR90_16_strip_A4", SetWR90(), {.guideLength = 600.0}, Paper::a4},
                      LayoutCase{"WR650_16_strip_20m_Letter", SetWR650(), {.guideLength = 20000.0}, Paper::letter}),
    [](const ::testing::TestParamInfo<LayoutCase> &info) { return std::string(info.param.name); });

using K = TableItem::Kind;

bool isRow(K k) { return k == K::slotRow || k == K::holeRow || k == K::sizeRow; }
bool isHeader(K k) { return k == K::slotHeader || k == K::holeHeader || k == K::sizeHeader; }
K headerFor(K row) { return row == K::slotRow ? K::slotHeader : row == K::holeRow ? K::holeHeader : K::sizeHeader; }

// The table cut into pages of many heights: every row once and in order,
// every page within its height, a grid that goes on starts with its header
// again, and no page ends on a heading or a header whose rows are all on
// the next page.
TEST(TablePages, EveryRowOnceInOrderUnderItsHeaderOnEveryPageItFalls) {
    for (const Design &design : {SetWR90(), SetWR90Long()}) {
        const DrillingTemplate d = drawingOf(design);
        const TemplateTexts texts = templateTexts(design, SlotFaces::one, '.');
        for (double height = 40; height <= 260; height += 0.5) {
            SCOPED_TRACE(testing::Message() << d.slots.size() << " slots, pages of " << height << " mm");
            const auto pages = tablePages(d, texts, height);
            std::map<K, int> next{{K::slotRow, 0}, {K::holeRow, 0}, {K::sizeRow, 0}};
            for (std::size_t p = 0; p < pages.size(); ++p) {
                const auto &items = pages[p];
                ASSERT_FALSE(items.empty()) << "page " << p;
                double used = 0;
                std::optional<K> header;
                for (const TableItem &item : items) {
                    used += item.height;
                    if (isHeader(item.kind))
                        header = item.kind;
                    if (isRow(item.kind)) {
                        EXPECT_EQ(item.row, next[item.kind]++) << "page " << p;
                        EXPECT_EQ(header, headerFor(item.kind)) << "a row without its header on page " << p;
                    }
                }
                EXPECT_LE(used, height + 1e-6) << "page " << p;
                const K last = items.back().kind;
                if (p + 1 < pages.size()) {
                    EXPECT_NE(last, K::heading)
                        << "page " << p << " ends on a heading: " << items.back().text.toStdString();
                    EXPECT_FALSE(isHeader(last)) << "page " << p << " ends on a header row";
                }
            }
            EXPECT_EQ(next[K::slotRow], static_cast<int>(d.slots.size()));
            EXPECT_EQ(next[K::holeRow], static_cast<int>(d.bottom.size()));
            EXPECT_GT(next[K::sizeRow], 0);
        }
    }
}

} // namespace
} // namespace quindra

int main(int argc, char **argv) {
    // The table measures its notes in the fonts the pages are printed in.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
