/*
 * Takes a completed design through a field solver run and reports the figures found beside the
 * program's own. The request becomes model options, the model is written into the folder, and a Qt
 * event loop waits while the solver process works, with estimates and progress going to the error
 * stream. The results are then read back from the folder, judged against the design and written as
 * plain lines or as one JSON object. Signal handlers share a single flag with the run, which a
 * timer polls. The signals must be connected before the loop starts, and the earlier handlers are
 * put back once it ends.
 */
#include "cli/simulate.h"

#include "cli/models.h"

#include "calc/numbers.h"
#include "calc/version.h"
#include "cli/exitstatus.h"
#include "cli/json.h"
#include "files/paths.h"
#include "models/fieldmodel.h"
#include "models/simulation.h"
#include "wording/modelwords.h"
#include "wording/phrase.h"
#include "workdir/fieldsolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <memory>
#include <ostream>

namespace quindra::cli {

namespace {

// Set by the signal handler and polled by the timer in runSimulation(). The handler does no more
// than this, because Qt's functions may not be called from inside a signal handler.
std::atomic<bool> interrupted{false};
extern "C" void onInterrupt(int) { interrupted = true; }

// The separator is fixed to a point, whatever the user's own, since these texts also go into the
// JSON, where a comma would end the number.
std::string n(double v) { return formatNumber(v, '.'); }
// Takes 2 or 3 decimals; any other count is treated as 1. For example -14.256 with 2 decimals
// becomes round(-1425.6) / 100 = -14.26.
std::string rounded(double v, int decimals) {
    const double scale = decimals == 2 ? 100 : decimals == 3 ? 1000 : 10;
    return formatNumber(std::round(v * scale) / scale, '.');
}
std::string utf8(const QString &text) { return text.toStdString(); }

// A JSON array: the comma goes before each value but the first, so an empty vector gives "[]".
std::string list(const std::vector<double> &values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? "," : "") + n(values[i]);
    return out + "]";
}

std::string said(const char *text) { return phrase("Simulazione", text).str(); }

// One line a value, caption and value parted by a tab, with a comparison as a third column where
// there is one. Simulated figures are rounded, while the program's own are printed as they are.
// Most optional figures leave out their line when absent, but the side lobe keeps its line and
// shows "-".
void writePlain(const SimulationResults &s, const SimulationReport &r, std::ostream &out) {
    out << said(QUINDRA_PHRASE("Simulazione", "Alimentazione")) << '\t' << feedDescription(s, '.') << '\n';
    if (s.wall > 0)
        out << said(QUINDRA_PHRASE("Simulazione", "Spessore delle pareti in mm")) << '\t' << n(s.wall) << '\n';
    if (s.screwDepth > 0)
        out << said(QUINDRA_PHRASE("Simulazione", "Viti di taratura affondate in mm")) << '\t' << n(s.screwDepth)
            << '\n';
    out << said(QUINDRA_PHRASE("Simulazione", "S11 alla frequenza di progetto in dB")) << '\t'
        << rounded(r.s11AtDesign, 2) << '\n'
        << said(QUINDRA_PHRASE("Simulazione", "ROS alla frequenza di progetto")) << '\t' << rounded(r.vswrAtDesign, 2)
        << '\n';
    if (s.s11StopSpread)
        out << said(QUINDRA_PHRASE("Simulazione",
                                   "S11 se la simulazione si fermasse il 5% dei passi prima, scarto in dB"))
            << '\t' << rounded(*s.s11StopSpread, 2) << '\n';
    out << said(QUINDRA_PHRASE("Simulazione", "Direttività in dBi")) << '\t' << rounded(r.directivityDbi, 2) << '\n';
    // The difference is taken before rounding, so it may not match the two printed figures: 15.004
    // and 14.996 both print as 15, yet their difference of 0.008 is shown as 0.01.
    if (r.modelDirectivityDbi)
        out << said(QUINDRA_PHRASE("Simulazione", "Direttività del modello in dBi")) << '\t'
            << rounded(*r.modelDirectivityDbi, 2) << '\t'
            << phrase("Simulazione", "(differenza %1 dB dalla direttività)")
                   .arg(rounded(r.directivityDbi - *r.modelDirectivityDbi, 2))
                   .str()
            << '\n';
    // The program's gain is compared with the simulated directivity, not with the realised gain
    // printed just above it.
    out << said(QUINDRA_PHRASE("Simulazione", "Guadagno realizzato in dBi")) << '\t' << rounded(r.realisedGainDbi, 2)
        << '\n'
        << said(QUINDRA_PHRASE("Simulazione", "Guadagno del programma in dB")) << '\t' << n(r.programGain) << '\t'
        << phrase("Simulazione", "(differenza %1 dB dalla direttività)")
               .arg(rounded(r.directivityDbi - r.programGain, 2))
               .str()
        << '\n'
        << said(QUINDRA_PHRASE("Simulazione", "Ampiezza del lobo -3 dB in gradi")) << '\t'
        << rounded(r.pattern.halfPowerWidth, 3) << '\n'
        << said(QUINDRA_PHRASE("Simulazione", "Ampiezza del lobo del programma in gradi")) << '\t' << n(r.programWidth)
        << '\t'
        << phrase("Simulazione", "(differenza %1°)").arg(rounded(r.pattern.halfPowerWidth - r.programWidth, 3)).str()
        << '\n'
        << said(QUINDRA_PHRASE("Simulazione", "Primo lobo laterale in dB")) << '\t'
        << (r.pattern.sideLobeLevel ? rounded(*r.pattern.sideLobeLevel, 2) : "-") << '\n'
        << said(QUINDRA_PHRASE("Simulazione", "Direzione del fascio in gradi")) << '\t'
        << rounded(r.pattern.peakAngle, 2) << '\n'
        << said(QUINDRA_PHRASE("Simulazione", "Potenza irradiata su potenza accettata")) << '\t'
        << rounded(r.powerBalance, 3) << '\n';
    if (r.frontToBack)
        out << said(QUINDRA_PHRASE("Simulazione", "Rapporto fronte/retro in dB")) << '\t' << rounded(*r.frontToBack, 2)
            << '\n';
    // This phrase carries its own tab, so it supplies both the caption and the value.
    if (r.suspicions.empty())
        out << said(QUINDRA_PHRASE("Simulazione", "Controlli\tsuperati")) << '\n';
    for (const Suspicion &why : r.suspicions)
        out << said(QUINDRA_PHRASE("Simulazione", "risultato sospetto")) << '\t' << suspicionText(why) << '\n';
}

// Writes one object on one line. `input` is inserted as it stands and must already be valid JSON.
// Numbers are not rounded here as they are in writePlain(), and an absent figure becomes null, so
// the members are the same for each run.
void writeJson(const std::string &input, const QString &folder, const SimulationResults &s, const SimulationReport &r,
               std::ostream &out) {
    // The guide length is given only for a probe feed; for a port it is null. Wall and screw depth
    // are written even when they are 0, where writePlain() leaves them out.
    out << "{\"version\":" << jsonString(versionText) << ",\"input\":" << input
        << ",\"folder\":" << jsonString(utf8(folder)) << ",\"model\":\"simulazione openEMS\""
        << ",\"feed\":\"" << (s.feed == FieldFeed::probe ? "probe" : "port")
        << "\",\"guideLength\":" << (s.feed == FieldFeed::probe ? n(s.guideLength) : "null")
        << ",\"wall\":" << n(s.wall) << ",\"screwDepth\":" << n(s.screwDepth) << ",\"s11AtDesign\":" << n(r.s11AtDesign)
        << ",\"vswrAtDesign\":" << n(r.vswrAtDesign) << ",\"directivityDbi\":" << n(r.directivityDbi)
        << ",\"realisedGainDbi\":" << n(r.realisedGainDbi) << ",\"halfPowerWidth\":" << n(r.pattern.halfPowerWidth)
        << ",\"sideLobeLevel\":" << (r.pattern.sideLobeLevel ? n(*r.pattern.sideLobeLevel) : "null")
        << ",\"beamDirection\":" << n(r.pattern.peakAngle) << ",\"powerBalance\":" << n(r.powerBalance)
        << ",\"programWidth\":" << n(r.programWidth) << ",\"programGain\":" << n(r.programGain)
        << ",\"finalEnergy\":" << (s.finalEnergy ? n(*s.finalEnergy) : "null")
        << ",\"reachedStop\":" << (s.reachedStop ? "true" : "false")
        << ",\"frontToBack\":" << (r.frontToBack ? n(*r.frontToBack) : "null")
        << ",\"s11StopSpread\":" << (s.s11StopSpread ? n(*s.s11StopSpread) : "null")
        << ",\"leastDirectivityDbi\":" << n(r.leastDirectivityDbi)
        << ",\"modelDirectivityDbi\":" << (r.modelDirectivityDbi ? n(*r.modelDirectivityDbi) : "null")
        << ",\"warnings\":[";
    for (std::size_t i = 0; i < s.warnings.size(); ++i)
        out << (i ? "," : "") << jsonString(s.warnings[i]);
    out << "],\"suspicions\":[";
    for (std::size_t i = 0; i < r.suspicions.size(); ++i)
        out << (i ? "," : "") << jsonString(suspicionText(r.suspicions[i]));
    out << "],\"s11\":{\"frequency\":" << list(s.s11Frequency) << ",\"db\":" << list(s.s11)
        << ",\"vswr\":" << list(s.vswr) << "},\"axis\":{\"angle\":" << list(s.axisAngle)
        << ",\"level\":" << list(s.axisLevel) << "},\"transverse\":{\"angle\":" << list(s.transverseAngle)
        << ",\"level\":" << list(s.transverseLevel) << "}}\n";
}

} // namespace

