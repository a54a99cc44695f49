/*
 * Turns a design into a fixed-size record of five texts and back, and judges what a save would
 * overwrite. On the way out, designRecord turns the two list positions into digits, and
 * writeDesignFile encodes the whole record before it touches the path. On the way in, loadDesign
 * goes through readDesignFile and decodeDesignRecord, then checks both positions against the
 * catalogue lists. Failures travel back as results that carry a translated reason. saveTarget
 * reuses loadDesign, so a file counts as a design exactly when it would load.
 */
#include "files/designfile.h"

#include "calc/catalogue.h"

#include "files/paths.h"
#include "files/recordfile.h"
#include "files/textrecord.h"
#include "files/translated.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace quindra {

QString positionText(int position) { return QString::number(position); }

// Accepts -1 up to listSize - 1, where -1 stands for no choice: with a list of 5, "-1", "4" and
// "04" pass, while "5" and "-2" give nullopt.
std::optional<int> readPosition(const QString &text, int listSize) {
    // Only what positionText writes, with leading zeros tolerated: no blanks,
    // no plus sign.
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]{1,9}$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    // At most nine digits got through the pattern, so the number fits a 32-bit int and toInt needs
    // no overflow check.
    const int position = text.toInt();
    if (position < -1 || position >= listSize)
        return std::nullopt;
    return position;
}

// The order of the five texts is the file's layout: decodeDesignRecord takes them back by index,
// so both must change together.
Result<QByteArray> encodeDesignRecord(const DesignFileRecord &r) {
    return encodeTextRecord({r.waveguideIndexText, r.frequencyText, r.widthText, r.heightText, r.slotIndexText},
                            designRecordSize);
}

Result<DesignFileRecord> decodeDesignRecord(QByteArrayView bytes) {
    // This check has to come before first(), which requires that many bytes to be there. Bytes
    // beyond designRecordSize are ignored.
    if (bytes.size() < designRecordSize)
        return Result<DesignFileRecord>::failure(
            translated("File", "il file è lungo %1 byte, meno dei %2 di un file di dati")
                .arg(bytes.size())
                .arg(designRecordSize));
    const auto texts = decodeTextRecord(bytes.first(designRecordSize), 5);
    if (!texts)
        return Result<DesignFileRecord>::failure(texts.reason());
    const QList<QString> &t = texts.value();
    return Result<DesignFileRecord>::success({t[0], t[1], t[2], t[3], t[4]});
}

Status writeDesignFile(const QString &path, const DesignFileRecord &record) {
    const auto bytes = encodeDesignRecord(record);
    if (!bytes)
        return Status::failure(
            translated("File", "Impossibile salvare il file %1: %2").arg(displayPath(path), bytes.reason()));
    return writeRecordBytes(path, bytes.value());
}

namespace {

QString notADesignFile(const QString &path, const QString &why) {
    // Both texts go into one arg call: with chained calls, a "%2" inside the path would be taken
    // for a placeholder.
    return translated("File", "Il file %1 non è un file di dati valido: %2").arg(displayPath(path), why);
}

} // namespace

Result<DesignFileRecord> readDesignFile(const QString &path) {
    const auto bytes = readRecordBytes(path, designRecordSize);
    if (!bytes)
        return Result<DesignFileRecord>::failure(bytes.reason());
    auto record = decodeDesignRecord(bytes.value());
    if (!record)
        return Result<DesignFileRecord>::failure(notADesignFile(path, record.reason()));
    return record;
}

DesignFileRecord designRecord(int waveguidePosition, const QString &frequency, const QString &width,
                              const QString &height, int slotPosition) {
    return {positionText(waveguidePosition), frequency, width, height, positionText(slotPosition)};
}

// Position -1 becomes an empty slot text and must not reach the index, where the cast would make
// it a huge number. Other positions must lie within slotCountChoices, as loadDesign ensures.
DesignInput LoadedDesign::input() const {
    const std::string slots =
        slotPosition < 0 ? std::string() : std::string(slotCountChoices[static_cast<std::size_t>(slotPosition)]);
    return {waveguidePosition, frequency.toStdString(), width.toStdString(), height.toStdString(), slots};
}

Result<LoadedDesign> loadDesign(const QString &path) {
    const auto read = readDesignFile(path);
    if (!read)
        return Result<LoadedDesign>::failure(read.reason());
    const DesignFileRecord &r = read.value();
    const auto waveguide = readPosition(r.waveguideIndexText, static_cast<int>(waveguideCatalogue.size()));
    const auto slots = readPosition(r.slotIndexText, static_cast<int>(slotCountChoices.size()));
    // When both positions are bad, the message quotes the waveguide's text only.
    if (!waveguide || !slots)
        return Result<LoadedDesign>::failure(
            notADesignFile(path, translated("File", "la posizione \"%1\" non è nella lista")
                                     .arg(!waveguide ? r.waveguideIndexText : r.slotIndexText)));
    // The record as read is kept beside the parsed positions.
    return Result<LoadedDesign>::success({*waveguide, r.frequencyText, r.widthText, r.heightText, *slots, r});
}

QString designFilePath(const QString &workingFolder, const QString &name) {
    return workingFolder + QDir::separator() + name + QStringLiteral(".dat");
}

SaveTarget saveTarget(const QString &folder, const QString &path) {
    const QFileInfo file(path);
    if (file.isSymLink()) {
        // Where the link finally leads, against where the folder really is.
        const QString target = file.symLinkTarget();
        // canonicalFilePath is empty when the link's target does not exist; the link's own target
        // then stands in for it below.
        const QString resolved = file.canonicalFilePath();
        const QString inside = QFileInfo(folder).canonicalFilePath();
        const QString where = resolved.isEmpty() ? target : resolved;
        const QString parent = QFileInfo(where).absolutePath();
        // The target must lie directly in the folder: for folder /a, a link to /a/b/x.dat counts
        // as outside. A folder that cannot be resolved counts as outside too. A link that stays
        // inside goes on to the checks below.
        if (inside.isEmpty() || QFileInfo(parent).canonicalFilePath() != inside)
            return {SaveTarget::Kind::linkOutside, where};
    }
    // An empty file has nothing to lose.
    if (!file.exists() || pathKind(path) != PathKind::regularFile || file.size() == 0)
        return {};
    // A file that fails to load for whatever reason, a read error included, is reported as
    // otherFile.
    return {loadDesign(path) ? SaveTarget::Kind::design : SaveTarget::Kind::otherFile, {}};
}

QString linkOutsideMessage(const QString &path, const QString &target, const QString &folder) {
    return translated("File", "Il File %1 è un collegamento a %2, fuori dalla cartella %3: il File non è stato salvato")
        .arg(displayPath(path), displayPath(target), displayPath(folder));
}

QString notADesignQuestion(const QString &path) {
    return translated("File", "Il File %1 esiste e non contiene un progetto: scrivere il progetto sui suoi primi 100 "
                              "byte?")
        .arg(displayPath(path));
}

} // namespace quindra
