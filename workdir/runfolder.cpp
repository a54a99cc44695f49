/*
 * Decides whether a directory can take a solver run, then locks it and clears the previous
 * results. take() runs checkRunFolder twice, before creating anything and again once the flock is
 * held, and deletes only after the second pass, so the order check, lock, check, clear must stay.
 * Entries are classified with lstat, which lets the checks refuse a link whatever it points to.
 * makeFieldsFolder and removeRunFields work on the same names but take no lock themselves.
 */
#include "workdir/runfolder.h"

#include "files/paths.h"
#include "files/recordfile.h"
#include "files/translated.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quindra {

namespace {

const QString modelName = QStringLiteral("model.json");
const QString fieldsName = QStringLiteral("sim");
const QString markName = QStringLiteral("quindra-run");
const QString lockName = QStringLiteral(".quindra-lock");
// What an earlier run leaves that a new one replaces, model.json aside.
const std::array<const char *, 7> runOutputs{"model.xml", "openems.xml", "results.json", "run.json",
                                             "s11.csv",   "s11.s1p",     "pattern.csv"};

// Accepts a final name or that name with ".part": "s11.csv.part" passes, "s11.csv.bak" does not.
// model.json is tested apart from the array, so a loop over runOutputs alone does not touch it.
bool isRunOutput(const QString &name) {
    for (const char *output : runOutputs)
        if (name == QLatin1String(output) || name == QLatin1String(output) + QStringLiteral(".part"))
            return true;
    return name == modelName || name == modelName + QStringLiteral(".part");
}

QByteArray native(const QString &path) { return QFile::encodeName(path); }

// What `path` is, links not followed.
enum class Entry { missing, file, folder, link, other, unknown };
Entry entryKind(const QString &path) {
    struct stat st {};
    // Only ENOENT means missing. Another failure, such as a denied permission, gives unknown, so
    // that a path that cannot be examined is not taken for a free one.
    if (::lstat(native(path).constData(), &st) != 0)
        return errno == ENOENT ? Entry::missing : Entry::unknown;
    if (S_ISLNK(st.st_mode))
        return Entry::link;
    if (S_ISREG(st.st_mode))
        return Entry::file;
    if (S_ISDIR(st.st_mode))
        return Entry::folder;
    return Entry::other;
}

// The names in `folder`, "." and ".." aside; false when it cannot be read.
bool entriesOf(const QString &folder, QStringList &names) {
    DIR *dir = ::opendir(native(folder).constData());
    if (!dir)
        return false;
    // readdir returns null both at the end and on an error, and only errno tells them apart: it is
    // cleared before the loop and read before closedir could change it.
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QStringLiteral(".") && name != QStringLiteral(".."))
            names << name;
    }
    const bool read = errno == 0;
    ::closedir(dir);
    // Sorted because the directory's own order is arbitrary, and these names end up in the
    // messages shown to the user.
    names.sort();
    return read;
}

// Whether model.json is a model a run wrote: one JSON object with the
// model's own keys.
bool isOurModel(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Reads at most 1 << 20 bytes (1 MiB). A longer object is cut and no longer parses; a failed
    // parse gives an empty object, so the three key tests fail and the file counts as not ours.
    const QJsonDocument document = QJsonDocument::fromJson(file.read(1 << 20));
    const QJsonObject o = document.object();
    return o.contains(QStringLiteral("version")) && o.contains(QStringLiteral("slots")) &&
           o.contains(QStringLiteral("cellsPerWavelength"));
}

// Whether sim/ is the engine's folder of a run: a plain folder with the
// mark, holding only plain files.
bool isOurFields(const QString &fields, QStringList &foreign) {
    QStringList names;
    // Without the mark the folder as a whole is reported, as "sim"; with it, the stray entries are
    // reported one by one, as "sim/name".
    if (!entriesOf(fields, names) || !names.contains(markName)) {
        foreign << fieldsName;
        return false;
    }
    // The loop goes on after the first stray entry so that `foreign` receives them all.
    bool ours = true;
    for (const QString &name : names)
        if (entryKind(QDir(fields).filePath(name)) != Entry::file) {
            foreign << fieldsName + QLatin1Char('/') + name;
            ours = false;
        }
    return ours;
}

RunFolderCheck fault(RunFolderFault kind, QStringList names, QString reason) {
    return {kind, std::move(names), std::move(reason)};
}

// Keeps a message short: ten names give the first eight and an ellipsis, eight names are shown in
// full.
QString listed(const QStringList &names) {
    QStringList shown = names.mid(0, 8);
    if (names.size() > 8)
        shown << QStringLiteral("…");
    return shown.join(QStringLiteral(", "));
}

