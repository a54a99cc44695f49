// Form6, "Dima di Foratura": the drilling template of the design on screen,
// drawn to scale, with its slot table and the band check, and the commands
// that save it as PDF or SVG or print it at true scale.
#pragma once

#include "calc/design.h"
#include "calc/template.h"
#include "drawing/templatepages.h"
#include "files/result.h"

#include <QWidget>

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

class TemplateWindow final : public QWidget {
    Q_OBJECT
public:
    // `folder`: where the save commands open (the working folder).
    TemplateWindow(UserDialogs &dialogs, const QString &folder, QWidget *parent);

    // The design to draw: a completed run and its inputs.
    void showDesign(const DesignInput &input, const DesignResult &result);
    // No completed run on screen: nothing to draw until the next one.
    void showNoDesign();

    const std::optional<DrillingTemplate> &drawing() const { return drawing_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void combo1Changed();   // the faces
    void text1Changed();    // the guide's length
    void text2Changed();    // the wall's thickness
    void command1Clicked(); // "Salva PDF"
    void command2Clicked(); // "Salva SVG"
    void command3Clicked(); // "Stampa"
    void command4Clicked(); // "Fine"
    void command5Clicked(); // "Zoom +"
    void command6Clicked(); // "Zoom -"

private:
    void redraw();
    TemplateOptions options(QString &problem) const;
    QString saveTarget(const QString &caption, const QString &extension, const QString &filter);
    // Asks where, then writes the drawing there with `write`; a failure is a message.
    void saveDrawing(const QString &caption, const QString &extension, const QString &filter,
                     const std::function<Status(const QString &)> &write);
    Paper paper() const;

    UserDialogs &dialogs_;
    QString folder_;
    std::optional<DesignInput> input_;
    std::optional<DesignResult> result_;
    std::optional<DrillingTemplate> drawing_;
    char separator_ = '.'; // the user's, for the numbers shown and drawn
    TemplateTexts texts_;  // what the pages say of the design drawn

    QComboBox *combo1_;
    QLineEdit *text1_;
    QLineEdit *text2_;
    QComboBox *combo2_;
    QLabel *label6_;
    TemplateView *view_;
    QScrollArea *picture1_;
    QTableWidget *grid1_;
    QPushButton *command1_;
    QPushButton *command2_;
    QPushButton *command3_;
};

} // namespace quindra
