/*
 * Turns a path into either a parsed measurement or one sentence for the user. The port count comes
 * from the file name, and readFileStream feeds the bytes to readMeasurement through a callback
 * that leaves its result in a local variant. A failed read and a refusal by the parser end in the
 * same text field, the first with the reader's own reason, the second worded by
 * measurementRefusalText.
 */
#include "files/measurementfile.h"

#include "files/paths.h"
#include "files/recordfile.h"
#include "files/translated.h"

#include <QFileInfo>

#include <variant>

namespace quindra {

QString measurementRefusalText(const MeasurementRefusal &refusal, const QString &path) {
    const QString file = displayPath(path);
    const QString line = QString::number(refusal.line);
    const auto said = [](const char *text) { return translated("Misura", text); };
    switch (refusal.fault) {
    case MeasurementFault::unreadable:
        return said(QUINDRA_PHRASE("Misura", "Il file %1 non si è potuto leggere")).arg(file);
    case MeasurementFault::notAMeasurement:
        // The arg() that takes several strings fills the places in one pass, so a file name that
        // itself contains "%2" stays as it is; chained calls would put the line number inside it.
        return said(QUINDRA_PHRASE("Misura", "Il file %1 non è una misura Touchstone o CSV: la riga %2 non è di "
                                             "nessuno dei due formati"))
            .arg(file, line);
    case MeasurementFault::notSParameters:
        return said(QUINDRA_PHRASE("Misura", "Il file %1 contiene parametri Y, Z, H o G (riga %2): serve S11"))
            .arg(file, line);
    case MeasurementFault::unsupportedPorts:
        return said(QUINDRA_PHRASE("Misura", "Il file %1 è di tre porte o più (riga %2): serve una misura a una "
                                             "porta, o S11 di due"))
            .arg(file, line);
    case MeasurementFault::missingColumn:
        return said(QUINDRA_PHRASE("Misura", "Il file %1: alla riga %2 manca un numero")).arg(file, line);
    case MeasurementFault::extraColumn:
        return said(QUINDRA_PHRASE("Misura", "Il file %1: la riga %2 ha numeri in più")).arg(file, line);
    case MeasurementFault::notANumber:
        return said(QUINDRA_PHRASE("Misura", "Il file %1: alla riga %2 c'è un valore che non è un numero"))
            .arg(file, line);
    case MeasurementFault::outOfOrder:
        return said(QUINDRA_PHRASE("Misura", "Il file %1: alla riga %2 la frequenza non cresce")).arg(file, line);
    case MeasurementFault::lineTooLong:
        return said(QUINDRA_PHRASE("Misura", "Il file %1: la riga %2 è più lunga di 64 KiB")).arg(file, line);
    case MeasurementFault::tooManyPoints:
        // The limit takes %2 here, which moves the line number to %3.
        return said(QUINDRA_PHRASE("Misura", "Il file %1 ha più di %2 punti (riga %3)"))
            .arg(file, QString::number(maxMeasuredPoints), line);
    case MeasurementFault::noPoints:
        return said(QUINDRA_PHRASE("Misura", "Il file %1 non contiene punti di misura")).arg(file);
    case MeasurementFault::countDiffers:
        return said(QUINDRA_PHRASE("Misura", "Il file %1: i punti letti non sono quanti ne dice [Number of "
                                             "Frequencies]"))
            .arg(file);
    case MeasurementFault::badImpedance:
        return said(QUINDRA_PHRASE("Misura", "Il file %1: l'impedenza di riferimento alla riga %2 non è un numero "
                                             "positivo"))
            .arg(file, line);
    }
    // Reached only when no case matched: the bare path is still something to show.
    return file;
}

MeasurementFileOutcome readMeasurementFile(const QString &path) {
    // Starts as a refusal, so the variant holds a defined value even when the file cannot be
    // opened and the callback never runs.
    std::variant<Measurement, MeasurementRefusal> outcome = MeasurementRefusal{MeasurementFault::unreadable};
    const int ports = portsFromName(QFileInfo(path).fileName().toStdString());
    const Status read = readFileStream(path, [&](std::istream &in) { outcome = readMeasurement(in, ports); });
    // The read's status is checked before the parser's result: a read that fails midway looks to
    // the parser like the end of the file, so it may have accepted a measurement that is cut
    // short.
    if (!read)
        return {std::nullopt, read.reason()};
    if (const auto *refusal = std::get_if<MeasurementRefusal>(&outcome))
        return {std::nullopt, measurementRefusalText(*refusal, path)};
    return {std::get<Measurement>(std::move(outcome)), QString()};
}

// Both letter cases are listed because some platforms match these patterns case-sensitively.
QString measurementFilters() {
    return translated("Misura", QUINDRA_PHRASE("Misura", "Misure Touchstone (*.s1p *.s2p *.S1P *.S2P);;"
                                                         "Misure CSV (*.csv *.CSV);;Tutti i file (*)"));
}

} // namespace quindra
