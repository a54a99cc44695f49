/*
 * Runs the openEMS driver script as a child process and turns its files and output into results
 * the program can show. A run lives in one folder: model.json goes in before the start, the
 * driver's results.json comes out, and run.json and the exported tables are added after a good
 * end. FieldSolverRun must be prepared, which takes the folder's lock, before it is started. Its
 * output is then split into lines that update the run's state, and the process's end turns that
 * state into one outcome. The free functions read such a folder back, compare it with a design, or
 * estimate models without running them.
 */
#include "workdir/fieldsolver.h"

#include "calc/numbers.h"
#include "calc/version.h"
#include "files/paths.h"
#include "files/recordfile.h"
#include "files/touchstone.h"
#include "files/translated.h"
#include "workdir/runfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <utility>

#include <sys/prctl.h>

namespace quindra {

namespace {

// The system's own Python, where Debian's openEMS bindings are.
const QString python = QStringLiteral("/usr/bin/python3");
const QString driverName = QStringLiteral("quindra-openems.py");
// The driver's exit status when the bindings cannot be imported.
constexpr int solverMissingStatus = 3;

// A missing key or a value that is not an array gives an empty list, and an element that is not a
// number counts as 0.
std::vector<double> numbers(const QJsonValue &value) {
    std::vector<double> out;
    for (const QJsonValue &v : value.toArray())
        out.push_back(v.toDouble());
    return out;
}

// What the driver estimated of a model, from its line's JSON object.
RunEstimate estimateFrom(const QJsonObject &o) {
    // Figures the driver left out become 0; the message for a model too big for the memory relies
    // on this to tell whether the cells are known.
    return RunEstimate{o.value(QStringLiteral("cells")).toDouble(), o.value(QStringLiteral("memory")).toDouble(),
                       o.value(QStringLiteral("available")).toDouble(), o.value(QStringLiteral("steps")).toDouble()};
}

} // namespace

QString solverDriverPath() {
    // The installed script is looked for relative to the program, so bin/ and share/ may be moved
    // together. The source tree comes second. An empty answer means neither exists, and callers
    // report the solver as not installed.
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/quindra/") + driverName);
    if (QFileInfo(installed).isFile())
        return QDir::cleanPath(installed);
    const QString source = QStringLiteral(QUINDRA_SOURCE_DIR "/resources/solver/") + driverName;
    return QFileInfo(source).isFile() ? source : QString();
}

Status writeFieldModel(const QString &folder, const FieldModel &model) {
    if (!QDir().mkpath(folder))
        return Status::failure(translated("Simulazione", "Impossibile creare la cartella %1").arg(displayPath(folder)));
    return writeWholeFile(QDir(folder).filePath(QStringLiteral("model.json")),
                          QByteArray::fromStdString(fieldModelJson(model)));
}

Result<FieldModel> readFieldModel(const QString &folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("model.json"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<FieldModel>::failure(
            translated("Simulazione", "Nessun modello della simulazione in %1").arg(displayPath(folder)));
    // At most 16 MiB are read. A file that does not parse gives an empty object, which the test
    // for the two keys below then refuses.
    const QJsonObject o = QJsonDocument::fromJson(file.read(16 << 20)).object();
    if (!o.contains(QStringLiteral("slots")) || !o.contains(QStringLiteral("cellsPerWavelength")))
        return Result<FieldModel>::failure(
            translated("Simulazione", "Il File %1 non contiene un modello leggibile").arg(displayPath(path)));
    // A number that is missing reads as 0, so beyond the two keys tested above an incomplete model
    // is not refused here.
    const auto d = [&o](const char *key) { return o.value(QLatin1String(key)).toDouble(); };
    FieldModel m;
    m.frequency = d("frequency");
    m.low = d("fmin");
    m.high = d("fmax");
    m.width = d("a");
    m.height = d("b");
    for (const QJsonValue &v : o.value(QStringLiteral("slots")).toArray()) {
        const QJsonObject s = v.toObject();
        // Only the word "back" puts a slot on the back face; a slot with no face given counts as a
        // front one.
        m.slots.push_back({s.value(QStringLiteral("fromShort")).toDouble(),
                           s.value(QStringLiteral("offset")).toDouble(), s.value(QStringLiteral("length")).toDouble(),
                           s.value(QStringLiteral("width")).toDouble(),
                           s.value(QStringLiteral("face")).toString() != QStringLiteral("back")});
    }
    m.feed = o.value(QStringLiteral("feed")).toString() == QStringLiteral("probe") ? FieldFeed::probe : FieldFeed::port;
    m.portFromShort = d("portFromShort");
    m.wall = d("wall");
    // The guide length is taken only along with a probe; without one it keeps the model's default.
    if (o.contains(QStringLiteral("probe"))) {
        const QJsonObject p = o.value(QStringLiteral("probe")).toObject();
        m.guideLength = d("guideLength");
        m.probe =
            FieldProbe{p.value(QStringLiteral("fromShort")).toDouble(), p.value(QStringLiteral("length")).toDouble(),
                       p.value(QStringLiteral("diameter")).toDouble()};
    }
    for (const QJsonValue &v : o.value(QStringLiteral("screws")).toArray()) {
        const QJsonObject s = v.toObject();
        m.screws.push_back({s.value(QStringLiteral("fromShort")).toDouble(),
                            s.value(QStringLiteral("diameter")).toDouble(),
                            s.value(QStringLiteral("depth")).toDouble()});
    }
    m.air = d("air");
    m.cellsPerWavelength = o.value(QStringLiteral("cellsPerWavelength")).toInt();
    m.cellsAlongSlot = o.value(QStringLiteral("cellsAlongSlot")).toInt();
    m.endCriteria = d("endCriteria");
    m.maxTimesteps = o.value(QStringLiteral("maxTimesteps")).toInt();
    m.threads = o.value(QStringLiteral("threads")).toInt();
    return Result<FieldModel>::success(m);
}

// Only results.json is required. The model adds whether both faces have slots, and run.json adds
// what the progress said; when either is absent, those fields keep their defaults and the reading
// still succeeds.
Result<SimulationResults> readSimulationResults(const QString &folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("results.json"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<SimulationResults>::failure(
            translated("Simulazione", "Nessun risultato della simulazione in %1").arg(displayPath(folder)));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Result<SimulationResults>::failure(
            translated("Simulazione", "Il File %1 non contiene risultati leggibili").arg(displayPath(path)));
    const QJsonObject o = document.object();
    SimulationResults r;
    r.frequency = o.value(QStringLiteral("frequency")).toDouble();
    // Runs written before the feed was a choice were all of the TE10 port.
    r.feed = o.value(QStringLiteral("feed")).toString() == QStringLiteral("probe") ? FieldFeed::probe : FieldFeed::port;
    r.guideLength = o.value(QStringLiteral("guideLength")).toDouble();
    r.wall = o.value(QStringLiteral("wall")).toDouble();
    r.screwDepth = o.value(QStringLiteral("screwDepth")).toDouble();
    if (const Result<FieldModel> model = readFieldModel(folder); model)
        r.bothFaces = std::any_of(model.value().slots.begin(), model.value().slots.end(),
                                  [](const FieldSlot &slot) { return !slot.front; });
    const QJsonObject s11 = o.value(QStringLiteral("s11")).toObject();
    r.s11Frequency = numbers(s11.value(QStringLiteral("frequency")));
    r.s11 = numbers(s11.value(QStringLiteral("db")));
    r.vswr = numbers(s11.value(QStringLiteral("vswr")));
    // The parts of S11, where the run wrote them for every frequency.
    const std::vector<double> real = numbers(s11.value(QStringLiteral("real")));
    const std::vector<double> imag = numbers(s11.value(QStringLiteral("imag")));
    // Both parts must be as long as the frequency list, or no complex values are kept at all. With
    // 201 frequencies and 200 real parts the list stays empty, and writeSimulationCsv then makes
    // no Touchstone file.
    if (real.size() == r.s11Frequency.size() && imag.size() == real.size())
        for (std::size_t i = 0; i < real.size(); ++i)
            r.s11Complex.emplace_back(real[i], imag[i]);
    const QJsonObject axis = o.value(QStringLiteral("axis")).toObject();
    r.axisAngle = numbers(axis.value(QStringLiteral("angle")));
    r.axisLevel = numbers(axis.value(QStringLiteral("level")));
    const QJsonObject across = o.value(QStringLiteral("transverse")).toObject();
    r.transverseAngle = numbers(across.value(QStringLiteral("angle")));
    r.transverseLevel = numbers(across.value(QStringLiteral("level")));
    r.directivity = o.value(QStringLiteral("directivity")).toDouble();
    r.radiatedPower = o.value(QStringLiteral("radiatedPower")).toDouble();
    r.acceptedPower = o.value(QStringLiteral("acceptedPower")).toDouble();
    r.incidentPower = o.value(QStringLiteral("incidentPower")).toDouble();
    // Set only from a real number, so that a null or absent spread stays unknown and is not read
    // as 0.
    if (const QJsonValue spread = o.value(QStringLiteral("s11StopSpread")); spread.isDouble())
        r.s11StopSpread = spread.toDouble();
    // For an empty folder name the file gets no name and cannot be opened, so a run.json in the
    // program's current folder is not picked up.
    QFile progress(folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("run.json")));
    if (progress.open(QIODevice::ReadOnly)) {
        const QJsonObject said = QJsonDocument::fromJson(progress.readAll()).object();
        if (const QJsonValue e = said.value(QStringLiteral("finalEnergy")); e.isDouble())
            r.finalEnergy = e.toDouble();
        r.reachedStop = said.value(QStringLiteral("reachedStop")).toBool();
        for (const QJsonValue &w : said.value(QStringLiteral("warnings")).toArray())
            r.warnings.push_back(w.toString().toStdString());
    }
    return Result<SimulationResults>::success(r);
}

// Builds the model the design would give now and compares it with the one that ran. The feed,
// guide length, screw depth and wall are taken from the run itself, since the design does not hold
// them. A folder with no readable model belongs to no design.
bool runIsOfDesign(const QString &folder, const Design &design, SlotFaces faces) {
    const Result<FieldModel> ran = readFieldModel(folder);
    if (!ran)
        return false;
    const FieldModel &m = ran.value();
    FieldModelOptions options{.faces = faces, .feed = m.feed};
    if (m.feed == FieldFeed::probe) {
        options.guideLength = m.guideLength;
        // The first screw's depth stands for all of them, and 0 stands for a guide without screws.
        options.screwDepth = m.screws.empty() ? 0.0 : m.screws.front().depth;
    }
    // A wall of 0 is also what a model without that key reads as, so the option then keeps its
    // default.
    if (m.wall > 0)
        options.wallThickness = m.wall;
    const FieldModelOutcome shown = fieldModel(design, options);
    return shown.model && sameAntenna(m, *shown.model);
}

// Works from the folder's files alone, so it can also be used on an earlier run. The files are
// written one after another and the first failure ends the work, leaving those already written in
// place.
Status writeSimulationCsv(const QString &folder) {
    const Result<SimulationResults> read = readSimulationResults(folder);
    if (!read)
        return Status::failure(read.reason());
    const QDir dir(folder);
    if (const Status match = writeWholeFile(dir.filePath(QStringLiteral("s11.csv")),
                                            QByteArray::fromStdString(simulationMatchCsv(read.value())));
        !match)
        return match;
    if (const Status pattern = writeWholeFile(dir.filePath(QStringLiteral("pattern.csv")),
                                              QByteArray::fromStdString(simulationPatternCsv(read.value())));
        !pattern)
        return pattern;
    // S11 with its phase as Touchstone, where the run gave its phase.
    const SimulationResults &run = read.value();
    if (run.s11Complex.empty())
        return Status::success();
    std::vector<ReflectionPoint> points;
    // One index serves both lists because readSimulationResults fills the complex values only when
    // there is one for each frequency.
    for (std::size_t i = 0; i < run.s11Complex.size(); ++i)
        points.push_back({run.s11Frequency[i], run.s11Complex[i]});
    // A TE10 port's S11 is the wave's own, normalised to its impedance:
    // "R 50" stands for that, as the comment says.
    const std::string feed = run.feed == FieldFeed::probe ? "the coaxial probe's 50 ohm port"
                                                          : "the TE10 port, normalised to the wave's impedance";
    return writeWholeFile(dir.filePath(QStringLiteral("s11.s1p")),
                          QByteArray::fromStdString(touchstoneText(
                              points, {"Quindra " + std::string(versionText) + ": openEMS, S11 at " + feed,
                                       "design frequency " + formatNumber(run.frequency, '.') + " GHz"})));
}

// Starts the driver once for all the models and blocks until it ends, for at most 120 seconds. The
// answer is all or nothing: a missing estimate for one model fails the whole call.
Result<std::vector<RunEstimate>> estimateRuns(const std::vector<FieldModel> &models) {
    const QString driver = solverDriverPath();
    if (driver.isEmpty() || !QFileInfo(python).isExecutable())
        return Result<std::vector<RunEstimate>>::failure(
            translated("Simulazione", "Il simulatore openEMS non è installato: %1")
                .arg(QString::fromLatin1(solverPackages)));
    // The folder and the model files in it are deleted when this goes out of scope. It is declared
    // before the process, so it is destroyed after it and the driver does not lose its input while
    // it runs.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return Result<std::vector<RunEstimate>>::failure(
            translated("Simulazione", "Impossibile creare la cartella %1").arg(displayPath(QDir::tempPath())));
    QStringList arguments{driver, QStringLiteral("--estimate")};
    for (std::size_t i = 0; i < models.size(); ++i) {
        const QString path = scratch.filePath(QStringLiteral("model-%1.json").arg(i));
        if (const Status written = writeWholeFile(path, QByteArray::fromStdString(fieldModelJson(models[i]))); !written)
            return Result<std::vector<RunEstimate>>::failure(written.reason());
        arguments << path;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(python, arguments);
    const bool done = process.waitForFinished(120000);
    const QByteArray said = process.readAll();
    std::vector<RunEstimate> estimates;
    for (const QByteArray &line : said.split('\n')) {
        // The driver's own lines are told from the engine's by this prefix of 9 characters, the
        // same 9 that are skipped to reach the JSON.
        if (!line.startsWith("quindra: "))
            continue;
        const QJsonObject o =
            QJsonDocument::fromJson(line.mid(9)).object().value(QStringLiteral("estimate")).toObject();
        if (!o.isEmpty())
            estimates.push_back(estimateFrom(o));
    }
    // The exit status alone is not enough: three models with two estimates is a failure too. The
    // last 600 bytes of the output serve as the reason.
    if (!done || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        estimates.size() != models.size())
        return Result<std::vector<RunEstimate>>::failure(translated("Simulazione", "La simulazione non è riuscita: %1")
                                                             .arg(QString::fromUtf8(said.right(600)).trimmed()));
    return Result<std::vector<RunEstimate>>::success(estimates);
}

FieldSolverRun::FieldSolverRun(QString folder, QObject *parent) : QObject(parent), folder_(std::move(folder)) {
    // Errors and normal output share one stream, so that readOutput sees the engine's notices
    // along with its progress.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // The solver ends with this program, however this program ends (killed,
    // its output closed): the kernel sends it SIGTERM when we are gone.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    connect(&process_, &QProcess::readyRead, this, &FieldSolverRun::readOutput);
    connect(&process_, &QProcess::finished, this, &FieldSolverRun::processFinished);
}

FieldSolverRun::~FieldSolverRun() {
    if (running()) {
        // Set before the kill, because waiting for the end can deliver the finished signal here;
        // processFinished then takes the cancelled branch and removes the run's fields.
        cancelled_ = true;
        process_.kill();
        process_.waitForFinished(5000);
    }
}

// Takes the folder's lock before writing anything into it. The lock passes to the object only
// after the model and the fields folder are in place, so when a step fails start() is not handed a
// lock for a half-prepared folder.
Status FieldSolverRun::prepare(const FieldModel &model, bool replace, RunFolderCheck &check) {
    Result<RunFolderLock> taken = RunFolderLock::take(folder_, replace, check);
    if (!taken)
        return Status::failure(taken.reason());
    if (const Status written = writeFieldModel(folder_, model); !written)
        return written;
    if (const Status made = makeFieldsFolder(folder_); !made)
        return made;
    lock_ = std::move(taken.value());
    return Status::success();
}

// Clears what the last run left, then launches the driver. Each start needs its own prepare(),
// because end() gives the lock up. A missing solver or lock is reported through ended() before
// this returns, so a listener must be connected beforehand.
void FieldSolverRun::start(bool writeOnly) {
    warnings_.clear();
    modelFault_.clear();
    driverFailure_.clear();
    estimate_.reset();
    tooBig_ = false;
    energy_.reset();
    energySamples_.clear();
    reachedStop_ = false;
    cancelled_ = false;
    writeOnly_ = writeOnly;
    failure_.clear();
    lastLines_.clear();
    const QString driver = solverDriverPath();
    if (driver.isEmpty() || !QFileInfo(python).isExecutable()) {
        failure_ = translated("Simulazione", "Il simulatore openEMS non è installato: %1")
                       .arg(QString::fromLatin1(solverPackages));
        end(End::solverMissing);
        return;
    }
    if (!lock_.held()) {
        failure_ = translated("Simulazione", "La cartella %1 non è stata preparata per la simulazione")
                       .arg(displayPath(folder_));
        end(End::failed);
        return;
    }
    // Arguments, never a command line: the folder's name is only a name.
    QStringList arguments{driver, folder_};
    if (writeOnly)
        arguments << QStringLiteral("--no-run");
    process_.start(python, arguments);
}

bool FieldSolverRun::running() const { return process_.state() != QProcess::NotRunning; }

void FieldSolverRun::cancel() {
    if (!running())
        return;
    // Set before the process is told to stop: its end may be handled during the wait below, and
    // without the flag it would be reported as a failure. The wait can hold the caller for up to 3
    // seconds before the process is killed.
    cancelled_ = true;
    // The solver's process, by its id; then its fields.
    process_.terminate();
    if (!process_.waitForFinished(3000))
        process_.kill();
}

// Output arrives in pieces that may break in the middle of a line. Only whole lines are handled;
// the text after the last line break stays in pending_ until the next piece completes it.
void FieldSolverRun::readOutput() {
    pending_ += process_.readAll();
    for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
        const QByteArray raw = pending_.left(end).trimmed();
        pending_.remove(0, end + 1);
        if (raw.startsWith("quindra: "))
            readDriverLine(raw.mid(9));
        else if (!raw.isEmpty())
            readLine(QString::fromUtf8(raw));
    }
}

void FieldSolverRun::readLine(const QString &line) {
    // Only the last 2000 characters are kept, enough to explain a failure without growing through
    // a long run. The driver's prefixed lines do not pass here.
    lastLines_ = (lastLines_ + QLatin1Char('\n') + line).right(2000);
    const std::string text = line.toStdString();
    switch (engineNotice(text)) {
    case EngineNotice::unusedPrimitive:
        // The model would not be the one written: no result may come of it.
        if (modelFault_.isEmpty()) {
            // The first such line is kept as the reason, and the process is stopped once.
            // processFinished sees the text and reports the run as failed, however the process
            // ended.
            modelFault_ = line;
            process_.terminate();
        }
        return;
    case EngineNotice::warning:
        // At most 20 are kept, so a warning repeated at each step cannot swell the list or
        // run.json, where it is stored.
        if (warnings_.size() < 20)
            warnings_ << line;
        return;
    case EngineNotice::none: break;
    }
    if (const std::optional<EngineProgress> p = engineProgress(text)) {
        energy_ = p->energy;
        // Once reached, the mark stays set even if a later line shows a higher energy.
        if (p->energy <= stopEnergy)
            reachedStop_ = true;
        // Listeners get -1 when the time left is unknown: the line gave no elapsed time, or
        // secondsLeft has no answer from the samples yet.
        double left = -1;
        if (p->seconds) {
            energySamples_.push_back({*p->seconds, p->energy});
            left = secondsLeft(energySamples_).value_or(-1);
        }
        Q_EMIT progressed(p->energy, p->timestep, p->speed, left);
        return;
    }
    static const QRegularExpression iterations(QStringLiteral(R"(Time for (\d+) iterations)"));
    if (iterations.match(line).hasMatch() && energy_ && *energy_ <= stopEnergy)
        reachedStop_ = true;
}

// Handles one JSON object from the driver, looking for an estimate, a model too big, or an error,
// in that order. Text that does not parse gives an empty object and changes nothing. Failures are
// only noted here; processFinished reports them when the process ends.
void FieldSolverRun::readDriverLine(const QByteArray &json) {
    const QJsonObject said = QJsonDocument::fromJson(json).object();
    if (said.contains(QStringLiteral("estimate"))) {
        estimate_ = estimateFrom(said.value(QStringLiteral("estimate")).toObject());
        Q_EMIT estimated(*estimate_);
    } else if (said.contains(QStringLiteral("tooBig"))) {
        const RunEstimate e = estimateFrom(said.value(QStringLiteral("tooBig")).toObject());
        tooBig_ = true;
        // Counts 1024³ bytes to the gigabyte, so 8589934592 bytes show as "8.0".
        const auto gigabytes = [](double bytes) { return QString::number(bytes / (1024.0 * 1024 * 1024), 'f', 1); };
        // Without a cell count there are no model figures to quote, so the shorter message gives
        // only the free memory.
        driverFailure_ =
            e.cells > 0
                ? translated("Simulazione", "Il modello ha %1 milioni di celle e chiede circa %2 GB di memoria; "
                                            "questa macchina ne ha %3 GB liberi: la simulazione non è partita. "
                                            "Scegliere una maglia più rada o meno fessure")
                      .arg(QString::number(e.cells / 1e6, 'f', 1), gigabytes(e.memory), gigabytes(e.available))
                : translated("Simulazione", "La memoria non è bastata per il modello (%1 GB liberi)")
                      .arg(gigabytes(e.available));
    } else if (said.contains(QStringLiteral("error"))) {
        const QJsonObject e = said.value(QStringLiteral("error")).toObject();
        const QString path = e.value(QStringLiteral("path")).toString();
        const QString reason = e.value(QStringLiteral("reason")).toString();
        // An error that names a file is worded as a reading or writing failure; otherwise the
        // reason stands alone.
        driverFailure_ = path.isEmpty()
                             ? translated("Simulazione", "La simulazione non è riuscita: %1").arg(reason)
                             : translated("Simulazione", "La simulazione non ha potuto scrivere o leggere %1: %2")
                                   .arg(displayPath(path), reason);
    }
}

void FieldSolverRun::end(End how) {
    // The lock goes before the signal, so a listener that prepares a new run in the same folder
    // does not find it still held by this one.
    lock_ = RunFolderLock();
    Q_EMIT ended(how);
}

// Picks one outcome, and the order of the tests matters: a model fault and a cancellation both
// stop the process from here, so they must be recognised before its exit status is judged. Each
// branch ends with end() and returns, so ended() is sent once for each finished process.
void FieldSolverRun::processFinished(int exitCode, QProcess::ExitStatus status) {
    // Takes in the output not yet read, since the reasons tested below may be in the last lines.
    readOutput();
    const QDir folder(folder_);
    if (!modelFault_.isEmpty()) {
        removeRunFields(folder_);
        failure_ = translated("Simulazione", "Il simulatore ha scartato una parte del modello (%1): il risultato non "
                                             "sarebbe dell'antenna disegnata, e la simulazione è stata fermata")
                       .arg(modelFault_);
        end(End::failed);
        return;
    }
    if (cancelled_) {
        removeRunFields(folder_);
        end(End::cancelled);
        return;
    }
    // The driver's own status for missing bindings gets the message naming the packages to
    // install, not the general failure.
    if (status == QProcess::NormalExit && exitCode == solverMissingStatus) {
        failure_ = translated("Simulazione", "Il simulatore openEMS non è installato: %1")
                       .arg(QString::fromLatin1(solverPackages));
        end(End::solverMissing);
        return;
    }
    if (!driverFailure_.isEmpty()) {
        // An error reported by a driver that still exited with 0 leaves the fields in place; they
        // are removed when the model was too big or the process itself failed.
        if (tooBig_ || status != QProcess::NormalExit || exitCode != 0)
            removeRunFields(folder_);
        failure_ = driverFailure_;
        end(End::failed);
        return;
    }
    if (status != QProcess::NormalExit || exitCode != 0) {
        // Each kept line is stored with a line break before it, so the output normally starts on a
        // new line under the message.
        failure_ = translated("Simulazione", "La simulazione non è riuscita:") + lastLines_;
        end(End::failed);
        return;
    }
    // With --no-run there are no results to look for, so this must come before the test for
    // results.json.
    if (writeOnly_) {
        end(End::finished);
        return;
    }
    // What the progress said goes beside the results, for a later reading.
    QJsonObject said{{QStringLiteral("reachedStop"), reachedStop_},
                     {QStringLiteral("warnings"), QJsonArray::fromStringList(warnings_)}};
    // Written only if some progress line gave an energy; readSimulationResults otherwise leaves
    // the value unset, which differs from an energy of 0.
    if (energy_)
        said.insert(QStringLiteral("finalEnergy"), *energy_);
    if (estimate_)
        said.insert(QStringLiteral("cells"), estimate_->cells);
    // An exit status of 0 does not prove that there are results, so the file itself is looked for
    // before anything is added beside it.
    if (!QFileInfo(folder.filePath(QStringLiteral("results.json"))).isFile()) {
        failure_ = translated("Simulazione", "La simulazione è finita senza scrivere i suoi risultati:") + lastLines_;
        end(End::failed);
        return;
    }
    // Comes before the tables, because writeSimulationCsv reads the folder back through
    // readSimulationResults, which takes run.json in.
    if (const Status written = writeWholeFile(folder.filePath(QStringLiteral("run.json")),
                                              QJsonDocument(said).toJson(QJsonDocument::Compact));
        !written) {
        failure_ = written.reason();
        end(End::failed);
        return;
    }
    // A table that cannot be written makes the run count as failed, although results.json and
    // run.json stay in the folder and can still be read.
    if (const Status written = writeSimulationCsv(folder_); !written) {
        failure_ = written.reason();
        end(End::failed);
        return;
    }
    end(End::finished);
}

} // namespace quindra
