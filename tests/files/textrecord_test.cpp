#include "files/textrecord.h"

#include <gtest/gtest.h>

namespace quindra {
namespace {

TEST(Windows1252, EveryByteDecodesAndEncodesBackToItself) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = decodeWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    const auto back = encodeWindows1252(text);
    ASSERT_TRUE(back.ok()) << back.reason().toStdString();
    EXPECT_EQ(back.value(), all);
}

TEST(Windows1252, TheBytesThatDifferFromLatin1) {
    struct Case {
        unsigned char byte;
        char16_t character;
    };
    const Case cases[] = {
        {0x80, u'€'},
        {0x82, u'‚'},
        {0x85, u'…'},
        {0x8A, u'Š'},
        {0x8C, u'Œ'},
        {0x91, u'‘'},
        {0x92, u'’'},
        {0x93, u'“'},
        {0x94, u'”'},
        {0x96, u'–'},
        {0x97, u'—'},
        {0x99, u'™'},
        {0x9C, u'œ'},
        {0x9F, u'Ÿ'},
        // The five undefined bytes stand for the C1 controls of their value.
        {0x81, 0x81},
        {0x8D, 0x8D},
        {0x8F, 0x8F},
        {0x90, 0x90},
        {0x9D, 0x9D},
        // Latin-1 above 0x9F and ASCII are unchanged.
        {0xB0, u'°'},
        {0xE8, u'è'},
        {0xFF, u'ÿ'},
        {0xA0, 0xA0},
        {0x41, u'A'},
        {0x00, 0x00},
    };
    for (const Case &c : cases) {
        const QByteArray byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(decodeWindows1252(byte), QString(QChar(c.character))) << int(c.byte);
        const auto encoded = encodeWindows1252(QString(QChar(c.character)));
        ASSERT_TRUE(encoded.ok()) << int(c.byte);
        EXPECT_EQ(encoded.value(), byte) << int(c.byte);
    }
}

TEST(Windows1252, CharactersWithoutAByteAreAnErrorNeverAQuestionMark) {
    struct Case {
        QString text;
        const char *named;
    };
    const Case cases[] = {
        {QStringLiteral("λ0"), "«λ» (U+03BB)"},
        {QStringLiteral("ok \u0080"), "U+0080"}, // a C1 control that 1252 uses for €
        {QStringLiteral("\u009F"), "U+009F"},
        {QStringLiteral("antenna \U0001F4E1"), "U+1F4E1"}, // outside the BMP: a surrogate pair
        {QString(QChar(0xD800)), "U+D800"},                // a lone surrogate
    };
    for (const Case &c : cases) {
        const auto encoded = encodeWindows1252(c.text);
        ASSERT_FALSE(encoded.ok()) << c.named;
        EXPECT_TRUE(encoded.reason().contains(QString::fromUtf8(c.named))) << encoded.reason().toStdString();
    }
}

TEST(TextRecord, LengthPrefixesLittleEndianAndZeroFill) {
    const auto record = encodeTextRecord({QStringLiteral("ab"), QString(), QString(300, QLatin1Char('x'))}, 310);
    ASSERT_TRUE(record.ok());
    const QByteArray &b = record.value();
    ASSERT_EQ(b.size(), 310);
    EXPECT_EQ(b.first(8), QByteArray::fromHex("0200"
                                              "6162"
                                              "0000"
                                              "2c01")); // 300 = 0x012C
    EXPECT_EQ(b.sliced(8, 300), QByteArray(300, 'x'));
    EXPECT_EQ(b.sliced(308), QByteArray(2, '\0'));
}

TEST(TextRecord, TheLimitIsTheRecordLessTheLengths) {
    // 10 bytes of record, two texts: 6 bytes of text fit, 7 do not.
    const auto exact = encodeTextRecord({QStringLiteral("abc"), QStringLiteral("def")}, 10);
    ASSERT_TRUE(exact.ok());
    EXPECT_EQ(exact.value(), QByteArray::fromHex("03006162630300646566"));
    const auto over = encodeTextRecord({QStringLiteral("abcd"), QStringLiteral("def")}, 10);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.reason(), QStringLiteral("i testi occupano 7 byte, oltre il limite di 6"));
}

TEST(TextRecord, DecodeFailsForFieldsPastTheEnd) {
    // The length of the second field would need bytes 4 and 5 of a 5-byte record.
    EXPECT_FALSE(decodeTextRecord(QByteArray::fromHex("0200616200"), 2).ok());
    // The second field's text runs one byte past the record.
    EXPECT_FALSE(decodeTextRecord(QByteArray::fromHex("0100610200 62"), 2).ok());
    const auto fits = decodeTextRecord(QByteArray::fromHex("01006102006263"), 2);
    ASSERT_TRUE(fits.ok());
    EXPECT_EQ(fits.value(), (QList<QString>{QStringLiteral("a"), QStringLiteral("bc")}));
    // A length with the high byte set: 0x0100 = 256 bytes.
    EXPECT_FALSE(decodeTextRecord(QByteArray::fromHex("0001") + QByteArray(255, 'a'), 1).ok());
    EXPECT_TRUE(decodeTextRecord(QByteArray::fromHex("0001") + QByteArray(256, 'a'), 1).ok());
}

} // namespace
} // namespace quindra