// Only the report goes to `out`; refusals, estimates and progress go to `err`, so the report can
// be piped on its own. The status is exitCompleted for a report without suspicions or a model
// written under --no-run, and exitRefused otherwise.
int runSimulation(const Request &request, const Design &design, const QString &folder, const std::string &input,
                  std::ostream &out, std::ostream &err) {
    FieldModelOptions options;
    // The faces, guide length and wall come from the same options as the drilling template, so the
    // simulated guide follows the same request as the drawn one.
    const TemplateOptions drawn = templateOptions(request);
    options.faces = drawn.faces;
    options.guideLength = drawn.guideLength;
    options.wallThickness = drawn.wallThickness;
    if (request.feed && *request.feed == "probe")
        options.feed = FieldFeed::probe;
    if (request.screwDepth)
        options.screwDepth = readBoxNumber(*request.screwDepth);
    options.threads = modelOptions(request).threads;
    // A text other than "coarse" or "fine" means normal; without the option the default of
    // FieldModelOptions stands.
    if (request.mesh)
        options.mesh = *request.mesh == "coarse" ? MeshDensity::coarse
                       : *request.mesh == "fine" ? MeshDensity::fine
                                                 : MeshDensity::normal;
    FieldModelOutcome model = fieldModel(design, options);
    // Without a model the refusal is dereferenced, so the code relies on fieldModel() giving one
    // or the other.
    if (!model.model) {
        err << fieldModelRefusalText(*model.refusal, '.') << '\n';
        return exitRefused;
    }
    // The slots as the model corrects them, each cut as the program's are
    // given to the solver: its drawn length, on its side.
    if (request.corrected) {
        // Uses the same faces as the model above, so that the correction belongs to the slots it
        // is applied to.
        const SlotArrayOutcome array = slotArray(design, options.faces);
        const auto corrected = array.array ? correctedSlots(*array.array, err) : std::nullopt;
        if (!corrected)
            return exitRefused;
        for (FieldSlot &slot : model.model->slots) {
            slot.length = corrected->slotLength;
            // The sign of the offset is the side of the centre line and the corrected offset is a
            // distance: a slot at -3 with a correction of 3.4 goes to -3.4.
            slot.offset = slot.offset < 0 ? -corrected->offset : corrected->offset;
        }
    }
    // The solver is a process of its own; this one only waits for it.
    std::unique_ptr<QCoreApplication> app;
    // The event loop below needs an application object, and a process may hold only one, so an
    // existing one is used as it is.
    if (!QCoreApplication::instance()) {
        // QCoreApplication keeps references to argc and argv, so they are static and outlive it.
        static int argc = 1;
        static char name[] = "quindra-calc";
        static char *argv[] = {name, nullptr};
        // `app` is declared before the run and the loop, and is therefore destroyed after them.
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    FieldSolverRun run(QDir(folder).absolutePath());
    RunFolderCheck check;
    if (const Status prepared = run.prepare(*model.model, request.replace, check); !prepared) {
        err << utf8(prepared.reason());
        // The hint about --replace is added only when a finished run in the folder is what stands
        // in the way.
        if (check.fault == RunFolderFault::finishedRun)
            err << ' ' << said(QUINDRA_PHRASE("Simulazione", "(--replace li sostituisce)"));
        err << '\n';
        return exitRefused;
    }
    // Cells are shown in millions and memory divided by 1024 * 1024, so 536870912 is printed as
    // 512. The thread count given to the model also enters the time estimate. Flushed at once, so
    // that it can be read while the solver works.
    QObject::connect(&run, &FieldSolverRun::estimated, [&](const RunEstimate &e) {
        err << phrase("Simulazione", "modello di %1 milioni di celle, circa %2 MB di memoria, %3 passi: %4")
                   .arg(rounded(e.cells / 1e6, 2))
                   .arg(std::to_string(std::llround(e.memory / (1024.0 * 1024))))
                   .arg(std::to_string(std::llround(e.steps)))
                   .arg(timeLeftText(estimatedSeconds(e.cells, e.steps, options.threads)))
                   .str()
            << '\n'
            << std::flush;
    });
    QEventLoop loop;
    // Starts as failed, so that only the ended signal can turn the run into a success.
    FieldSolverRun::End end = FieldSolverRun::End::failed;
    QObject::connect(&run, &FieldSolverRun::progressed, [&](double energy, qint64 step, double speed, double left) {
        // Until the pulse has passed the engine reads 0 dB: no fall yet.
        if (run.exciting())
            err << phrase("Simulazione", "energia: eccitazione in corso, passo %1, %2 milioni di celle al secondo")
                       .arg(step)
                       .arg(rounded(speed, 1))
                       .str();
        else
            err << phrase("Simulazione", "energia %1 dB (si ferma a %2 dB), passo %3, %4 milioni di celle al secondo")
                       .arg(rounded(energy, 2))
                       .arg(n(stopEnergy))
                       .arg(step)
                       .arg(rounded(speed, 1))
                       .str();
        // A negative time means that none is known, and the line then ends without it.
        if (left >= 0)
            err << phrase("Simulazione", ", %1 alla fine").arg(timeLeftText(left)).str();
        err << '\n' << std::flush;
    });
    QObject::connect(&run, &FieldSolverRun::ended, [&](FieldSolverRun::End e) {
        end = e;
        loop.quit();
    });
    // Cleared before the handlers are installed: an interrupt left from an earlier run must not
    // cancel this one, and a signal arriving just after installation must not be lost.
    interrupted = false;
    const auto previousInt = std::signal(SIGINT, onInterrupt);
    const auto previousTerm = std::signal(SIGTERM, onInterrupt);
    // A closed standard error is not a reason to leave the solver's fields
    // half-written: the run goes on to its end, and the status says the
    // output failed.
    const auto previousPipe = std::signal(SIGPIPE, SIG_IGN);
    QTimer watch;
    // The flag stays set, so cancel() is called again at each tick until the run reports its end;
    // it has to bear repeated calls.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (interrupted)
            run.cancel();
    });
    watch.start(100);
    // Queued to run inside loop.exec(). If start() reported its end at once, before the loop was
    // running, quit() would have no effect and exec() would then wait for good.
    QTimer::singleShot(0, [&] { run.start(request.noRun); });
    loop.exec();
    // Put back before the report is written, so that an interrupt or a closed pipe from here on
    // acts as it did before the run.
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    std::signal(SIGPIPE, previousPipe);

    // Every end but finished returns here, so the code below may count on a run that reached its
    // end.
    switch (end) {
    case FieldSolverRun::End::cancelled:
        err << phrase("Simulazione", "Simulazione interrotta: nessun risultato in %1")
                   .arg(utf8(displayPath(folder)))
                   .str()
            << '\n';
        return exitRefused;
    case FieldSolverRun::End::solverMissing:
    case FieldSolverRun::End::failed: err << utf8(run.failure()) << '\n'; return exitRefused;
    case FieldSolverRun::End::finished: break;
    }
    // Nothing was solved, so this must return before the results are looked for.
    if (request.noRun) {
        err << phrase("Simulazione", "Modello scritto in %1")
                   .arg(utf8(displayPath(QDir(folder).filePath(QStringLiteral("model.xml")))))
                   .str()
            << '\n';
        return exitCompleted;
    }
    // The figures are taken from what the run left in the folder, not from the run object.
    const auto results = readSimulationResults(QDir(folder).absolutePath());
    if (!results) {
        err << utf8(results.reason()) << '\n';
        return exitRefused;
    }
    const SimulationReport report = simulationReport(results.value(), design);
    if (request.json)
        writeJson(input, folder, results.value(), report, out);
    else
        writePlain(results.value(), report, out);
    // Repeated on the error stream, so that a doubtful result is noticed even when the report goes
    // to a file or another program.
    for (const Suspicion &why : report.suspicions)
        err << phrase("Simulazione", "risultato sospetto: %1").arg(suspicionText(why)).str() << '\n';
    // A doubtful result is still reported in full, but the status tells a script not to rely on
    // it.
    return report.suspicions.empty() ? exitCompleted : exitRefused;
}

} // namespace quindra::cli
