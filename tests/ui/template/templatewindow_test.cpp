// The drilling template window, opened from the main window after a run.
#include "tests/ui/common/languagecheck.h"
#include "tests/common/sandbox.h"
#include "tests/ui/common/runs.h"
#include "tests/ui/common/scripteddialogs.h"
#include "tests/ui/common/windowfixture.h"
#include "ui/main/mainwindow.h"
#include "ui/main/selector.h"
#include "ui/common/decimal.h"
#include "ui/template/templatewindow.h"
#include "files/designfile.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSet>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace quindra;

class TemplateWindowTest : public QObject {
    Q_OBJECT

private:
    testing::WindowFixture fixture;
    ScriptedDialogs &dialogs = fixture.dialogs;
    std::unique_ptr<testfiles::Sandbox> &home = fixture.home;
    std::unique_ptr<MainWindow> &window = fixture.window;
    testing::MainWindowControls &form1 = fixture.form1;

    void openTemplate() { form1.dimaForatura->trigger(); }
    // The template window, if it is open.
    TemplateWindow *openedTemplate() const {
        return window->findChild<TemplateWindow *>(QStringLiteral("DimaDiForatura"));
    }
    void calculate(int guide, const char *frequency, int slots) {
        testfiles::calculateIn(*window, guide, frequency, slots);
    }
    static QString cell(const QTableWidget *grid, int row, int column) {
        const QTableWidgetItem *item = grid->item(row, column);
        return item ? item->text() : QString();
    }
    static QByteArray bytes(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static int pages(const QByteArray &pdf) { return pdf.count("/Type /Page\n") + pdf.count("/Type /Page "); }
    // How many of the window's three outputs (PDF, SVG, print) are enabled.
    static int outputsEnabled(const QList<QPushButton *> &outputs) {
        int enabled = 0;
        for (const QPushButton *output : outputs)
            enabled += output->isEnabled() ? 1 : 0;
        return enabled;
    }

    // The changes of input that make a drawing stale.
    static void staleChanges() {
        QTest::addColumn<QString>("change");
        QTest::newRow("frequency typed") << "frequency";
        QTest::newRow("width typed") << "width";
        QTest::newRow("other slot count") << "slots";
        QTest::newRow("other waveguide") << "guide";
        QTest::newRow("design file loaded") << "file";
    }
    // The change `change` made to the main window's inputs.
    void changeInput(const QString &change) {
        if (change == "frequency") {
            form1.text1->setText(QStringLiteral("10.5"));
        } else if (change == "width") {
            form1.text2->setText(QStringLiteral("23"));
        } else if (change == "slots") {
            form1.combo2->setCurrentIndex(3);
            Q_EMIT form1.combo2->activated(3);
        } else if (change == "guide") {
            form1.combo1->setCurrentIndex(9);
            Q_EMIT form1.combo1->activated(9);
        } else {
            const QString file = home->path(QStringLiteral("wr42-24-8.dat"));
            QVERIFY(writeDesignFile(
                file, designRecord(10, QStringLiteral("24"), QStringLiteral("10.668"), QStringLiteral("4.318"), 3)));
            window->openDesignFile(file);
        }
    }

    // The design above TE20, whose notes carry the band check's warning: the
    // template window and its PDF, SVG and print commands; false after a
    // failure.
    struct Outputs {
        QPushButton *pdf = nullptr, *svg = nullptr, *print = nullptr;
    };
    [[nodiscard]] bool openAboveTheBand(Outputs &outputs) {
        calculate(8, "15", 7); // above TE20: the band check speaks
        openTemplate();
        TemplateWindow *form = testing::uniqueChild<TemplateWindow>(window.get(), QStringLiteral("DimaDiForatura"));
        if (!form)
            return false;
        outputs.pdf = testing::uniqueChild<QPushButton>(form, QStringLiteral("Command1"));
        outputs.svg = testing::uniqueChild<QPushButton>(form, QStringLiteral("Command2"));
        outputs.print = testing::uniqueChild<QPushButton>(form, QStringLiteral("Command3"));
        return outputs.pdf && outputs.svg && outputs.print;
    }

private Q_SLOTS:
    void init() {
        fixture.init();
        if (!fixture.openMainWindow())
            return;
    }
    void cleanup() { fixture.cleanup(); }

    void theItemFollowsFileDatiSalvati() {
        FIND_CONTROL(QMenu, visualizza, window->menuBar(), QStringLiteral("Visualizza"));
        QStringList items;
        for (QAction *a : visualizza->actions())
            items << QString(a->text()).remove(QLatin1Char('&'));
        // "Diagrammi" is appended after it.
        QCOMPARE(items, (QStringList{"File Dati Salvati", "Dima di Foratura", "Diagrammi"}));
    }

    // Before any run: no window, and a message that says why.
    void beforeAnyRunTheItemSaysWhyThereIsNoTemplate() {
        openTemplate();
        QVERIFY(!openedTemplate());
        QCOMPARE(dialogs.messages,
                 QStringList{"La Dima di Foratura si disegna dopo un calcolo riuscito: premere Esegui Calcolo "});
    }

    // A run stopped by a message leaves nothing to draw either.
    void aRunStoppedByAMessageLeavesNoTemplate() {
        form1.text1->setText(QStringLiteral("x"));
        window->run(Command::calculate);
        dialogs.messages.clear();
        openTemplate();
        QVERIFY(!openedTemplate());
        QCOMPARE(dialogs.messages.size(), 1);
    }

    // While the inputs differ from the design drawn, the window says so over
    // its heading and lets nothing leave it.
    void aChangedInputMakesTheDrawingStale_data() { staleChanges(); }
    void aChangedInputMakesTheDrawingStale() {
        QFETCH(QString, change);
        calculate(8, "10", 7); // WR90, 10 GHz, 16 slots
        openTemplate();
        FIND_CONTROL(TemplateWindow, drawing, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QLabel, banner, drawing, QStringLiteral("staleBanner"));
        FIND_CONTROL(QLabel, label1, drawing, QStringLiteral("Label1"));
        QList<QPushButton *> outputs;
        for (const char *command : {"Command1", "Command2", "Command3", "Command7", "Command8", "Command9"}) {
            FIND_CONTROL(QPushButton, output, drawing, QString::fromLatin1(command));
            outputs << output;
        }
        QVERIFY(!banner->isVisible());
        QCOMPARE(outputsEnabled(outputs), 6);
        const DesignInput before = window->currentInput();

        changeInput(change);
        QVERIFY(window->currentInput() != before);
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->text(), QStringLiteral("I dati sono cambiati dopo l'ultimo calcolo: premere Esegui Calcolo "));
        QVERIFY(banner->geometry().intersects(label1->geometry()));
        QCOMPARE(outputsEnabled(outputs), 0);
        // The drawing of the earlier design stays, under the banner.
        QVERIFY(drawing->drawing());
    }

