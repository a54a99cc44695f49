// How long the folder panel takes to list big folders: 100 000 files, and
// 10 000 subfolders, made in a temporary folder by the benchmark itself.
#include "ui/folders/folderlist.h"
#include "workdir/folderlisting.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>

#include <memory>

namespace {

struct BigFolders {
    QTemporaryDir root;
    QString files;   // 100 000 files
    QString folders; // 10 000 subfolders
    BigFolders() {
        files = root.filePath(QStringLiteral("files"));
        folders = root.filePath(QStringLiteral("folders"));
        QDir().mkpath(files);
        QDir().mkpath(folders);
        for (int i = 0; i < 100000; ++i) {
            QFile f(files + QStringLiteral("/disegno%1.dat").arg(i));
            if (!f.open(QIODevice::WriteOnly))
                std::abort();
        }
        QDir dir(folders);
        for (int i = 0; i < 10000; ++i)
            if (!dir.mkdir(QStringLiteral("Antenna %1").arg(i)))
                std::abort();
    }
};

BigFolders &big() {
    static BigFolders folders;
    return folders;
}

void BM_ListFiles100k(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(quindra::visibleFiles(big().files));
}

void BM_ShowFiles100kInFileList(benchmark::State &state) {
    QListView view;
    view.setUniformItemSizes(true);
    auto *model = new QStringListModel(&view);
    view.setModel(model);
    for (auto _ : state)
        model->setStringList(quindra::visibleFiles(big().files));
}

void BM_ListFolders10k(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(quindra::visibleSubfolders(big().folders));
}

void BM_OpenFolderOf10kInFolderList(benchmark::State &state) {
    quindra::FolderList list;
    for (auto _ : state) {
        list.setPath(big().files); // a folder without subfolders, so that every pass opens anew
        list.setPath(big().folders);
    }
}

} // namespace

BENCHMARK(BM_ListFiles100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowFiles100kInFileList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFolders10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFolderOf10kInFolderList)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    big();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
