// The configuration file: the working folder and the drive chosen with it,
// remembered from one run to the next.
//
// Byte layout: one record of 500 bytes at byte 0.
//
//   offset  size  content
//   0       2     L1, unsigned 16-bit little-endian
//   2       L1    driveText (Windows-1252)
//   2+L1    2     L2
//   4+L1    L2    workingFolder (Windows-1252)
//   4+L1+L2       zero filler up to byte 499, ignored by readers
//
// The two texts together hold at most 496 bytes. The browsing windows read
// the record as if it were 300 bytes long, so for them the texts must end by
// byte 299. A fresh file begins 00 00 00 00; with c: and C:\Lavori it begins
//   02 00 63 3A | 09 00 43 3A 5C 4C 61 76 6F 72 69
// Writing replaces bytes 0..499 and never shortens the file.
#pragma once

#include "files/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quindra {

inline constexpr qsizetype configRecordSize = 500;
inline constexpr qsizetype configPanelRecordSize = 300; // the length the browsing windows read with
inline constexpr qsizetype configTextLimit = 496;

struct ConfigRecord {
    QString driveText;     // the drive list's entry when the folder was chosen
    QString workingFolder; // full path of the working folder

    friend bool operator==(const ConfigRecord &, const ConfigRecord &) = default;
};

// The user's home folder, $HOME; nothing when HOME is unset, empty or not a
// whole path (Qt would take the root folder for it, which is not the user's).
std::optional<QString> homeFolder();

// Why there is no home folder, for a message.
QString noHomeFolderReason();

// The user's configuration folder: $XDG_CONFIG_HOME when it is a whole path,
// else .config in the home folder; the reason when there is neither.
Result<QString> userConfigFolder();

// Where the file lives: "c:\Quindra.sys" on Windows; elsewhere, where there is
// no drive C, "Quindra.sys" in the user's configuration folder (usually
// ~/.config); an empty text when there is none. The three operations below
// then fail with noHomeFolderReason() and write nothing.
QString configFilePath();

// The 500 bytes of a record; fails for texts over 496 bytes or characters
// outside Windows-1252.
Result<QByteArray> encodeConfigRecord(const ConfigRecord &record);

// The record read with `recordLength` (500 or 300) from the first bytes of a
// file: bytes missing at the end count as zero; fails when a field runs past
// byte recordLength − 1.
Result<ConfigRecord> decodeConfigRecord(QByteArrayView bytes, qsizetype recordLength);

// Makes sure the file exists: an existing readable file is left as it is,
// whatever it holds; a missing one is created with two empty texts. Fails when
// the file can neither be read nor be created (an existing file that cannot be
// read is not replaced).
Status ensureConfigFile();

// The record of the file, read with `recordLength` (500 or 300). A missing or
// empty file gives two empty texts.
Result<ConfigRecord> readConfigRecord(qsizetype recordLength);

// Stores the record over bytes 0..499 of the file (created when missing,
// never shortened). On failure nothing is written.
Status writeConfigRecord(const ConfigRecord &record);

// The working folder the main window reads once, at start: the file made
// sure of, then the stored folder (empty when none was chosen). Fails with the
// reason when the file can neither be made nor read, or when the stored
// folder is not a whole path (it would depend on where the program started).
Result<QString> workingFolderAtStart();

// Where the program saves its files: `workingFolder`, or the user's home
// folder when there is none (the root of a drive is not the user's to write);
// an empty text when there is neither.
QString workingFolderOrHome(const QString &workingFolder);

} // namespace quindra
