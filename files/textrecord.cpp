#include "files/textrecord.h"

#include "files/translated.h"

#include <array>

namespace quindra {

namespace {

// The characters of bytes 0x80..0x9F; the undefined five stand for
// themselves (C1 controls).
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

int byteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (std::size_t i = 0; i < high.size(); ++i)
        if (high[i] == c)
            return 0x80 + static_cast<int>(i);
    return -1;
}

QString describe(char32_t c) {
    const QString code = QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0xD800 && c <= 0xDFFF))
        return code;
    return QStringLiteral("«%1» (%2)").arg(QString::fromUcs4(&c, 1), code);
}

} // namespace

Result<QByteArray> encodeWindows1252(const QString &text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const int b = byteOf(c);
        if (b < 0)
            return Result<QByteArray>::failure(
                translated("File", "il carattere %1 non esiste nel set di caratteri Windows-1252").arg(describe(c)));
        out.append(static_cast<char>(b));
    }
    return Result<QByteArray>::success(out);
}

QString decodeWindows1252(QByteArrayView bytes) {
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out.append(QChar(b >= 0x80 && b < 0xA0 ? high[b - 0x80] : static_cast<char16_t>(b)));
    }
    return out;
}

Result<QByteArray> encodeTextRecord(const QList<QString> &texts, qsizetype recordSize) {
    QByteArray record;
    record.reserve(recordSize);
    const qsizetype limit = recordSize - 2 * texts.size();
    qsizetype used = 0;
    for (const QString &text : texts) {
        auto bytes = encodeWindows1252(text);
        if (!bytes)
            return Result<QByteArray>::failure(bytes.reason());
        used += bytes.value().size();
        if (used > limit)
            continue; // keep counting to report the whole size
        const auto n = static_cast<quint16>(bytes.value().size());
        record.append(static_cast<char>(n & 0xFF));
        record.append(static_cast<char>(n >> 8));
        record.append(bytes.value());
    }
    if (used > limit)
        return Result<QByteArray>::failure(
            translated("File", "i testi occupano %1 byte, oltre il limite di %2").arg(used).arg(limit));
    record.append(QByteArray(recordSize - record.size(), '\0'));
    return Result<QByteArray>::success(record);
}

Result<QList<QString>> decodeTextRecord(QByteArrayView record, int count) {
    QList<QString> texts;
    texts.reserve(count);
    qsizetype pos = 0;
    for (int field = 1; field <= count; ++field) {
        if (record.size() - pos < 2)
            return Result<QList<QString>>::failure(
                translated("File", "la lunghezza del campo %1 supera la fine del record").arg(field));
        const auto lo = static_cast<unsigned char>(record[pos]);
        const auto hi = static_cast<unsigned char>(record[pos + 1]);
        const qsizetype length = lo | (hi << 8);
        pos += 2;
        if (record.size() - pos < length)
            return Result<QList<QString>>::failure(
                translated("File", "il campo %1 (%2 byte) supera la fine del record").arg(field).arg(length));
        texts.append(decodeWindows1252(record.sliced(pos, length)));
        pos += length;
    }
    return Result<QList<QString>>::success(texts);
}

} // namespace quindra
