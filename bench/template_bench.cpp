// How long the drilling template of the largest design in the catalogue
// takes: WR650 at the lowest frequency of its band, 24 slots (5.7 m of guide,
// 33 pages of A4): the model alone, and the model with its whole PDF.
#include "calc/template.h"
#include "drawing/templatepages.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

namespace {

const quindra::DesignInput largest{0, "1.12", "165.1", "82.55", "24"};

void BM_TemplateModel(benchmark::State &state) {
    const quindra::Design design = quindra::calculateDesign(largest);
    for (auto _ : state)
        benchmark::DoNotOptimize(quindra::makeTemplate(design, {}));
}

void BM_TemplatePdf(benchmark::State &state) {
    const quindra::Design design = quindra::calculateDesign(largest);
    const quindra::TemplateTexts texts = quindra::templateTexts(design, quindra::SlotFaces::one, '.');
    qint64 bytes = 0;
    for (auto _ : state) {
        const quindra::TemplateOutcome t = quindra::makeTemplate(design, {});
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        if (!quindra::paintTemplatePages(writer, *t.drawing, texts, quindra::Paper::a4))
            state.SkipWithError("the pages could not be painted");
        bytes = pdf.size();
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

} // namespace

BENCHMARK(BM_TemplateModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TemplatePdf)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
