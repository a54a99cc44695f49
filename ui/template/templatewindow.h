// The template window, "Dima di Foratura": the drilling template of the design on screen,
// drawn to scale, with its slot table and the band check, and the commands
// that save it as PDF or SVG or print it at true scale.
#pragma once

#include "calc/design.h"
#include "calc/template.h"
#include "drawing/templatepages.h"
#include "files/result.h"
#include "wording/templatewords.h"

#include "ui/common/designwindow.h"

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace quindra {

class UserDialogs;
class TemplateView;

class TemplateWindow final : public DesignWindow {
    Q_OBJECT
public:
    // `folder`: where the save commands open (the working folder).
    TemplateWindow(UserDialogs &dialogs, const QString &folder, QWidget *parent);

    const std::optional<DrillingTemplate> &drawing() const { return drawing_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override; // a language change says the texts again

private Q_SLOTS:
    void facesChosen();
    void guideLengthEdited();
    void wallEdited();
    void unitChosen();
    void savePdfClicked();
    void saveSvgClicked();
    void saveDxfClicked();
    void saveHolesClicked();
    void saveGcodeClicked();
    void printClicked();
    void endClicked();
    void zoomInClicked();
    void zoomOutClicked();

private:
    void redraw() override;
    void staleChanged() override;
    void enableOutputs(); // the saves and the print, while a drawing of the design in the inputs is on screen
    TemplateOptions options(QString &problem) const;
    // Asks where, then writes the drawing there with `write`; a failure is a message.
    void saveDrawing(const QString &caption, const QString &extension, const QString &filter,
                     const std::function<Status(const QString &)> &write);
    Paper paper() const;
    LengthUnit unit() const;

    UserDialogs &dialogs_;
    QString folder_;
    std::optional<DrillingTemplate> drawing_;
    TemplateTexts texts_; // what the pages say of the design drawn

    QComboBox *facesList_;      // Combo1
    QLineEdit *guideLengthBox_; // Text1
    QLineEdit *wallBox_;        // Text2
    QComboBox *paperList_;      // Combo2
    QComboBox *unitList_;       // Combo3: the unit of the table and the notes
    QLabel *notesLabel_;        // Label6
    TemplateView *view_;
    QScrollArea *drawingArea_;     // Picture1
    QTableWidget *slotTable_;      // Grid1
    QPushButton *savePdfButton_;   // Command1
    QPushButton *saveSvgButton_;   // Command2
    QPushButton *printButton_;     // Command3
    QPushButton *saveDxfButton_;   // Command7
    QPushButton *saveHolesButton_; // Command8
    QPushButton *saveGcodeButton_; // Command9
};

} // namespace quindra
