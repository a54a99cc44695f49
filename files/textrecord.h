// Length-prefixed Windows-1252 texts inside a fixed-size record: the one
// codec that the design file and the configuration file share.
//
// A record starts at byte 0 of its file. Each text is an unsigned 16-bit
// little-endian count of bytes followed by that many bytes of Windows-1252,
// with no terminator; the texts follow one another with no gap, and the bytes
// after the last one are zero when written and ignored when read.
#pragma once

#include "files/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace quindra {

// The Windows-1252 bytes of `text`. Fails, naming the character, when a
// character has no Windows-1252 byte (never a silent "?").
Result<QByteArray> encodeWindows1252(const QString &text);

// The text of Windows-1252 bytes. Every byte has a character: 0x80..0x9F map
// to their Windows-1252 letters and the five undefined ones (81, 8D, 8F, 90,
// 9D) to the C1 controls of the same value, so decoding never fails and
// encoding the result gives the bytes back.
QString decodeWindows1252(QByteArrayView bytes);

// A record of `recordSize` bytes holding `texts` in order, zero-filled.
// Fails when a character has no Windows-1252 byte or when the texts need more
// than recordSize − 2 × (number of texts) bytes.
Result<QByteArray> encodeTextRecord(const QList<QString> &texts, qsizetype recordSize);

// The `count` texts at the start of `record` (all of it is the record). Fails
// when a length or a text runs past the record's last byte.
Result<QList<QString>> decodeTextRecord(QByteArrayView record, int count);

} // namespace quindra