// Removes the plain files of `fields`, then the folder; a link inside is
// removed as a link, never followed. False when anything stays.
bool removeFields(const QString &fields) {
    // A folder already missing counts as removed. A file or a link in its place is left alone and
    // reported as a failure.
    if (entryKind(fields) != Entry::folder)
        return entryKind(fields) == Entry::missing;
    QStringList names;
    if (!entriesOf(fields, names))
        return false;
    bool removed = true;
    for (const QString &name : names) {
        const QString path = QDir(fields).filePath(name);
        const Entry kind = entryKind(path);
        // unlink stands before `&& removed` so that it still runs after an earlier failure; the
        // other way round, the first failure would leave the remaining files in place.
        if (kind == Entry::file || kind == Entry::link)
            removed = ::unlink(native(path).constData()) == 0 && removed;
        else
            removed = false;
    }
    // rmdir takes only an empty folder, so an entry added since the listing makes this fail
    // instead of being lost.
    return removed && ::rmdir(native(fields).constData()) == 0;
}

} // namespace

// The order of the tests decides which fault is reported when several apply: links, then foreign
// files, then a finished run. A missing folder has no fault, because take() creates it.
RunFolderCheck checkRunFolder(const QString &folder, bool replace) {
    const QString shown = displayPath(folder);
    const Entry kind = entryKind(folder);
    if (kind == Entry::missing)
        return {};
    if (kind != Entry::folder)
        return fault(RunFolderFault::notAFolder, {},
                     translated("Simulazione", "%1 non è una cartella: la simulazione va in una cartella").arg(shown));
    QStringList names;
    if (!entriesOf(folder, names))
        return fault(RunFolderFault::unreadable, {},
                     translated("Simulazione", "Impossibile leggere la cartella %1").arg(shown));
    // take() creates the lock file before its second check. If it were counted here, a new folder
    // would then hold a name without a model and be refused as foreign.
    names.removeAll(lockName);
    QStringList links, foreign;
    for (const QString &name : names) {
        const Entry entry = entryKind(QDir(folder).filePath(name));
        // A link is refused whatever its name. Otherwise "sim" must be a folder and the rest plain
        // files with a run's names: a folder called "results.json" is foreign.
        if (entry == Entry::link)
            links << name;
        else if (name == fieldsName ? entry != Entry::folder : !(isRunOutput(name) && entry == Entry::file))
            foreign << name;
    }
    if (!links.isEmpty())
        return fault(RunFolderFault::link, links,
                     translated("Simulazione", "Nella cartella %1 sono collegamenti ad altri file o cartelle (%2): "
                                               "la simulazione non scrive attraverso un collegamento")
                         .arg(shown, listed(links)));
    // Names of a run, but no model of a run: another program's files.
    const bool ours = names.contains(modelName) && isOurModel(QDir(folder).filePath(modelName));
    // Without a model of ours the right names are not enough: a folder holding only "s11.csv" is
    // refused. An empty folder adds nothing to the list and passes. The contains test avoids
    // naming an entry twice.
    if (!ours)
        for (const QString &name : names)
            if (!foreign.contains(name))
                foreign << name;
    // Called for what it adds to `foreign`; its result is not needed here. When the model is not
    // ours, "sim" is already in the list.
    if (ours && names.contains(fieldsName))
        isOurFields(QDir(folder).filePath(fieldsName), foreign);
    if (!foreign.isEmpty()) {
        foreign.sort();
        return fault(RunFolderFault::foreignFiles, foreign,
                     translated("Simulazione", "La cartella %1 contiene file che non sono di una simulazione (%2): "
                                               "scegliere una cartella nuova o vuota")
                         .arg(shown, listed(foreign)));
    }
    // An interrupted run, with a model but no results.json, passes even without `replace`, and
    // take() then clears its remains.
    if (!replace && names.contains(QStringLiteral("results.json")))
        return fault(RunFolderFault::finishedRun, {QStringLiteral("results.json")},
                     translated("Simulazione", "La cartella %1 contiene già i risultati di una simulazione: "
                                               "scegliere un'altra cartella, o sostituirli")
                         .arg(shown));
    return {};
}

