#include "workdir/fieldsolver.h"

#include "files/paths.h"
#include "files/recordfile.h"
#include "files/translated.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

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

std::vector<double> numbers(const QJsonValue &value) {
    std::vector<double> out;
    for (const QJsonValue &v : value.toArray())
        out.push_back(v.toDouble());
    return out;
}

} // namespace

QString solverDriverPath() {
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
    const QJsonObject s11 = o.value(QStringLiteral("s11")).toObject();
    r.s11Frequency = numbers(s11.value(QStringLiteral("frequency")));
    r.s11 = numbers(s11.value(QStringLiteral("db")));
    r.vswr = numbers(s11.value(QStringLiteral("vswr")));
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
    QFile progress(folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("run.json")));
    if (progress.open(QIODevice::ReadOnly)) {
        const QJsonObject said = QJsonDocument::fromJson(progress.readAll()).object();
        if (const QJsonValue e = said.value(QStringLiteral("finalEnergy")); e.isDouble())
            r.finalEnergy = e.toDouble();
        r.reachedStop = said.value(QStringLiteral("reachedStop")).toBool();
    }
    return Result<SimulationResults>::success(r);
}

Status writeSimulationCsv(const QString &folder) {
    const Result<SimulationResults> read = readSimulationResults(folder);
    if (!read)
        return Status::failure(read.reason());
    const QDir dir(folder);
    if (const Status match = writeWholeFile(dir.filePath(QStringLiteral("s11.csv")),
                                            QByteArray::fromStdString(simulationMatchCsv(read.value())));
        !match)
        return match;
    return writeWholeFile(dir.filePath(QStringLiteral("pattern.csv")),
                          QByteArray::fromStdString(simulationPatternCsv(read.value())));
}

FieldSolverRun::FieldSolverRun(QString folder, QObject *parent) : QObject(parent), folder_(std::move(folder)) {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // The solver ends with this program, however this program ends (killed,
    // its output closed): the kernel sends it SIGTERM when we are gone.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    connect(&process_, &QProcess::readyRead, this, &FieldSolverRun::readOutput);
    connect(&process_, &QProcess::finished, this, &FieldSolverRun::processFinished);
}

FieldSolverRun::~FieldSolverRun() {
    if (running()) {
        cancelled_ = true;
        process_.kill();
        process_.waitForFinished(5000);
    }
}

void FieldSolverRun::start(bool writeOnly) {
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
        Q_EMIT ended(End::solverMissing);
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
    cancelled_ = true;
    // The solver's process, by its id; then its fields.
    process_.terminate();
    if (!process_.waitForFinished(3000))
        process_.kill();
}

void FieldSolverRun::readOutput() {
    // The engine's lines: "[@ 12s] Timestep: 2147 || Speed: ... || Energy: ~6.28e-15 (-21.70dB)".
    static const QRegularExpression progress(QStringLiteral(
        R"(Timestep:\s*(\d+).*Speed:\s*([0-9.]+)\s*MC/s.*Energy:\s*~?\S+\s*\(\s*(-)?\s*([0-9.]+)\s*dB\))"));
    static const QRegularExpression elapsed(QStringLiteral(R"(\[@\s*(\d+)s\])"));
    static const QRegularExpression iterations(QStringLiteral(R"(Time for (\d+) iterations)"));
    pending_ += process_.readAll();
    for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
        const QString line = QString::fromUtf8(pending_.left(end)).trimmed();
        pending_.remove(0, end + 1);
        if (line.isEmpty())
            continue;
        lastLines_ = (lastLines_ + QLatin1Char('\n') + line).right(2000);
        if (const auto m = progress.match(line); m.hasMatch()) {
            const double fallen = (m.captured(3).isEmpty() ? 1 : -1) * m.captured(4).toDouble();
            energy_ = fallen;
            if (fallen <= stopEnergy)
                reachedStop_ = true;
            double left = -1;
            if (const auto at = elapsed.match(line); at.hasMatch()) {
                energySamples_.push_back({at.captured(1).toDouble(), fallen});
                left = secondsLeft(energySamples_).value_or(-1);
            }
            Q_EMIT progressed(fallen, m.captured(1).toLongLong(), m.captured(2).toDouble(), left);
        }
        if (iterations.match(line).hasMatch() && energy_ && *energy_ <= stopEnergy)
            reachedStop_ = true;
    }
}

void FieldSolverRun::processFinished(int exitCode, QProcess::ExitStatus status) {
    readOutput();
    const QDir folder(folder_);
    if (cancelled_) {
        QDir(folder.filePath(QStringLiteral("sim"))).removeRecursively();
        QFile::remove(folder.filePath(QStringLiteral("results.json.part")));
        Q_EMIT ended(End::cancelled);
        return;
    }
    if (status == QProcess::NormalExit && exitCode == solverMissingStatus) {
        failure_ = translated("Simulazione", "Il simulatore openEMS non è installato: %1")
                       .arg(QString::fromLatin1(solverPackages));
        Q_EMIT ended(End::solverMissing);
        return;
    }
    if (status != QProcess::NormalExit || exitCode != 0) {
        failure_ = translated("Simulazione", "La simulazione non è riuscita:") + lastLines_;
        Q_EMIT ended(End::failed);
        return;
    }
    if (writeOnly_) {
        Q_EMIT ended(End::finished);
        return;
    }
    // What the progress said goes beside the results, for a later reading.
    QJsonObject said{{QStringLiteral("reachedStop"), reachedStop_}};
    if (energy_)
        said.insert(QStringLiteral("finalEnergy"), *energy_);
    if (!QFileInfo(folder.filePath(QStringLiteral("results.json"))).isFile()) {
        failure_ = translated("Simulazione", "La simulazione è finita senza scrivere i suoi risultati:") + lastLines_;
        Q_EMIT ended(End::failed);
        return;
    }
    if (const Status written = writeWholeFile(folder.filePath(QStringLiteral("run.json")),
                                              QJsonDocument(said).toJson(QJsonDocument::Compact));
        !written) {
        failure_ = written.reason();
        Q_EMIT ended(End::failed);
        return;
    }
    if (const Status written = writeSimulationCsv(folder_); !written) {
        failure_ = written.reason();
        Q_EMIT ended(End::failed);
        return;
    }
    Q_EMIT ended(End::finished);
}

} // namespace quindra
