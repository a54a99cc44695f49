// The folder listing beside two floors, at 1 000, 10 000, 100 000 and
// 1 000 000 files (made in a temporary folder and removed; other counts can
// be given as arguments): readdir alone, and readdir with the names copied
// out and sorted as byte strings, the least a sorted listing does. The three
// run in turn, round after round, so that whatever else the machine does
// falls on all of them alike; each figure is the median of its rounds. Each
// run is timed until its names are in hand: freeing them is not counted,
// neither for the floors nor for the listing, and the allocator merges the
// freed memory (malloc_trim) before the next run, so that no run pays for the
// frees of the one before. Also printed: the memory the listing holds after
// the call beyond the names themselves.
#include "workdir/folderlisting.h"

#include <QDir>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int rounds = 11;

// A folder of `files` empty files named as a drawing series is:
// disegno0.dat, disegno1.dat, ...
std::string makeFolder(const QTemporaryDir &root, int files) {
    const std::string folder = root.filePath(QString::number(files)).toStdString();
    QDir().mkpath(QString::fromStdString(folder));
    for (int i = 0; i < files; ++i) {
        const std::string name = folder + "/disegno" + std::to_string(i) + ".dat";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0)
            std::abort();
        ::close(fd);
    }
    return folder;
}

// The first floor: the folder read, each entry's name and type looked at.
std::size_t readdirOnly(const std::string &folder) {
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        std::abort();
    std::size_t regular = 0;
    while (const dirent *e = ::readdir(dir))
        regular += e->d_name[0] != '.' && e->d_type == DT_REG;
    ::closedir(dir);
    return regular;
}

// The second floor: the same entries as the listing keeps, each name copied
// into a string of its own, sorted byte by byte.
std::vector<std::string> readdirSorted(const std::string &folder) {
    std::vector<std::string> names;
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        std::abort();
    while (const dirent *e = ::readdir(dir))
        if (e->d_name[0] != '.' && e->d_type == DT_REG)
            names.emplace_back(e->d_name);
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Seconds that `repeats` calls of `run` take, each call's result freed only
// after the clock has stopped and the freed memory merged; the time of one
// call.
template <class Run> double secondsPerCall(int repeats, Run run) {
    using Result = decltype(run());
    double seconds = 0;
    {
        std::vector<Result> results;
        results.reserve(static_cast<std::size_t>(repeats));
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < repeats; ++i)
            results.push_back(run());
        const auto stop = std::chrono::steady_clock::now();
        seconds = std::chrono::duration<double>(stop - start).count();
    }
    ::malloc_trim(0);
    return seconds / repeats;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// How far a figure's rounds lie apart, as a share of their median.
double spread(const std::vector<double> &v) {
    const auto [low, high] = std::minmax_element(v.begin(), v.end());
    return (*high - *low) / median(v);
}

// Bytes in use, in the heap and in blocks of their own (a large list is one).
std::size_t bytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Bytes the listing's allocations hold after the call, per file, beyond the
// UTF-16 text of the names.
double heldBytesPerFile(const QString &folder, int files) {
    const std::size_t before = bytesInUse();
    const QStringList names = quindra::visibleFiles(folder);
    const std::size_t after = bytesInUse();
    std::size_t nameBytes = 0;
    for (const QString &n : names)
        nameBytes += static_cast<std::size_t>(n.size()) * sizeof(QChar);
    return (static_cast<double>(after - before) - static_cast<double>(nameBytes)) / files;
}

// One line of the table: the three measured in turn, `rounds` times.
void measure(const QTemporaryDir &root, int files) {
    const std::string folder = makeFolder(root, files);
    const QString qfolder = QString::fromStdString(folder);
    // Several calls per sample for small folders, so that each lasts long
    // enough for the clock.
    const int repeats = std::max(1, 100000 / files);
    std::vector<double> plain, byteSorted, listing, ratio;
    // One round unrecorded first, to bring the folder's blocks into the
    // cache. Each run then takes its memory afresh from the system, the
    // floors as the listing.
    for (int round = -1; round < rounds; ++round) {
        const double p = secondsPerCall(repeats, [&] { return readdirOnly(folder); });
        const double s = secondsPerCall(repeats, [&] { return readdirSorted(folder); });
        const double l = secondsPerCall(repeats, [&] { return quindra::visibleFiles(qfolder); });
        if (round < 0)
            continue;
        plain.push_back(p);
        byteSorted.push_back(s);
        listing.push_back(l);
        ratio.push_back(l / s);
    }
    const double p = median(plain), s = median(byteSorted), l = median(listing);
    const double worst = std::max({spread(plain), spread(byteSorted), spread(listing)});
    const auto [low, high] = std::minmax_element(ratio.begin(), ratio.end());
    std::printf("%9d %10.2f %13.2f %13.2f %9.2f %14.2f %7.2f-%.2f %7.0f%% %10.1f\n", files, p * 1e3, s * 1e3, l * 1e3,
                l / p, l / s, *low, *high, worst * 100, heldBytesPerFile(qfolder, files));
    std::fflush(stdout);
    QDir(qfolder).removeRecursively();
}

} // namespace

int main(int argc, char **argv) {
    std::vector<int> counts = {1000, 10000, 100000, 1000000};
    if (argc > 1) {
        counts.clear();
        for (int i = 1; i < argc; ++i)
            counts.push_back(std::atoi(argv[i]));
    }
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    std::printf("Times in ms, medians of %d rounds; spread: the widest of the three figures' rounds, max - min over\n"
                "median; range: the rounds' own ratios of visibleFiles to readdir+sort.\n\n",
                rounds);
    std::printf("%9s %10s %13s %13s %9s %14s %12s %8s %10s\n", "files", "readdir", "readdir+sort", "visibleFiles",
                "/readdir", "/readdir+sort", "range", "spread", "held B/f");
    for (const int files : counts)
        measure(root, files);
    return 0;
}