    // Nothing is asked nor written while the drawing is stale, whatever the
    // route.
    void aStaleDrawingIsNeitherSavedNorPrinted_data() { staleChanges(); }
    void aStaleDrawingIsNeitherSavedNorPrinted() {
        QFETCH(QString, change);
        calculate(8, "10", 7);
        openTemplate();
        FIND_CONTROL(TemplateWindow, drawing, window.get(), QStringLiteral("DimaDiForatura"));
        changeInput(change);
        dialogs.files = {home->path(QStringLiteral("stale.pdf"))};
        dialogs.printerOutput = home->path(QStringLiteral("stale-print.pdf"));
        QVERIFY(QMetaObject::invokeMethod(drawing, "savePdfClicked"));
        QVERIFY(QMetaObject::invokeMethod(drawing, "saveDxfClicked"));
        QVERIFY(QMetaObject::invokeMethod(drawing, "saveHolesClicked"));
        QVERIFY(QMetaObject::invokeMethod(drawing, "saveGcodeClicked"));
        QVERIFY(QMetaObject::invokeMethod(drawing, "printClicked"));
        QVERIFY(dialogs.suggestedFiles.isEmpty());
        QVERIFY(!QFile::exists(dialogs.files.value(0)));
        QVERIFY(!QFile::exists(dialogs.printerOutput));
    }

