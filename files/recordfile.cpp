#include "files/recordfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quindra {

QString displayPath(const QString &path) { return QDir::toNativeSeparators(path); }

bool isPlainFileName(const QString &name) {
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && name != QStringLiteral(".") &&
           name != QStringLiteral("..");
}

QString notAFileReason(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("Il file %1 non esiste").arg(displayPath(path));
    if (info.isDir())
        return QStringLiteral("%1 è una cartella, non un file").arg(displayPath(path));
    return QString();
}

bool isReadOnly(const QFileInfo &file) { return !file.isWritable() || !(file.permissions() & QFileDevice::WriteOwner); }

Result<QByteArray> readRecordBytes(const QString &path, qsizetype size) {
    if (const QString reason = notAFileReason(path); !reason.isEmpty())
        return Result<QByteArray>::failure(reason);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QByteArray>::failure(
            QStringLiteral("Impossibile leggere il file %1: %2").arg(displayPath(path), file.errorString()));
    QByteArray bytes = file.read(size);
    if (file.error() != QFileDevice::NoError)
        return Result<QByteArray>::failure(
            QStringLiteral("Impossibile leggere il file %1: %2").arg(displayPath(path), file.errorString()));
    return Result<QByteArray>::success(bytes);
}

Status writeRecordBytes(const QString &path, const QByteArray &record) {
    const auto fail = [&](const QString &why) {
        return Status::failure(QStringLiteral("Impossibile scrivere il file %1: %2").arg(displayPath(path), why));
    };
    const QFileInfo info(path);
    QByteArray tail;
    if (info.exists()) {
        if (const QString reason = notAFileReason(path); !reason.isEmpty())
            return Status::failure(reason);
        if (isReadOnly(info))
            return Status::failure(QStringLiteral("Il file %1 è di sola lettura").arg(displayPath(path)));
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            return fail(old.errorString());
        const QByteArray content = old.readAll();
        if (old.error() != QFileDevice::NoError)
            return fail(old.errorString());
        if (content.size() > record.size())
            tail = content.sliced(record.size());
    } else if (!info.dir().exists()) {
        return fail(QStringLiteral("la cartella %1 non esiste").arg(displayPath(info.absolutePath())));
    }

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return fail(out.errorString());
    if (out.write(record) != record.size() || out.write(tail) != tail.size()) {
        const QString why = out.errorString();
        out.cancelWriting();
        return fail(why);
    }
    if (!out.commit())
        return fail(out.errorString());
    return Status::success();
}

} // namespace quindra
