// A design checked in a field solver: the model file written into a run
// folder, openEMS run on it as a separate process (its Python bindings,
// driven by quindra-openems.py under the system's /usr/bin/python3), its
// progress read from the engine's own lines, its results read back.
//
// A run folder holds model.json (ours), model.xml and openems.xml (the
// solver's input, as the driver wrote it), sim/ (the engine's fields) and,
// once a run has finished, results.json, which appears whole or not at all,
// run.json (what its progress said) and the curves as s11.csv and
// pattern.csv (workdir/runfolder has the rules that keep the folder the
// user's). A cancelled run's fields go with it; a finished run's folder can
// be read again later.
//
// The engine's output is read and judged: a primitive it did not use (a
// wall or a short that missed its mesh line) ends the run as failed, for
// the antenna simulated would not be the one drawn; any other warning is
// kept in run.json and makes the result suspect.
#pragma once

#include "models/fieldmodel.h"
#include "models/simulation.h"
#include "files/result.h"
#include "workdir/runfolder.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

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

// The model of the run in `folder`, read back from its model.json.
Result<FieldModel> readFieldModel(const QString &folder);

// Whether the run in `folder` is of `design` with slots on `faces`: its own
// model (model.json), built again from the design with the run's feed, piece
// of guide, walls and screws, is the same antenna.
bool runIsOfDesign(const QString &folder, const Design &design, SlotFaces faces);

// What the driver estimated of a model before running it.
struct RunEstimate {
    double cells = 0;
    double memory = 0;    // bytes the engine will take
    double available = 0; // bytes the machine has free; 0 when unknown
    double steps = 0;     // time steps, estimated
};

// The estimates of runs of `models` (the same design on several meshes,
// say), from the driver's own mesh (quindra-openems.py --estimate): one for
// each model, in order, or the reason there are none.
Result<std::vector<RunEstimate>> estimateRuns(const std::vector<FieldModel> &models);

// The results of the finished run in `folder`, with what its progress said
// (run.json, written when the run ended).
Result<SimulationResults> readSimulationResults(const QString &folder);

// The finished run's curves in `folder` as s11.csv and pattern.csv, beside
// its results.json, for a spreadsheet, and S11 with its phase as s11.s1p
// (Touchstone) where the results give its phase.
Status writeSimulationCsv(const QString &folder);

class FieldSolverRun final : public QObject {
    Q_OBJECT
public:
    enum class End { finished, failed, cancelled, solverMissing };

    explicit FieldSolverRun(QString folder, QObject *parent = nullptr);
    ~FieldSolverRun() override;

    // Takes the folder for the run of `model` (workdir/runfolder: locked,
    // checked, an earlier run's results cleared unless they are a finished
    // run's and `replace` is false) and writes the model there. The lock
    // is held until the run ends. `check` says why a folder was refused.
    Status prepare(const FieldModel &model, bool replace, RunFolderCheck &check);
    // Starts the driver on the prepared folder's model: the model only
    // (writeOnly: model.xml, openems.xml), or the whole run.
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
    // The size of the model, once the driver has said it.
    const std::optional<RunEstimate> &estimate() const { return estimate_; }
    // Whether the excitation is still under way (the energy has not fallen).
    bool exciting() const { return stillExciting(energySamples_); }

Q_SIGNALS:
    // From the engine's progress lines: the energy fallen so far (0 .. -40
    // dB and below), the time step, the engine's speed (million cells a
    // second) and the seconds the run has left, estimated (-1 while there
    // is no estimate yet).
    void progressed(double energy, qint64 timestep, double speed, double secondsLeft);
    // The driver's estimate of the model, before the engine starts.
    void estimated(quindra::RunEstimate estimate);
    void ended(quindra::FieldSolverRun::End end);

private:
    void readOutput();
    void readLine(const QString &line);
    void readDriverLine(const QByteArray &json);
    void processFinished(int exitCode, QProcess::ExitStatus status);
    void end(End how);

    QString folder_;
    QProcess process_;
    QByteArray pending_;
    QString lastLines_;
    QString failure_;
    RunFolderLock lock_;
    QStringList warnings_;  // the engine's, as it wrote them
    QString modelFault_;    // a primitive the engine did not use
    QString driverFailure_; // what the driver said when it could not go on
    std::optional<RunEstimate> estimate_;
    bool tooBig_ = false;
    std::optional<double> energy_;
    std::vector<EnergySample> energySamples_;
    bool reachedStop_ = false;
    bool cancelled_ = false;
    bool writeOnly_ = false;
};

} // namespace quindra
