// Reading and writing the record at the start of a file.
#pragma once

#include "files/result.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

namespace quindra {

// The path as the user should read it in a message (native separators).
QString displayPath(const QString &path);

// Whether a name the user typed names an entry inside the folder it is made
// in: no path separator ("/" or "\\"), and not "." or "..".
bool isPlainFileName(const QString &name);

// Why `path` is not an existing file ("Il file ... non esiste", "... è una
// cartella, non un file"), or an empty text when it is one.
QString notAFileReason(const QString &path);

// A file its owner may not write, or that this process may not write, is
// read-only: the program neither replaces nor deletes it, whatever rights the
// process has (root included).
bool isReadOnly(const QFileInfo &file);

// Up to `size` bytes from the start of the file at `path` (fewer when the
// file is shorter). Fails for a missing path, a folder or an unreadable file.
Result<QByteArray> readRecordBytes(const QString &path, qsizetype size);

// Writes `record` over the first bytes of the file at `path`, creating the
// file when it is missing and never shortening it: what lies after the record
// in a longer file is kept. The new content goes to a temporary file in the
// same folder that then replaces the old one, so that a failed write leaves
// the old file as it was; the old file's permissions are kept. An existing
// file without write permission for its owner, or that this process may not
// write, is read-only and is not replaced.
Status writeRecordBytes(const QString &path, const QByteArray &record);

} // namespace quindra
