// The folder listing beside its floor, readdir alone, at 1 000, 10 000,
// 100 000 and 1 000 000 files (made in a temporary folder and removed): the
// time per file, and the memory the listing holds after the call beyond the
// names themselves.
#include "workdir/folderlisting.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

const std::string &folderOf(int files) {
    static QTemporaryDir root;
    static std::map<int, std::string> made;
    auto it = made.find(files);
    if (it != made.end())
        return it->second;
    const std::string folder = root.filePath(QString::number(files)).toStdString();
    QDir().mkpath(QString::fromStdString(folder));
    for (int i = 0; i < files; ++i) {
        const std::string name = folder + "/disegno" + std::to_string(i) + ".dat";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0)
            std::abort();
        ::close(fd);
    }
    return made.emplace(files, folder).first->second;
}

// The floor: the folder read, each entry's name and type looked at.
void BM_Readdir(benchmark::State &state) {
    const std::string &folder = folderOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DIR *dir = ::opendir(folder.c_str());
        std::size_t regular = 0;
        while (const dirent *e = ::readdir(dir))
            regular += e->d_name[0] != '.' && e->d_type == DT_REG;
        ::closedir(dir);
        benchmark::DoNotOptimize(regular);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_VisibleFiles(benchmark::State &state) {
    const QString folder = QString::fromStdString(folderOf(static_cast<int>(state.range(0))));
    std::size_t held = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        QStringList names = quindra::visibleFiles(folder);
        std::size_t nameBytes = 0;
        for (const QString &n : names)
            nameBytes += static_cast<std::size_t>(n.size()) * sizeof(QChar);
        held = mallinfo2().uordblks - before - nameBytes;
        benchmark::DoNotOptimize(names);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["held_bytes_per_file_beyond_names"] =
        static_cast<double>(held) / static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(BM_Readdir)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisibleFiles)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
