// The folder of a field solver's run, and the rules that keep it the
// user's: a run writes only its own files there, never through a link,
// never over the user's files, and one run at a time.
//
// What a run writes in its folder, and nothing else:
//   model.json   the model, from the design (ours)
//   model.xml    the structure in the solver's own input (the driver's)
//   openems.xml  the whole simulation, for the openEMS program (the driver's)
//   sim/         the engine's fields; it holds the mark file "quindra-run"
//   results.json the results, whole or not at all (the driver's)
//   run.json     what the run's progress said
//   s11.csv, pattern.csv  the curves, for a spreadsheet
//   s11.s1p      S11 with its phase as Touchstone, for a circuit simulator
//   .quindra-lock the lock of a run going on (empty)
// and, while one of them is written, its name with ".part".
//
// A folder may take a run when it is missing or empty, or when it holds
// only these names, each a plain file (sim/ a plain folder with its mark),
// with model.json among them: then an earlier run made them. A finished
// run (results.json) is kept unless the user asks to replace it.
#pragma once

#include "files/result.h"

#include <QString>
#include <QStringList>

namespace quindra {

// Why a folder cannot take a run.
enum class RunFolderFault {
    none,
    notAFolder,   // the path names a file, or a link
    cannotCreate, // a missing folder that cannot be made
    unreadable,   // its entries cannot be listed
    link,         // one of the run's names is a link
    foreignFiles, // it holds files that no run wrote
    finishedRun,  // it holds a finished run's results
    busy,         // another run holds it
    cannotClear,  // an old result could not be removed
};

struct RunFolderCheck {
    RunFolderFault fault = RunFolderFault::none;
    QStringList names; // the entries the fault is about
    QString reason;    // for the user, in the language chosen; empty when none
};

// Whether `folder` may take a run, without changing anything.
RunFolderCheck checkRunFolder(const QString &folder, bool replace);

// The lock of a run going on in a folder: a second run, from this program
// or another, is refused while it is held. Held until destroyed (or until
// the process ends, whatever ends it).
class RunFolderLock {
public:
    RunFolderLock() = default;
    RunFolderLock(const RunFolderLock &) = delete;
    RunFolderLock &operator=(const RunFolderLock &) = delete;
    RunFolderLock(RunFolderLock &&other) noexcept;
    RunFolderLock &operator=(RunFolderLock &&other) noexcept;
    ~RunFolderLock();
    bool held() const { return fd_ >= 0; }

    // Takes the folder for a run: makes it when missing, locks it, checks
    // it (checkRunFolder) and removes what an earlier run of it left
    // (results, curves, progress, fields, half-written files), so that the
    // folder never holds results of another model. Nothing is removed when
    // a check fails.
    static Result<RunFolderLock> take(const QString &folder, bool replace, RunFolderCheck &check);

private:
    explicit RunFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// The engine's folder inside a run folder, made with its mark when missing;
// a failure names the path.
Status makeFieldsFolder(const QString &folder);

// Removes the engine's fields of the run in `folder` (sim/ with its mark),
// and any half-written result: after a cancel.
void removeRunFields(const QString &folder);

} // namespace quindra