    // The next run brings the saves back, for the new design.
    void theNextRunBringsTheSavesBack_data() { staleChanges(); }
    void theNextRunBringsTheSavesBack() {
        QFETCH(QString, change);
        calculate(8, "10", 7);
        openTemplate();
        FIND_CONTROL(TemplateWindow, drawing, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QLabel, banner, drawing, QStringLiteral("staleBanner"));
        QList<QPushButton *> outputs;
        for (const char *command : {"Command1", "Command2", "Command3", "Command7", "Command8", "Command9"}) {
            FIND_CONTROL(QPushButton, output, drawing, QString::fromLatin1(command));
            outputs << output;
        }
        changeInput(change);
        QVERIFY(banner->isVisible());
        window->run(Command::calculate);
        QVERIFY(!banner->isVisible());
        QCOMPARE(outputsEnabled(outputs), 6);
    }

    // After the next run, typing the frequency it was run for again is no
    // change.
    void theFrequencyTypedBackIsNoChange_data() { staleChanges(); }
    void theFrequencyTypedBackIsNoChange() {
        QFETCH(QString, change);
        calculate(8, "10", 7);
        openTemplate();
        FIND_CONTROL(TemplateWindow, drawing, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QLabel, banner, drawing, QStringLiteral("staleBanner"));
        QList<QPushButton *> outputs;
        for (const char *command : {"Command1", "Command2", "Command3", "Command7", "Command8", "Command9"}) {
            FIND_CONTROL(QPushButton, output, drawing, QString::fromLatin1(command));
            outputs << output;
        }
        changeInput(change);
        window->run(Command::calculate);
        const QString now = form1.text1->text();
        form1.text1->setText(now + QStringLiteral("1"));
        QVERIFY(banner->isVisible());
        form1.text1->setText(now);
        QVERIFY(!banner->isVisible());
        QCOMPARE(outputsEnabled(outputs), 6);
    }

    // Opened while the inputs already differ from the design on screen.
    void opensStaleWhenTheInputsAlreadyDiffer() {
        calculate(8, "10", 7);
        form1.text1->setText(QStringLiteral("11"));
        openTemplate();
        FIND_CONTROL(TemplateWindow, drawing, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QLabel, banner, drawing, QStringLiteral("staleBanner"));
        FIND_CONTROL(QPushButton, command1, drawing, QStringLiteral("Command1"));
        QVERIFY(banner->isVisible());
        QVERIFY(!command1->isEnabled());
    }

    void showsTheSlotTable() {
        calculate(8, "10", 7); // WR90, 10 GHz, 16 slots
        openTemplate();
        QVERIFY(openedTemplate());
        FIND_CONTROL(TemplateWindow, drawing, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QTableWidget, grid, drawing, QStringLiteral("Grid1"));
        FIND_CONTROL(QLabel, label6, drawing, QStringLiteral("Label6"));
        QCOMPARE(drawing->windowTitle(), QStringLiteral("Dima di Foratura"));
        QCOMPARE(grid->rowCount(), 1 + 16 + 1 + 3);
        QCOMPARE(cell(grid, 1, 0), QStringLiteral("Fessura 1"));
        QCOMPARE(cell(grid, 1, 1), QStringLiteral("29.81625 mm\n1.1739 in"));
        QCOMPARE(cell(grid, 1, 2), QStringLiteral("22.54125 mm\n37.09125 mm"));
        QCOMPARE(cell(grid, 16, 1), QStringLiteral("327.97875 mm\n12.9125 in"));
        QCOMPARE(cell(grid, 1, 3), QStringLiteral("destra\n1.969 mm"));
        QCOMPARE(cell(grid, 2, 3), QStringLiteral("sinistra\n1.969 mm"));
        QCOMPARE(cell(grid, 18, 1), QStringLiteral("29.81625 mm\n1.1739 in"));
        QVERIFY(label6->text().contains(QStringLiteral("Il pezzo di guida più corto che le contiene è di 416.3 mm")));
    }

