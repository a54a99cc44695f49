// A design checked in a field solver: the model file written into a run
// folder, openEMS run on it as a separate process (its Python bindings,
// driven by quindra-openems.py under the system's /usr/bin/python3), its
// progress read from the engine's own lines, its results read back.
//
// A run folder holds model.json (ours), model.xml (the solver's input, as
// the driver wrote it), sim/ (the engine's fields) and, once a run has
// finished, results.json, which appears whole or not at all, run.json
// (what its progress said) and the curves as s11.csv and pattern.csv. A cancelled
// run's fields go with it; a finished run's folder can be read again later.
#pragma once

#include "calc/fieldmodel.h"
#include "calc/simulation.h"
#include "files/result.h"

#include <QObject>
#include <QProcess>
#include <QString>

#include <optional>
#include <vector>

namespace quindra {

// What to install when the solver is missing.
inline constexpr const char *solverPackages = "apt install openems python3-openems";

// The driver, beside the installed program (share/quindra) or in the
// sources it was built from; empty when neither has it.
QString solverDriverPath();

// Writes `model` as FOLDER/model.json, making the folder when missing.
Status writeFieldModel(const QString &folder, const FieldModel &model);

// The results of the finished run in `folder`, with what its progress said
// (run.json, written when the run ended).
Result<SimulationResults> readSimulationResults(const QString &folder);

// The finished run's curves in `folder` as s11.csv and pattern.csv, beside
// its results.json, for a spreadsheet.
Status writeSimulationCsv(const QString &folder);

class FieldSolverRun final : public QObject {
    Q_OBJECT
public:
    enum class End { finished, failed, cancelled, solverMissing };

    explicit FieldSolverRun(QString folder, QObject *parent = nullptr);
    ~FieldSolverRun() override;

    // Starts the driver on the folder's model: the model only (writeOnly:
    // model.xml), or the whole run.
    void start(bool writeOnly = false);
    // Ends the solver's process (by its id) and removes the run's fields and
    // any half-written result.
    void cancel();
    bool running() const;

    // What the engine said last: its field energy in dB, and whether the
    // energy fell to the stop level.
    std::optional<double> finalEnergy() const { return energy_; }
    bool energyReachedStop() const { return reachedStop_; }
    // The solver's own words when it failed (its last lines).
    const QString &failure() const { return failure_; }

Q_SIGNALS:
    // From the engine's progress lines: the energy fallen so far (0 .. -40
    // dB and below), the time step, the engine's speed (million cells a
    // second) and the seconds the run has left, estimated (-1 while there
    // is no estimate yet).
    void progressed(double energy, qint64 timestep, double speed, double secondsLeft);
    void ended(quindra::FieldSolverRun::End end);

private:
    void readOutput();
    void processFinished(int exitCode, QProcess::ExitStatus status);

    QString folder_;
    QProcess process_;
    QByteArray pending_;
    QString lastLines_;
    QString failure_;
    std::optional<double> energy_;
    std::vector<EnergySample> energySamples_;
    bool reachedStop_ = false;
    bool cancelled_ = false;
    bool writeOnly_ = false;
};

} // namespace quindra
