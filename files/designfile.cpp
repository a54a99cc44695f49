#include "files/designfile.h"

#include "files/recordfile.h"
#include "files/textrecord.h"

#include <QDir>
#include <QRegularExpression>

namespace quindra {

QString positionText(int position) { return QString::number(position); }

std::optional<int> readPosition(const QString &text, int listSize) {
    // Only what positionText writes, with leading zeros tolerated: no blanks,
    // no plus sign.
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]{1,9}$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    const int position = text.toInt();
    if (position < -1 || position >= listSize)
        return std::nullopt;
    return position;
}

Result<QByteArray> encodeDesignRecord(const DesignFileRecord &r) {
    return encodeTextRecord({r.waveguideIndexText, r.frequencyText, r.widthText, r.heightText, r.slotIndexText},
                            designRecordSize);
}

Result<DesignFileRecord> decodeDesignRecord(QByteArrayView bytes) {
    if (bytes.size() < designRecordSize)
        return Result<DesignFileRecord>::failure(
            QStringLiteral("il file è lungo %1 byte, meno dei %2 di un file di dati")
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
            QStringLiteral("Impossibile salvare il file %1: %2").arg(displayPath(path), bytes.reason()));
    return writeRecordBytes(path, bytes.value());
}

Result<DesignFileRecord> readDesignFile(const QString &path) {
    const auto bytes = readRecordBytes(path, designRecordSize);
    if (!bytes)
        return Result<DesignFileRecord>::failure(bytes.reason());
    auto record = decodeDesignRecord(bytes.value());
    if (!record)
        return Result<DesignFileRecord>::failure(
            QStringLiteral("Il file %1 non è un file di dati valido: %2").arg(displayPath(path), record.reason()));
    return record;
}

QString designFilePath(const QString &workingFolder, const QString &name) {
    return workingFolder + QDir::separator() + name + QStringLiteral(".dat");
}

} // namespace quindra