    // The unit chosen is every length's in the table and the notes; an axis
    // gives the other unit under it.
    void theUnitChosenIsTheTablesAndTheNotes_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("axis");
        QTest::addColumn<QString>("ends");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("note");
        // By hand: 29.81625 / 25.4 = 1.17387, 22.54125 / 25.4 = 0.88745,
        // 37.09125 / 25.4 = 1.46028, 1.969 / 25.4 = 0.07752, 416.3 / 25.4 = 16.38976.
        QTest::newRow("mm") << 0 << "29.81625 mm\n1.1739 in" << "22.54125 mm\n37.09125 mm" << "destra\n1.969 mm"
                            << "è di 416.3 mm.";
        QTest::newRow("in") << 1 << "1.1739 in\n29.81625 mm" << "0.8875 in\n1.4603 in" << "destra\n0.0775 in"
                            << "è di 16.3898 in.";
    }
    void theUnitChosenIsTheTablesAndTheNotes() {
        QFETCH(int, unit);
        QFETCH(QString, axis);
        QFETCH(QString, ends);
        QFETCH(QString, offset);
        QFETCH(QString, note);
        calculate(8, "10", 7); // WR90, 10 GHz, 16 slots
        openTemplate();
        FIND_CONTROL(TemplateWindow, drawing, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QTableWidget, grid, drawing, QStringLiteral("Grid1"));
        FIND_CONTROL(QLabel, label6, drawing, QStringLiteral("Label6"));
        FIND_CONTROL(QComboBox, combo3, drawing, QStringLiteral("Combo3"));
        QCOMPARE(combo3->currentIndex(), 0);
        combo3->setCurrentIndex(unit);
        QCOMPARE(cell(grid, 1, 1), axis);
        QCOMPARE(cell(grid, 1, 2), ends);
        QCOMPARE(cell(grid, 1, 3), offset);
        QCOMPARE(cell(grid, 18, 1), axis);
        QVERIFY2(label6->text().contains(note), qPrintable(label6->text()));
    }

    // Both faces: the back face's sheet, the other offset, the count of each face.
    void bothFacesAddTheBackSheetAndTheirOffset() {
        calculate(8, "10", 7);
        openTemplate();
        FIND_CONTROL(TemplateWindow, drawing, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QTableWidget, grid, drawing, QStringLiteral("Grid1"));
        FIND_CONTROL(QLabel, label6, drawing, QStringLiteral("Label6"));
        FIND_CONTROL(QComboBox, combo1, drawing, QStringLiteral("Combo1"));
        combo1->setCurrentIndex(1);
        QVERIFY(drawing->drawing());
        QCOMPARE(drawing->drawing()->sheets.size(), 3u);
        QCOMPARE(cell(grid, 1, 3), QStringLiteral("destra\n1.514 mm"));
        QVERIFY(label6->text().contains(QStringLiteral("16 fessure per faccia, 32 in tutto")));
    }

    // A new run redraws it; chosen again, the same window comes to the front.
    void aNewRunRedrawsTheOneWindow() {
        calculate(8, "10", 7);
        openTemplate();
        FIND_CONTROL(TemplateWindow, drawing, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QTableWidget, grid, drawing, QStringLiteral("Grid1"));
        calculate(8, "10", 3); // 8 slots
        QCOMPARE(grid->rowCount(), 1 + 8 + 1 + 3);
        openTemplate();
        QCOMPARE(window->findChildren<TemplateWindow *>().size(), 1);
    }

    // A run stopped by a message: nothing drawn, nothing to save.
    void aRunStoppedByAMessageClearsTheOpenTemplate() {
        calculate(8, "10", 7);
        openTemplate();
        FIND_CONTROL(TemplateWindow, drawing, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QPushButton, command1, drawing, QStringLiteral("Command1"));
        form1.text1->setText(QString());
        window->run(Command::calculate);
        QVERIFY(!drawing->drawing());
        QVERIFY(!command1->isEnabled());
    }

    // The ends are the slot's outer ends; the crosses a builder punches are
    // the centres of its round ends, half the slot's width further in, in
    // a column of their own after those the table had.
    void theTableNamesTheOuterEndsAndTheCrosses_data() {
        QTest::addColumn<int>("guide");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("slots");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("ends");
        QTest::addColumn<QString>("centres");
        // By hand: the outer ends ± 0.6 / 2 (WR90), ± 1.5 / 2 (WR187).
        QTest::newRow("WR90 10 GHz, slot 1") << 8 << "10" << 7 << 1 << "22.54125 mm\n37.09125 mm"
                                             << "22.84125 mm\n36.79125 mm";
        QTest::newRow("WR90 10 GHz, slot 16") << 8 << "10" << 7 << 16 << "320.70375 mm\n335.25375 mm"
                                              << "321.00375 mm\n334.95375 mm";
        QTest::newRow("WR187 4 GHz, slot 1") << 5 << "4" << 3 << 1 << "73.3 mm\n109.67 mm"
                                             << "74.05 mm\n108.92 mm";
    }
    void theTableNamesTheOuterEndsAndTheCrosses() {
        QFETCH(int, guide);
        QFETCH(QString, frequency);
        QFETCH(int, slots);
        QFETCH(int, row);
        QFETCH(QString, ends);
        QFETCH(QString, centres);
        calculate(guide, frequency.toLatin1().constData(), slots);
        openTemplate();
        FIND_CONTROL(TemplateWindow, drawing, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QTableWidget, grid, drawing, QStringLiteral("Grid1"));
        QCOMPARE(grid->columnCount(), 5);
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Estremi\nesterni"));
        QCOMPARE(grid->horizontalHeaderItem(3)->text(), QStringLiteral("Lato, distanza\ndall'asse"));
        QCOMPARE(grid->horizontalHeaderItem(4)->text(), QStringLiteral("Centri\n(croci)"));
        QCOMPARE(cell(grid, row, 0), QStringLiteral("Fessura %1").arg(row));
        QCOMPARE(cell(grid, row, 2), ends);
        QCOMPARE(cell(grid, row, 4), centres);
    }

    // Every column within the table's view, at the window's smallest size.
    void theTableShowsAllItsColumns() {
        calculate(8, "10", 11); // WR90, 10 GHz, 24 slots
        openTemplate();
        FIND_CONTROL(TemplateWindow, drawing, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QTableWidget, grid, drawing, QStringLiteral("Grid1"));
        QTRY_VERIFY(grid->isVisible());
        QVERIFY2(grid->horizontalHeader()->length() <= grid->viewport()->width(),
                 qPrintable(
                     QStringLiteral("%1 > %2").arg(grid->horizontalHeader()->length()).arg(grid->viewport()->width())));
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
    }

    void theTableAndTheDrawingShareWhatTheWindowGrows() {
        calculate(8, "10", 11);
        openTemplate();
        FIND_CONTROL(TemplateWindow, form, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QTableWidget, grid, form, QStringLiteral("Grid1"));
        FIND_CONTROL(QWidget, picture, form, QStringLiteral("Picture1"));
        FIND_CONTROL(QWidget, command5, form, QStringLiteral("Command5"));
        FIND_CONTROL(QWidget, command6, form, QStringLiteral("Command6"));
        QTRY_VERIFY(grid->isVisible());
        const QSize table = grid->size();
        const QSize drawing = picture->size();
        const QRect zoom = command5->geometry();
        form->resize(form->size() + QSize(200, 150));
        // Each gets half the width and all the height.
        QCOMPARE(grid->size(), table + QSize(100, 150));
        QCOMPARE(picture->size(), drawing + QSize(100, 150));
        QCOMPARE(command5->geometry(), zoom.translated(0, 150));
        QCOMPARE(command6->geometry().right(), picture->geometry().right());
        // Nothing overlaps: the zoom buttons stay below the drawing, the table right of both.
        QVERIFY(command5->geometry().top() >= picture->geometry().bottom());
        QVERIFY(grid->geometry().left() > command6->geometry().right());
    }

    // The focus starts on the first control; Escape closes the window, and
    // opened again, the focus is back on the first control.
    void theFocusStartsOnTheFirstControlEachTimeTheWindowOpens() {
        calculate(8, "10", 7);
        openTemplate();
        {
            FIND_CONTROL(TemplateWindow, form, window.get(), QStringLiteral("DimaDiForatura"));
            FIND_CONTROL(QWidget, combo1, form, QStringLiteral("Combo1"));
            QVERIFY(QTest::qWaitForWindowActive(form));
            QTRY_COMPARE(QApplication::focusWidget(), combo1);
            QTest::keyClick(form, Qt::Key_Escape);
            QTRY_VERIFY(!openedTemplate());
        }
        openTemplate();
        FIND_CONTROL(TemplateWindow, form, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QWidget, combo1, form, QStringLiteral("Combo1"));
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTRY_COMPARE(QApplication::focusWidget(), combo1);
    }

    // Tab leaves the table instead of running through its cells.
    void tabLeavesTheTable() {
        calculate(8, "10", 7);
        openTemplate();
        FIND_CONTROL(TemplateWindow, form, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QTableWidget, grid, form, QStringLiteral("Grid1"));
        QVERIFY(QTest::qWaitForWindowActive(form));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != grid);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Backtab);
        QVERIFY(QApplication::focusWidget() != grid);
    }

    void everyCommandHasAMnemonicOfItsOwn() {
        calculate(8, "10", 7);
        openTemplate();
        FIND_CONTROL(TemplateWindow, form, window.get(), QStringLiteral("DimaDiForatura"));
        QSet<QChar> letters;
        for (const char *name : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
                                 "Command8", "Command9"}) {
            FIND_CONTROL(QPushButton, command, form, QString::fromLatin1(name));
            const QString text = command->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), name);
            QVERIFY2(!letters.contains(text[amp + 1].toLower()), name);
            letters.insert(text[amp + 1].toLower());
        }
    }

    void saysWhyThereIsNoTemplate_data() {
        QTest::addColumn<int>("guide");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("slots");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no offset") << 0 << "1.7" << 0 << QString()
                                   << "Dati Errati Fessure da un solo lato - Calcolato  .27 Impostato  .5";
        QTest::newRow("guide too short") << 8 << "10" << 7 << "300"
                                         << "Le fessure e il lanciatore non entrano in 300 mm di guida";
        QTest::newRow("no length") << 8 << "10" << 7 << "-5"
                                   << "serve un numero maggiore di 0";
        QTest::newRow("longer than 20 m") << 8 << "10" << 7 << "25000"
                                          << "fino a 20000 mm (20 m)";
    }
    void saysWhyThereIsNoTemplate() {
        QFETCH(int, guide);
        QFETCH(QString, frequency);
        QFETCH(int, slots);
        QFETCH(QString, length);
        QFETCH(QString, reason);
        calculate(guide, frequency.toLatin1().constData(), slots);
        openTemplate();
        FIND_CONTROL(TemplateWindow, drawing, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QLineEdit, text1, drawing, QStringLiteral("Text1"));
        FIND_CONTROL(QLabel, label6, drawing, QStringLiteral("Label6"));
        text1->setText(length);
        QVERIFY(!drawing->drawing());
        QVERIFY2(label6->text().contains(reason), qPrintable(label6->text()));
        for (const char *command : {"Command1", "Command2", "Command3", "Command7", "Command8", "Command9"}) {
            FIND_CONTROL(QPushButton, output, drawing, QString::fromLatin1(command));
            QVERIFY2(!output->isEnabled(), command);
        }
    }

    // In English and in German the window, its table and notes, and the
    // pages and SVG it saves say every text in that language; each of the
    // window's texts fits its control; back in Italian the window shows its
    // Italian word for word.
    void theTemplateSpeaksTheLanguageChosen_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("pageWords");
        QTest::newRow("English") << "en"
                                 << "Drilling Template"
                                 << "page 1 of 3";
        QTest::newRow("Deutsch") << "de"
                                 << "Bohrschablone"
                                 << "Seite 1 von 3";
    }
    void theTemplateSpeaksTheLanguageChosen() {
        QFETCH(QString, code);
        QFETCH(QString, caption);
        QFETCH(QString, pageWords);
        const Language language = *languageFromCode(code);
        calculate(8, "15", 7); // above TE20: the band check's warning is in the notes and on the pages
        openTemplate();
        FIND_CONTROL(TemplateWindow, form, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QPushButton, command1, form, QStringLiteral("Command1"));
        FIND_CONTROL(QPushButton, command2, form, QStringLiteral("Command2"));
        const QStringList italian = testing::shownTexts(form);

        testing::switchLanguage(language);
        QCOMPARE(form->windowTitle(), caption);
        const QSet<QString> sources = testing::translatedSources(language);
        const QString faults = testing::languageFaults(form, language);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));

        const QString pdf = home->path(QStringLiteral("dima.pdf"));
        const QString svg = home->path(QStringLiteral("dima.svg"));
        dialogs.files = {pdf, svg};
        QTest::mouseClick(command1, Qt::LeftButton);
        QTest::mouseClick(command2, Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('|'))));
        // The pages as a reader of the PDF gets their words, lines joined.
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        QVERIFY(reader.waitForFinished());
        const QString pages =
            QString::fromUtf8(reader.readAllStandardOutput()).replace(QLatin1Char('\n'), QLatin1Char(' '));
        QVERIFY2(pages.contains(pageWords), qPrintable(pages.left(400)));
        QVERIFY2(pages.contains(caption), qPrintable(pages.left(400)));
        QStringList found = testing::sourcesIn(pages, sources);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        const QString drawing = QString::fromUtf8(bytes(svg));
        QVERIFY(drawing.contains(QStringLiteral("<title>Quindra - ") + caption + QStringLiteral("</title>")));
        found = testing::sourcesIn(drawing, sources);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

        testing::switchLanguage(Language::italian);
        QCOMPARE(testing::shownTexts(form), italian);
    }

    void savesThePagesAsPdfAndTheDrawingAsSvg() {
        Outputs outputs;
        if (!openAboveTheBand(outputs))
            return;
        FIND_CONTROL(QLabel, label6, openedTemplate(), QStringLiteral("Label6"));
        QVERIFY(label6->text().contains(QStringLiteral("non è più monomodo")));
        const QString pdf = home->path(QStringLiteral("dima.pdf"));
        const QString svg = home->path(QStringLiteral("dima")); // the extension is added
        dialogs.files = {pdf, svg};
        QTest::mouseClick(outputs.pdf, Qt::LeftButton);
        QTest::mouseClick(outputs.svg, Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('|'))));
        QCOMPARE(dialogs.suggestedFiles.first(), home->path(QStringLiteral("dima.pdf")));
        const QByteArray saved = bytes(pdf);
        QVERIFY(saved.startsWith("%PDF"));
        QCOMPARE(pages(saved), 3);
        QVERIFY(bytes(svg + QStringLiteral(".svg")).contains("mm\" height=\""));
    }

    // "Salva DXF": the drawing at true size for a CAM program, every slot
    // two arcs and two sides on its layer, the design in its title.
    void savesTheDrawingAsDxf() {
        calculate(8, "10", 7); // WR90, 10 GHz, 16 slots
        openTemplate();
        FIND_CONTROL(TemplateWindow, form, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QPushButton, command7, form, QStringLiteral("Command7"));
        QCOMPARE(command7->text(), QStringLiteral("Salva D&XF"));
        dialogs.files = {home->path(QStringLiteral("dima"))}; // the extension is added
        QTest::mouseClick(command7, Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('|'))));
        QCOMPARE(dialogs.suggestedFiles.first(), home->path(QStringLiteral("dima.dxf")));
        const QByteArray dxf = bytes(home->path(QStringLiteral("dima.dxf")));
        QVERIFY(dxf.startsWith("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n"));
        QVERIFY(dxf.endsWith("0\nENDSEC\n0\nEOF\n"));
        QCOMPARE(dxf.count("0\nARC\n8\nQUINDRA_FESSURE\n"), 32);
        QCOMPARE(dxf.count("0\nLINE\n8\nQUINDRA_FESSURE\n"), 32);
        QCOMPARE(dxf.count("0\nCIRCLE\n8\nQUINDRA_FORI\n"), 1);
        // The design as the window shows it, with the user's decimal separator.
        const QByteArray sep(1, userDecimalSeparator());
        QVERIFY(dxf.contains("1\nQuindra - Guida WR90 22" + sep + "86 x 10" + sep +
                             "16 mm - 10 GHz - 16 fessure su una faccia\n"));
        // A folder that is not there is a message, and nothing is written.
        dialogs.files = {home->path(QStringLiteral("manca/dima.dxf"))};
        QTest::mouseClick(command7, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(!QFile::exists(home->path(QStringLiteral("manca/dima.dxf"))));
    }

    // "Salva fori CSV" and "Salva G-code": the hole list of the sheets on
    // screen; the program of the strip the boxes describe, as deep as its
    // wall, or a message that says what it needs.
    void savesTheHoleListAndTheGcode() {
        calculate(8, "10", 7); // WR90, 10 GHz, 16 slots
        openTemplate();
        FIND_CONTROL(TemplateWindow, form, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QPushButton, command8, form, QStringLiteral("Command8"));
        FIND_CONTROL(QPushButton, command9, form, QStringLiteral("Command9"));
        FIND_CONTROL(QLineEdit, length, form, QStringLiteral("Text1"));
        FIND_CONTROL(QLineEdit, wall, form, QStringLiteral("Text2"));
        dialogs.files = {home->path(QStringLiteral("fori"))};
        QTest::mouseClick(command8, Qt::LeftButton);
        const QList<QByteArray> rows = bytes(home->path(QStringLiteral("fori.csv"))).split('\n');
        QCOMPARE(rows.value(0), QByteArray("kind,number,face,edge,x,y,width,length,unit"));
        QCOMPARE(rows.value(1), QByteArray("slot,1,front,top,13.399,29.81625,0.6,14.55,mm"));
        QCOMPARE(rows.size(), 1 + 16 + 3 + 1); // the last line ends too

        // Two sheets: no program, and why.
        QTest::mouseClick(command9, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(QStringLiteral("serve la lunghezza della guida")),
                 qPrintable(dialogs.messages[0]));
        // One strip without its wall: no depth, and why.
        length->setText(QStringLiteral("420"));
        QTest::mouseClick(command9, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(dialogs.messages[1].contains(QStringLiteral("spessore della parete")));
        // Both: the program, its header naming the design.
        wall->setText(QStringLiteral("1,27"));
        dialogs.files = {home->path(QStringLiteral("dima"))};
        QTest::mouseClick(command9, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 2);
        const QByteArray program = bytes(home->path(QStringLiteral("dima.ngc")));
        QVERIFY(program.startsWith("(Quindra: WR90 22.86 x 10.16 mm, 10 GHz, 16 slots)\n"));
        QVERIFY(program.contains("depth 1.270 mm"));
        QVERIFY(program.endsWith("M2\n"));
    }

    // The print dialog, then the same pages as the PDF saved.
    void printsThePagesItSaves() {
        Outputs outputs;
        if (!openAboveTheBand(outputs))
            return;
        const QString pdf = home->path(QStringLiteral("dima.pdf"));
        dialogs.files = {pdf};
        QTest::mouseClick(outputs.pdf, Qt::LeftButton);
        const QByteArray saved = bytes(pdf);
        QCOMPARE(pages(saved), 3);
        dialogs.printerOutput = home->path(QStringLiteral("stampa.pdf"));
        QTest::mouseClick(outputs.print, Qt::LeftButton);
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(pages(bytes(dialogs.printerOutput)), pages(saved));
    }

    // Cancel on the print dialog prints nothing and says nothing.
    void cancelOnThePrintDialogPrintsNothing() {
        Outputs outputs;
        if (!openAboveTheBand(outputs))
            return;
        QTest::mouseClick(outputs.print, Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('|'))));
    }

    // A folder that is not there is a message that names it, and nothing is written.
    void aPdfForAFolderThatIsNotThereIsAMessage() {
        Outputs outputs;
        if (!openAboveTheBand(outputs))
            return;
        dialogs.files = {home->path(QStringLiteral("manca/dima.pdf"))};
        QTest::mouseClick(outputs.pdf, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(home->path(QStringLiteral("manca"))), qPrintable(dialogs.messages[0]));
        QVERIFY(!QFile::exists(home->path(QStringLiteral("manca/dima.pdf"))));
    }
};

QTEST_MAIN(TemplateWindowTest)
#include "templatewindow_test.moc"
