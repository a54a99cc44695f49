// Reading and writing the record at the start of a file.
//
// Only regular files, or links to regular files, are read or written: a
// pipe, a device or a socket is refused before anything opens it for data,
// so nothing hangs and no node is replaced.
//
// How a record is written, every step checked (write, sync, link, close):
// - a new file is made complete in an unnamed temporary file of the same
//   folder, synced, and only then given its name; a write that fails or is
//   killed leaves no file and no name behind (where the file system has no
//   unnamed files, a hidden temporary name stands in, one the file lists
//   never show and the next save of the same file removes);
// - an existing file keeps its identity (owner, group, mode, hard links,
//   sparseness, what lies after the record) because the record is written in
//   place over its first bytes, synced; this also works in a folder the user
//   may not write. If that write fails, the old first bytes are put back and
//   the file's old length restored. Memory never exceeds one record, whatever
//   the size of the file.
#pragma once

#include "files/result.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <istream>

namespace quindra {

// Up to `size` bytes from the start of the file at `path` (fewer when the
// file is shorter). Fails for anything but a readable regular file.
Result<QByteArray> readRecordBytes(const QString &path, qsizetype size);

// Opens the regular file at `path` (or the one a link leads to) as
// readRecordBytes does, never waiting on a pipe or a device, and hands
// `read` a stream of its bytes, 64 KiB held at a time. Fails when the file
// cannot be opened, or when a read fails on the way (then whatever `read`
// made of the bytes before is not to be used).
Status readFileStream(const QString &path, const std::function<void(std::istream &)> &read);
// Writes `record` over the first bytes of the file at `path`, creating the
// file when it is missing and never shortening it (see above). Refuses a
// read-only file, a folder, a special file, a link to nothing and a missing
// folder. On failure the old file has exactly its old bytes.
Status writeRecordBytes(const QString &path, const QByteArray &record);

// Writes `content` as the whole of the file at `path` by the same rules: a
// new file appears complete, an existing one is written in place and cut
// after `content` (last, once the content is synced), its old bytes put back
// when that fails. Besides `content`, memory holds only the old bytes that
// the write covers. For what the program exports (drawings), never for a
// record.
Status writeWholeFile(const QString &path, const QByteArray &content);

} // namespace quindra
