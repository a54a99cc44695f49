// The drilling template window, opened from the main window after a run.
#include "tests/ui/common/languagecheck.h"
#include "tests/common/sandbox.h"
#include "tests/ui/common/runs.h"
#include "tests/ui/common/scripteddialogs.h"
#include "ui/main/mainwindow.h"
#include "ui/main/selector.h"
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
    void menu(const char *name) { window->menuBar()->findChild<QAction *>(QString::fromLatin1(name))->trigger(); }
    TemplateWindow *drawingWindow() const {
        return window->findChild<TemplateWindow *>(QStringLiteral("DimaDiForatura"));
    }
    template <typename T = QWidget> T *control(const char *name) const {
        return drawingWindow()->findChild<T *>(QString::fromLatin1(name));
    }
    void calculate(int guide, const char *frequency, int slots) {
        testfiles::calculateIn(*window, guide, frequency, slots);
    }
    QString cell(int row, int column) const {
        const QTableWidgetItem *item = control<QTableWidget>("Grid1")->item(row, column);
        return item ? item->text() : QString();
    }
    static QByteArray bytes(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static int pages(const QByteArray &pdf) { return pdf.count("/Type /Page\n") + pdf.count("/Type /Page "); }

    std::unique_ptr<testfiles::Sandbox> home;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;

private Q_SLOTS:
    void init() {
        home = std::make_unique<testfiles::Sandbox>();
        dialogs = ScriptedDialogs();
        window = std::make_unique<MainWindow>(dialogs, systemClock());
        window->show();
    }
    void cleanup() {
        testing::switchLanguage(Language::italian);
        window.reset();
        home.reset();
    }

    void theItemFollowsFileDatiSalvatiAndWaitsForAResult() {
        QStringList items;
        for (QAction *a : window->menuBar()->findChild<QMenu *>(QStringLiteral("Visualizza"))->actions())
            items << QString(a->text()).remove(QLatin1Char('&'));
        // "Diagrammi" is appended after it.
        QCOMPARE(items, (QStringList{"File Dati Salvati", "Dima di Foratura", "Diagrammi"}));
        // Before any run: no window, and a message that says why.
        menu("DimaForatura");
        QVERIFY(!drawingWindow());
        QCOMPARE(dialogs.messages,
                 QStringList{"La Dima di Foratura si disegna dopo un calcolo riuscito: premere Esegui Calcolo "});
        // A run stopped by a message leaves nothing to draw either.
        window->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("x"));
        window->run(Command::calculate);
        dialogs.messages.clear();
        menu("DimaForatura");
        QVERIFY(!drawingWindow());
        QCOMPARE(dialogs.messages.size(), 1);
    }

    // While the inputs differ from the design drawn, the window says so over
    // its heading and lets nothing leave it; the inputs put back, or the
    // next run, bring the saves back.
    void aChangedInputMakesTheDrawingStale_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("frequency typed") << "frequency";
        QTest::newRow("width typed") << "width";
        QTest::newRow("other slot count") << "slots";
        QTest::newRow("other waveguide") << "guide";
        QTest::newRow("design file loaded") << "file";
    }
    void aChangedInputMakesTheDrawingStale() {
        QFETCH(QString, change);
        calculate(8, "10", 7); // WR90, 10 GHz, 16 slots
        menu("DimaForatura");
        auto *banner = control<QLabel>("staleBanner");
        QVERIFY(banner);
        const auto outputsEnabled = [this] {
            int enabled = 0;
            for (const char *command : {"Command1", "Command2", "Command3"})
                enabled += control<QPushButton>(command)->isEnabled() ? 1 : 0;
            return enabled;
        };
        QVERIFY(!banner->isVisible());
        QCOMPARE(outputsEnabled(), 3);
        const DesignInput before = window->currentInput();

        auto *frequency = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
        if (change == "frequency") {
            frequency->setText(QStringLiteral("10.5"));
        } else if (change == "width") {
            window->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("23"));
        } else if (change == "slots") {
            auto *slots = window->findChild<Selector *>(QStringLiteral("Combo2"));
            slots->setCurrentIndex(3);
            Q_EMIT slots->activated(3);
        } else if (change == "guide") {
            auto *guides = window->findChild<Selector *>(QStringLiteral("Combo1"));
            guides->setCurrentIndex(9);
            Q_EMIT guides->activated(9);
        } else {
            const QString file = home->path(QStringLiteral("wr42-24-8.dat"));
            QVERIFY(writeDesignFile(file, designRecord(10, QStringLiteral("24"), QStringLiteral("10.668"),
                                                       QStringLiteral("4.318"), 3)));
            window->openDesignFile(file);
        }
        QVERIFY(window->currentInput() != before);
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->text(), QStringLiteral("I dati sono cambiati dopo l'ultimo calcolo: premere Esegui Calcolo "));
        QVERIFY(banner->geometry().intersects(control<QLabel>("Label1")->geometry()));
        QCOMPARE(outputsEnabled(), 0);
        // The drawing of the earlier design stays, under the banner.
        QVERIFY(drawingWindow()->drawing());
        // Nothing is asked nor written while it is stale, whatever the route.
        dialogs.files = {home->path(QStringLiteral("stale.pdf"))};
        dialogs.printerOutput = home->path(QStringLiteral("stale-print.pdf"));
        QVERIFY(QMetaObject::invokeMethod(drawingWindow(), "savePdfClicked"));
        QVERIFY(QMetaObject::invokeMethod(drawingWindow(), "printClicked"));
        QVERIFY(dialogs.suggestedFiles.isEmpty());
        QVERIFY(!QFile::exists(dialogs.files.value(0)));
        QVERIFY(!QFile::exists(dialogs.printerOutput));
        dialogs.files.clear();
        dialogs.printerOutput.clear();

        // The next run brings them back, for the new design.
        window->run(Command::calculate);
        QVERIFY(!banner->isVisible());
        QCOMPARE(outputsEnabled(), 3);
        // Typing the frequency it was run for again is no change.
        const QString now = frequency->text();
        frequency->setText(now + QStringLiteral("1"));
        QVERIFY(banner->isVisible());
        frequency->setText(now);
        QVERIFY(!banner->isVisible());
        QCOMPARE(outputsEnabled(), 3);
    }

    // Opened while the inputs already differ from the design on screen.
    void opensStaleWhenTheInputsAlreadyDiffer() {
        calculate(8, "10", 7);
        window->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("11"));
        menu("DimaForatura");
        QVERIFY(control<QLabel>("staleBanner")->isVisible());
        QVERIFY(!control<QPushButton>("Command1")->isEnabled());
    }

    void showsTheSlotTableAndFollowsTheNextRun() {
        calculate(8, "10", 7); // WR90, 10 GHz, 16 slots
        menu("DimaForatura");
        QVERIFY(drawingWindow());
        QCOMPARE(drawingWindow()->windowTitle(), QStringLiteral("Dima di Foratura"));
        QCOMPARE(control<QTableWidget>("Grid1")->rowCount(), 1 + 16 + 1 + 3);
        QCOMPARE(cell(1, 0), QStringLiteral("Fessura 1"));
        QCOMPARE(cell(1, 1), QStringLiteral("29.81625 mm\n1.1739 in"));
        QCOMPARE(cell(1, 2), QStringLiteral("22.54125 mm\n37.09125 mm"));
        QCOMPARE(cell(16, 1), QStringLiteral("327.97875 mm\n12.9125 in"));
        QCOMPARE(cell(1, 3), QStringLiteral("destra\n1.969 mm"));
        QCOMPARE(cell(2, 3), QStringLiteral("sinistra\n1.969 mm"));
        QCOMPARE(cell(18, 1), QStringLiteral("29.81625 mm\n1.1739 in"));
        QVERIFY(control<QLabel>("Label6")->text().contains(
            QStringLiteral("Il pezzo di guida più corto che le contiene è di 416.3 mm")));
        // Both faces: the back face's sheet, the other offset, the count of each face.
        control<QComboBox>("Combo1")->setCurrentIndex(1);
        QCOMPARE(drawingWindow()->drawing()->sheets.size(), 3u);
        QCOMPARE(cell(1, 3), QStringLiteral("destra\n1.514 mm"));
        QVERIFY(control<QLabel>("Label6")->text().contains(QStringLiteral("16 fessure per faccia, 32 in tutto")));
        // A new run redraws it; chosen again, the same window comes to the front.
        calculate(8, "10", 3); // 8 slots
        QCOMPARE(control<QTableWidget>("Grid1")->rowCount(), 1 + 8 + 1 + 3);
        menu("DimaForatura");
        QCOMPARE(window->findChildren<TemplateWindow *>().size(), 1);
        // A run stopped by a message: nothing drawn, nothing to save.
        window->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QString());
        window->run(Command::calculate);
        QVERIFY(!drawingWindow()->drawing());
        QVERIFY(!control<QPushButton>("Command1")->isEnabled());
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
        menu("DimaForatura");
        auto *grid = control<QTableWidget>("Grid1");
        QCOMPARE(grid->columnCount(), 5);
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Estremi\nesterni"));
        QCOMPARE(grid->horizontalHeaderItem(3)->text(), QStringLiteral("Lato, distanza\ndall'asse"));
        QCOMPARE(grid->horizontalHeaderItem(4)->text(), QStringLiteral("Centri\n(croci)"));
        QCOMPARE(cell(row, 0), QStringLiteral("Fessura %1").arg(row));
        QCOMPARE(cell(row, 2), ends);
        QCOMPARE(cell(row, 4), centres);
    }

    void theTableShowsAllItsColumnsAndGrowsWithTheWindow() {
        calculate(8, "10", 11); // WR90, 10 GHz, 24 slots
        menu("DimaForatura");
        auto *grid = control<QTableWidget>("Grid1");
        QTRY_VERIFY(grid->isVisible());
        // Every column within the table's view, at the window's smallest size.
        QVERIFY2(grid->horizontalHeader()->length() <= grid->viewport()->width(),
                 qPrintable(
                     QStringLiteral("%1 > %2").arg(grid->horizontalHeader()->length()).arg(grid->viewport()->width())));
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
        const QSize table = grid->size();
        auto *picture = control("Picture1");
        const QSize drawing = picture->size();
        const QRect zoom = control("Command5")->geometry();
        drawingWindow()->resize(drawingWindow()->size() + QSize(200, 150));
        // Each gets half the width and all the height.
        QCOMPARE(grid->size(), table + QSize(100, 150));
        QCOMPARE(picture->size(), drawing + QSize(100, 150));
        QCOMPARE(control("Command5")->geometry(), zoom.translated(0, 150));
        QCOMPARE(control("Command6")->geometry().right(), picture->geometry().right());
        // Nothing overlaps: the zoom buttons stay below the drawing, the table right of both.
        QVERIFY(control("Command5")->geometry().top() >= picture->geometry().bottom());
        QVERIFY(grid->geometry().left() > control("Command6")->geometry().right());
    }

    void theKeyboardReachesEverything() {
        calculate(8, "10", 7);
        menu("DimaForatura");
        TemplateWindow *form = drawingWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The focus starts on the first control, each time the window opens.
        QTRY_COMPARE(QApplication::focusWidget(), control("Combo1"));
        // Tab leaves the table instead of running through its cells.
        auto *grid = control<QTableWidget>("Grid1");
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != grid);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Backtab);
        QVERIFY(QApplication::focusWidget() != grid);
        // Every command has a mnemonic, none the same.
        QSet<QChar> letters;
        for (const char *name : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}) {
            const QString text = control<QPushButton>(name)->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), name);
            QVERIFY2(!letters.contains(text[amp + 1].toLower()), name);
            letters.insert(text[amp + 1].toLower());
        }
        // Escape closes it; opened again, the focus is back on the first control.
        QTest::keyClick(form, Qt::Key_Escape);
        QTRY_VERIFY(!drawingWindow());
        menu("DimaForatura");
        QVERIFY(QTest::qWaitForWindowActive(drawingWindow()));
        QTRY_COMPARE(QApplication::focusWidget(), control("Combo1"));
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
        menu("DimaForatura");
        control<QLineEdit>("Text1")->setText(length);
        QVERIFY(!drawingWindow()->drawing());
        QVERIFY2(control<QLabel>("Label6")->text().contains(reason), qPrintable(control<QLabel>("Label6")->text()));
        for (const char *command : {"Command1", "Command2", "Command3"})
            QVERIFY(!control<QPushButton>(command)->isEnabled());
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
        menu("DimaForatura");
        const QStringList italian = testing::shownTexts(drawingWindow());

        testing::switchLanguage(language);
        QCOMPARE(drawingWindow()->windowTitle(), caption);
        const QSet<QString> sources = testing::translatedSources(language);
        const QString faults = testing::languageFaults(drawingWindow(), language);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));

        const QString pdf = home->path(QStringLiteral("dima.pdf"));
        const QString svg = home->path(QStringLiteral("dima.svg"));
        dialogs.files = {pdf, svg};
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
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
        QCOMPARE(testing::shownTexts(drawingWindow()), italian);
    }

    void savesAndPrintsTheSamePages() {
        calculate(8, "15", 7); // above TE20: the band check speaks
        menu("DimaForatura");
        QVERIFY(control<QLabel>("Label6")->text().contains(QStringLiteral("non è più monomodo")));
        const QString pdf = home->path(QStringLiteral("dima.pdf"));
        const QString svg = home->path(QStringLiteral("dima")); // the extension is added
        dialogs.files = {pdf, svg};
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('|'))));
        QCOMPARE(dialogs.suggestedFiles.first(), home->path(QStringLiteral("dima.pdf")));
        const QByteArray saved = bytes(pdf);
        QVERIFY(saved.startsWith("%PDF"));
        QCOMPARE(pages(saved), 3);
        QVERIFY(bytes(svg + QStringLiteral(".svg")).contains("mm\" height=\""));
        // The print dialog, then the same pages.
        dialogs.printerOutput = home->path(QStringLiteral("stampa.pdf"));
        QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton);
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(pages(bytes(dialogs.printerOutput)), pages(saved));
        // Cancel prints nothing; a folder that is not there is a message, nothing written.
        dialogs.printerOutput.clear();
        QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton);
        dialogs.files = {home->path(QStringLiteral("manca/dima.pdf"))};
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(home->path(QStringLiteral("manca"))), qPrintable(dialogs.messages[0]));
    }
};

QTEST_MAIN(TemplateWindowTest)
#include "templatewindow_test.moc"
