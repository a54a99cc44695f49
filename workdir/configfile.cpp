/*
 * Works out where the configuration file lives, and turns the working folder and its drive into a
 * fixed-size record and back. The path is built from the environment, and an empty path means
 * there is no home folder, which each file operation tests before it touches the disk. Saving
 * encodes first and then writes; reading pads short input with zeros, so a missing file and an
 * empty one come out alike. At start the file is created if needed, and only then read.
 */
#include "workdir/configfile.h"

#include "files/paths.h"
#include "files/recordfile.h"
#include "files/textrecord.h"
#include "files/translated.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace quindra {

std::optional<QString> homeFolder() {
#ifdef Q_OS_WIN
    return QDir::homePath();
#else
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || QDir::isRelativePath(home))
        return std::nullopt;
    // Cleaning drops a trailing slash and dot parts, so "/home/ham/" and "/home/ham" give the same
    // folder.
    return QDir::cleanPath(home);
#endif
}

QString noHomeFolderReason() {
    return translated("File", "Nessuna cartella home: la variabile HOME non è impostata o non è un percorso completo");
}

Result<QString> userConfigFolder() {
#ifdef Q_OS_WIN
    return Result<QString>::success(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
#else
    // A relative XDG_CONFIG_HOME is ignored, as the XDG rules say.
    if (const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        !config.isEmpty() && !QDir::isRelativePath(config))
        return Result<QString>::success(QDir::cleanPath(config));
    if (const auto home = homeFolder())
        return Result<QString>::success(QDir(*home).filePath(QStringLiteral(".config")));
    return Result<QString>::failure(noHomeFolderReason());
#endif
}

QString configFilePath() {
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\Quindra.sys");
#else
    const auto folder = userConfigFolder();
    return folder ? folder.value() + QStringLiteral("/Quindra.sys") : QString();
#endif
}

Result<QByteArray> encodeConfigRecord(const ConfigRecord &r) {
    return encodeTextRecord({r.driveText, r.workingFolder}, configRecordSize);
}

Result<ConfigRecord> decodeConfigRecord(QByteArrayView bytes, qsizetype recordLength) {
    // The copy is cut to the record length, then filled up to it. With 300, a 500-byte file keeps
    // bytes 0 to 299, and a 15-byte file gets 285 zeros. The cut comes first, so the filler's
    // length cannot be negative.
    QByteArray record = bytes.first(std::min(bytes.size(), recordLength)).toByteArray();
    record.append(QByteArray(recordLength - record.size(), '\0'));
    const auto texts = decodeTextRecord(record, 2);
    if (!texts)
        return Result<ConfigRecord>::failure(texts.reason());
    return Result<ConfigRecord>::success({texts.value()[0], texts.value()[1]});
}

namespace {

Status writeRecord(const QByteArray &bytes) {
    const QString path = configFilePath();
    if (path.isEmpty())
        return Status::failure(noHomeFolderReason());
    // The user's configuration folder may not exist yet on a fresh account.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return Status::failure(translated("File", "Impossibile creare la cartella %1").arg(displayPath(folder)));
    return writeRecordBytes(path, bytes);
}

} // namespace

Status ensureConfigFile() {
    const QString path = configFilePath();
    if (path.isEmpty())
        return Status::failure(noHomeFolderReason());
    // Only a missing file is made; anything else there is left as it is.
    if (pathKind(path) != PathKind::missing) {
        // The bytes are not used here; only whether the read succeeds counts.
        const auto readable = readRecordBytes(path, 0);
        return readable ? Status::success() : Status::failure(readable.reason());
    }
    // The value is taken without a check because two empty texts need just their two length
    // fields, 4 bytes, which fit the record.
    return writeRecord(encodeConfigRecord({}).value());
}

Result<ConfigRecord> readConfigRecord(qsizetype recordLength) {
    const QString path = configFilePath();
    if (path.isEmpty())
        return Result<ConfigRecord>::failure(noHomeFolderReason());
    QByteArray bytes;
    // Only a missing file stands for empty texts. Anything else at that path goes through the
    // read, so its failure is reported and not taken for an empty record.
    if (pathKind(path) != PathKind::missing) {
        auto read = readRecordBytes(path, recordLength);
        if (!read)
            return Result<ConfigRecord>::failure(read.reason());
        bytes = read.value();
    }
    auto record = decodeConfigRecord(bytes, recordLength);
    if (!record)
        return Result<ConfigRecord>::failure(translated("File", "Il file di configurazione %1 non è valido: %2")
                                                 .arg(displayPath(path), record.reason()));
    return record;
}

Status writeConfigRecord(const ConfigRecord &record) {
    const auto bytes = encodeConfigRecord(record);
    // Encoding comes before any disk access, so a text that does not fit or cannot be encoded
    // leaves the stored record as it was.
    if (!bytes)
        return Status::failure(translated("File", "Impossibile salvare la cartella di lavoro nel file %1: %2")
                                   .arg(displayPath(configFilePath()), bytes.reason()));
    return writeRecord(bytes.value());
}

Result<QString> workingFolderAtStart() {
    if (const Status made = ensureConfigFile(); !made)
        return Result<QString>::failure(made.reason());
    const auto record = readConfigRecord(configRecordSize);
    if (!record)
        return Result<QString>::failure(record.reason());
    const QString &stored = record.value().workingFolder;
    // Emptiness is tested first because Qt counts an empty path as relative, and a user who has
    // chosen no folder would otherwise get an error.
    if (!stored.isEmpty() && QDir::isRelativePath(stored))
        return Result<QString>::failure(
            translated("Form1", "La Cartella di Lavoro registrata \"%1\" non è un percorso completo").arg(stored));
    return Result<QString>::success(stored);
}

QString workingFolderOrHome(const QString &workingFolder) {
    return workingFolder.isEmpty() ? homeFolder().value_or(QString()) : workingFolder;
}

} // namespace quindra
