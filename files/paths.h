// What a path names and how a message shows it: the checks every layer
// makes before it reads, writes, lists or deletes a file.
#pragma once

#include <QFileInfo>
#include <QString>

namespace quindra {

// The path as the user should read it in a message (native separators).
QString displayPath(const QString &path);

// The same, with a name too long to read in a message box cut in its middle
// ("nnnnnnnn…nnnn.dat"), so that the box keeps a usable size.
QString shortDisplayPath(const QString &path);

// Whether a name the user typed names an entry inside the folder it is made
// in: no path separator ("/" or "\\"), no control character (NUL included),
// and not "." or "..".
bool isPlainFileName(const QString &name);

// What a path names, links followed.
enum class PathKind {
    missing,      // nothing there
    regularFile,  // a file, or a link to one
    folder,       // a folder, or a link to one
    special,      // a pipe, a device or a socket
    linkLoop,     // links that lead back to themselves
    danglingLink, // a link to nothing
    unreachable,  // the system refuses to tell (no right to search a folder on the way)
    nameTooLong,  // a name longer than the file system holds
};
PathKind pathKind(const QString &path);

// Why `path` is not an existing regular file ("Il file ... non esiste",
// "... è una cartella, non un file", "... è una pipe, non un file", ...), or
// an empty text when it is one.
QString notAFileReason(const QString &path);

// A file its owner may not write, or that this process may not write, is
// read-only: the program neither replaces nor deletes it, whatever rights the
// process has (root included).
bool isReadOnly(const QFileInfo &file);

} // namespace quindra