// The source is left with -1, so its destructor does not close the descriptor and release the lock
// just handed over.
RunFolderLock::RunFolderLock(RunFolderLock &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

RunFolderLock &RunFolderLock::operator=(RunFolderLock &&other) noexcept {
    if (this != &other) {
        // The lock held so far is released before the other is taken over. The self-assignment
        // test keeps the object from closing the descriptor it should go on holding.
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

RunFolderLock::~RunFolderLock() {
    // Closing the descriptor releases the flock. The lock file stays in the folder, which is why
    // its mere presence means nothing.
    if (fd_ >= 0)
        ::close(fd_);
}

// `check` tells the caller which fault stopped the run; on success its fault is none. The returned
// object owns the lock, so the caller must keep it for as long as the run lasts.
Result<RunFolderLock> RunFolderLock::take(const QString &folder, bool replace, RunFolderCheck &check) {
    const QString shown = displayPath(folder);
    check = checkRunFolder(folder, replace);
    if (check.fault != RunFolderFault::none)
        return Result<RunFolderLock>::failure(check.reason);
    if (entryKind(folder) == Entry::missing && !QDir().mkpath(folder)) {
        check = fault(RunFolderFault::cannotCreate, {},
                      translated("Simulazione", "Impossibile creare la cartella %1").arg(shown));
        return Result<RunFolderLock>::failure(check.reason);
    }
    // O_NOFOLLOW makes the open fail on a link, which matters because checkRunFolder ignores this
    // name. O_CLOEXEC keeps a program started later from inheriting the descriptor and holding the
    // lock after this one has closed it. A lock file left by an earlier run is simply opened
    // again.
    const int fd =
        ::open(native(QDir(folder).filePath(lockName)).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        check = fault(RunFolderFault::cannotCreate, {lockName},
                      translated("Simulazione", "Impossibile scrivere nella cartella %1: %2")
                          .arg(shown, QString::fromLocal8Bit(std::strerror(errno))));
        return Result<RunFolderLock>::failure(check.reason);
    }
    // Owns the descriptor from here on, so each early return below also releases the lock.
    RunFolderLock lock(fd);
    // LOCK_NB makes a second run fail at once instead of waiting for the first to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        check = fault(RunFolderFault::busy, {},
                      translated("Simulazione", "La cartella %1 è già in uso da un'altra simulazione").arg(shown));
        return Result<RunFolderLock>::failure(check.reason);
    }
    // Checked again under the lock: a run that ended meanwhile may have
    // left its results.
    check = checkRunFolder(folder, replace);
    if (check.fault != RunFolderFault::none)
        return Result<RunFolderLock>::failure(check.reason);
    QStringList left;
    QStringList names;
    entriesOf(folder, names);
    // model.json is spared because it identifies the folder as a run's: if clearing stopped
    // halfway without it, the next check would call the remaining files foreign.
    for (const QString &name : names)
        if (isRunOutput(name) && name != modelName && ::unlink(native(QDir(folder).filePath(name)).constData()) != 0)
            left << name;
    if (!removeFields(QDir(folder).filePath(fieldsName)))
        left << fieldsName;
    if (!left.isEmpty()) {
        check = fault(RunFolderFault::cannotClear, left,
                      translated("Simulazione", "Impossibile togliere dalla cartella %1 i risultati precedenti (%2)")
                          .arg(shown, listed(left)));
        return Result<RunFolderLock>::failure(check.reason);
    }
    return Result<RunFolderLock>::success(std::move(lock));
}

Status makeFieldsFolder(const QString &folder) {
    const QString fields = QDir(folder).filePath(fieldsName);
    // mkdir makes one level only, so the run folder itself must already exist.
    if (entryKind(fields) == Entry::missing && ::mkdir(native(fields).constData(), 0755) != 0)
        return Status::failure(translated("Simulazione", "Impossibile creare la cartella %1").arg(displayPath(fields)));
    // Looked at again after the mkdir, so a file or a link standing at that path is refused before
    // the mark is written.
    if (entryKind(fields) != Entry::folder)
        return Status::failure(translated("Simulazione", "%1 non è una cartella: la simulazione va in una cartella")
                                   .arg(displayPath(fields)));
    // The mark is written even when the folder was already there. Without it isOurFields rejects
    // the folder, and a later take() would refuse the whole run folder.
    return writeWholeFile(QDir(fields).filePath(markName),
                          QByteArrayLiteral("The fields of a Quindra field-solver run: removed with the run.\n"));
}

void removeRunFields(const QString &folder) {
    const QString fields = QDir(folder).filePath(fieldsName);
    QStringList foreign;
    // One stray entry, or a missing mark, keeps the entire folder: nothing in it is deleted unless
    // isOurFields accepts all of it.
    if (entryKind(fields) == Entry::folder && isOurFields(fields, foreign))
        removeFields(fields);
    // Only the ".part" names are removed; outputs already complete stay.
    for (const char *output : runOutputs) {
        const QString part = QDir(folder).filePath(QLatin1String(output) + QStringLiteral(".part"));
        if (entryKind(part) == Entry::file)
            ::unlink(native(part).constData());
    }
}

} // namespace quindra
