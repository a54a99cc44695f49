// Reading whole files in tests: fixtures and what the program wrote.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace quindra::testfiles {

// The bytes of the file at `path`, or "<unreadable>".
inline QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The bytes of fixture `name` in `folder`, or "<unreadable>".
inline QByteArray fixtureBytes(const char *folder, const char *name) {
    return fileBytes(QString::fromUtf8(folder) + QLatin1Char('/') + QString::fromUtf8(name));
}

} // namespace quindra::testfiles
