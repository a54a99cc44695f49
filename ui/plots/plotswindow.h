// The diagrams window, "Diagrammi": what the design on screen will do, in
// theory: its radiation pattern in both planes, its match across the band
// and how its match spreads with the bench's errors; each diagram saved as
// PNG or SVG, the one chosen or all of them as a PDF, or printed.
#pragma once

#include "calc/design.h"
#include "files/touchstone.h"
#include "files/result.h"
#include "ui/plots/plotcharts.h"

#include "ui/common/designwindow.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QChartView;
class QProgressBar;
class QComboBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;

namespace quindra {

class UserDialogs;
class FieldSolverRun;

class PlotsWindow final : public DesignWindow {
    Q_OBJECT
public:
    // The theoretical models of a design: plotData, unless the window is
    // handed another that stands in for it.
    using Models = std::function<std::optional<PlotData>(const Design &, SlotFaces, const ToleranceOptions &)>;

    // `folder`: where the save commands open (the working folder).
    PlotsWindow(UserDialogs &dialogs, const QString &folder, QWidget *parent, Models models = plotData);
    ~PlotsWindow() override;

    // Whether a field solver's run is going on.
    enum class Simulation { idle, running };

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void facesChosen();
    void toleranceEdited(); // the error or the number of trials, once the box is left or Return pressed
    void plotChosen();      // in "Diagramma da salvare"
    void savePngClicked();
    void saveSvgClicked();
    void savePdfClicked();
    void printClicked();
    void endClicked();
    void simulateClicked();
    void loadSimulationClicked();
    void stopClicked();
    void loadMeasurementClicked();

private:
    // The notes and the diagrams of the design on screen, said and coloured
    // anew; the models run only when the design, the faces or the tolerance
    // run differ from those of the values kept.
    void redraw() override;
    // The models' values of `design` with `faces` and `tolerance`: those kept
    // when they were worked out from the same, or worked out now and kept.
    const PlotData *modelled(const Design &design, SlotFaces faces, const ToleranceOptions &tolerance);
    void staleChanged() override;
    void enableOutputs(); // the saves, the print and the simulation, while the design in the inputs is drawn
    void showTexts();     // the window's own texts, in the language of the moment
    // The tolerance run's options from the boxes; a message when they make none.
    std::optional<ToleranceOptions> toleranceOptions(QString &problem) const;
    // The diagram chosen to save; none when all of them are.
    std::optional<Plot> chosenPlot() const;
    std::vector<QChartView *> chosenViews() const; // the one chosen, or all four
    void showSaveChoice();                         // PNG and SVG only for one diagram
    // The folder of a solver's run, asked with `caption`; empty on Cancel.
    // The folder of a run: `run` names the suggested one, in the working
    // folder's "simulazione openEMS".
    QString askRunFolder(const QString &caption, const QString &run = {});
    // Asks where, then writes what `bytes` makes there; a failure is a message.
    void saveFile(const QString &caption, const QString &name, const QString &filter,
                  const std::function<std::optional<QByteArray>()> &bytes);
    // The diagrams chosen, a page each, on `device`; false when it cannot be
    // painted on.
    bool paintChosen(QPagedPaintDevice &device) const;
    void enterSimulation(Simulation state);
    void simulationEnded(int end);
    // A solver's results, kept for the design they were run for.
    void takeSimulation(const SimulationResults &results);
    // The reading of the measurement on screen beside the design drawn and
    // the solver's run beside it (`run`, when a probe-fed one is): kept until
    // either changes.
    const MeasuredReading *measuredReading(const Design &design, const SimulationResults *run);

    UserDialogs &dialogs_;
    QString folder_;
    Models models_;
    // What the models were last given, and what they gave.
    struct ModelInputs {
        DesignInput design;
        SlotFaces faces = SlotFaces::one;
        ToleranceOptions tolerance;
        bool operator==(const ModelInputs &) const = default;
    };
    std::optional<ModelInputs> modelled_;
    std::optional<PlotData> data_;
    const PlotData *drawn_ = nullptr; // the values of the diagrams on screen; none while they are empty
    QString drawnName_;               // the design they belong to, in the language of the moment
    Simulation simulation_ = Simulation::idle;
    std::unique_ptr<FieldSolverRun> run_;
    QString runFolder_;
    std::optional<SimulationResults> simulated_; // the last run's results
    std::optional<DesignInput> simulatedInput_;  // and the design it was run for
    SlotFaces simulatedFaces_ = SlotFaces::one;
    // A network analyser's measurement, kept for the design it was read for.
    std::optional<MeasuredOverlay> measured_;
    std::optional<DesignInput> measuredInput_;
    SlotFaces measuredFaces_ = SlotFaces::one;
    Measurement measurement_;                       // as read: its layout and impedance, for the notes
    std::optional<MeasuredReading> reading_;        // its reading
    const SimulationResults *readingRun_ = nullptr; // the run the reading was made beside
    std::optional<LauncherGeometry> readingLauncher_;

    QComboBox *facesList_;                // Combo1
    QLineEdit *spreadBox_;                // Text1
    QLineEdit *trialsBox_;                // Text2
    QLabel *notesLabel_;                  // Label5
    QComboBox *plotList_;                 // Combo2
    QComboBox *feedList_;                 // Combo3: the solver's feed
    QPushButton *savePngButton_;          // Command1
    QPushButton *saveSvgButton_;          // Command2
    QPushButton *savePdfButton_;          // Command3
    QPushButton *printButton_;            // Command4
    std::array<QChartView *, 4> views_{}; // Chart1 .. Chart4, in the order of allPlots
    QPushButton *simulateButton_;         // Command6
    QPushButton *loadButton_;             // Command7
    QPushButton *stopButton_;             // Command8
    QProgressBar *progress_;              // ProgressBar1
    QPushButton *measureButton_;          // Command9: "Carica misura…"
};

} // namespace quindra
