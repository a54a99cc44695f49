// What tests put where a file should be: something that is not one.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace quindra::testfiles {

// Makes `path` a folder ("folder"), a pipe ("pipe"), a link to itself
// ("loop") or a link to nothing ("dangling"); false when that fails or the
// kind is none of these.
inline bool makeNotAFile(const QString &path, const QString &kind) {
    if (kind == QStringLiteral("folder"))
        return QDir().mkpath(path);
    if (kind == QStringLiteral("pipe"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QStringLiteral("loop"))
        return QFile::link(path, path);
    if (kind == QStringLiteral("dangling"))
        return QFile::link(path + QStringLiteral(".nessuno"), path);
    return false;
}

} // namespace quindra::testfiles
