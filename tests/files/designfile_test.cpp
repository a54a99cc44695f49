/*
 * Pins down, byte for byte, how the five texts of a design become a 100-byte record on disk and
 * come back, and how unusable texts and paths are refused. Tests built on the fixture class each
 * get a fresh temporary folder; put() or a link call prepares it, a writer runs, and contentOf()
 * looks at the raw bytes, so the writer is not judged only through its own reader. Encoding and
 * decoding are also tried in memory, with no file between them. Refusal tests look at the Italian
 * reason text and at what is left on disk. The last tests cover path, name and position helpers,
 * which need no folder.
 */
#include "files/designfile.h"
#include "files/paths.h"
#include "files/recordfile.h"

#include "tests/common/filebytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace quindra {
namespace {

// A fixture that can't be opened comes back as the text "<unreadable>" instead of stopping the
// test here, so it shows up as a mismatch in the comparison that uses it.
QByteArray fixture(const char *name) { return testfiles::fixtureBytes(QUINDRA_FIXTURES, name); }

QByteArray contentOf(const QString &path) { return testfiles::fileBytes(path); }

// Replaces whatever the file held, since WriteOnly alone truncates. The ASSERT macros need a
// function returning void, and a failure leaves only this helper: the calling test is marked
// failed but runs on. The file is flushed and closed when `f` goes out of scope, before the caller
// reads it.
void put(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The texts stand in the order the record stores them. They hold 1 + 4 + 5 + 5 + 1 = 16 bytes, and
// five two-byte lengths add 10, so the used part of the record is 26 bytes.
const DesignFileRecord example{QStringLiteral("8"), QStringLiteral("10.5"), QStringLiteral("22.86"),
                               QStringLiteral("10.16"), QStringLiteral("3")};

// GoogleTest builds a new object of this class for each test, so file names can repeat between
// tests without meeting.
class DesignFile : public testing::Test {
protected:
    // Only joins the name to the folder; nothing is created, which lets tests ask for paths that
    // must not exist.
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    // Deleted with its contents when the test's object is destroyed, links and pipes included.
    QTemporaryDir dir;
};

TEST_F(DesignFile, TheExampleGivesItsExactHundredBytes) {
    ASSERT_TRUE(writeDesignFile(path("new.dat"), example).ok());
    const QByteArray written = contentOf(path("new.dat"));
    EXPECT_EQ(written, fixture("example.dat"));
    // Each field is a two-byte length, low byte first, then that many bytes of text with no
    // terminator: 0100 38 is one byte, "8", and 0400 31302e35 is four bytes, "10.5".
    EXPECT_EQ(written.first(26), QByteArray::fromHex("0100380400"
                                                     "31302e35"
                                                     "0500"
                                                     "32322e3836"
                                                     "0500"
                                                     "31302e3136"
                                                     "0100"
                                                     "33"));
    // The unused rest is zeros, 100 - 26 = 74 of them, so no stray memory reaches the file.
    EXPECT_EQ(written.sliced(26), QByteArray(74, '\0'));
}

TEST_F(DesignFile, RecordsAsTheWindowBuildsThem) {
    // `fields` holds just the used start of the record; the loop works out the zero filling from
    // its size.
    struct Case {
        const char *what;
        DesignFileRecord record;
        QByteArray fields;
    };
    // The hex strings are written by hand rather than built with the encoder. An empty text still
    // takes its length, 0000, so the first case uses 4 + 4 + 2 + 7 + 4 = 21 bytes and leaves 79
    // zeros. In the last case the euro sign is the single byte 80 and the degree sign b0: lengths
    // count Windows-1252 bytes, not UTF-8 ones.
    const Case cases[] = {
        {"typed slot count, no catalogue entry, empty width",
         {QStringLiteral("-1"), QStringLiteral("10"), QString(), QStringLiteral("10.16"), QStringLiteral("-1")},
         QByteArray::fromHex("02002d31"
                             "02003130"
                             "0000"
                             "050031302e3136"
                             "02002d31")},
        {"decimal commas and blanks go in unchanged",
         {QStringLiteral("10"), QStringLiteral("24,0"), QStringLiteral(" 10,668"), QStringLiteral("4,318"),
          QStringLiteral("11")},
         QByteArray::fromHex("02003130"
                             "040032342c30"
                             "07002031302c363638"
                             "0500342c333138"
                             "02003131")},
        {"letters of Windows-1252 beyond ASCII",
         {QStringLiteral("0"), QStringLiteral("1,7 €"), QStringLiteral("165°"), QStringLiteral("è"),
          QStringLiteral("0")},
         QByteArray::fromHex("010030"
                             "0500312c372080"
                             "0400313635b0"
                             "0100e8"
                             "010030")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto bytes = encodeDesignRecord(c.record);
        ASSERT_TRUE(bytes.ok()) << bytes.reason().toStdString();
        EXPECT_EQ(bytes.value().size(), 100);
        EXPECT_EQ(bytes.value().first(c.fields.size()), c.fields);
        EXPECT_EQ(bytes.value().sliced(c.fields.size()), QByteArray(100 - c.fields.size(), '\0'));
        // And back, byte for byte.
        const auto back = decodeDesignRecord(bytes.value());
        ASSERT_TRUE(back.ok());
        // The empty width was a null QString going in; Qt's == treats null and empty strings as
        // equal, so this holds whichever one decoding gives.
        EXPECT_EQ(back.value(), c.record);
    }
}

// The limit of 90 is what five two-byte lengths leave of 100 bytes. The texts here take 2 + 40 +
// 40 + 6 + 2 = 90, so there is no zero filling at all.
TEST_F(DesignFile, NinetyBytesFillTheRecordExactlyAndNinetyOneAreRefused) {
    const DesignFileRecord full{QStringLiteral("10"), QString(40, QLatin1Char('1')), QString(40, QLatin1Char('2')),
                                QString(6, QLatin1Char('3')), QStringLiteral("11")};
    ASSERT_TRUE(writeDesignFile(path("full.dat"), full).ok());
    const QByteArray written = contentOf(path("full.dat"));
    ASSERT_EQ(written.size(), 100);
    EXPECT_EQ(written.sliced(98), QByteArray::fromHex("3131")); // the last text ends at byte 99
    EXPECT_EQ(readDesignFile(path("full.dat")).value(), full);

    // One more character makes the height 7 bytes long and the total 91, the smallest excess there
    // can be.
    DesignFileRecord over = full;
    over.heightText += QLatin1Char('3');
    const Status refused = writeDesignFile(path("full.dat"), over);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.reason().contains(QStringLiteral("91 byte, oltre il limite di 90")))
        << refused.reason().toStdString();
    // A refused record must leave an existing file as it was, so the size has to be checked before
    // the file is touched. The next two lines ask the same of a new name, which must not appear
    // even as an empty file.
    EXPECT_EQ(contentOf(path("full.dat")), written);
    EXPECT_FALSE(writeDesignFile(path("never.dat"), over).ok());
    EXPECT_FALSE(QFile::exists(path("never.dat")));
}

TEST_F(DesignFile, AnUnrepresentableCharacterWritesNothing) {
    DesignFileRecord r = example;
    // The Greek letter has no place in Windows-1252. It must be refused, not turned into a
    // question mark, and the reason has to name both the character and the file.
    r.frequencyText = QStringLiteral("10 λ");
    const Status s = writeDesignFile(path("greek.dat"), r);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.reason().contains(QStringLiteral("«λ»")));
    EXPECT_TRUE(s.reason().contains(QDir::toNativeSeparators(path("greek.dat"))));
    EXPECT_FALSE(QFile::exists(path("greek.dat")));
}

// The record owns only the first 100 bytes of a file. The old file is 130 bytes long, so its last
// 30 must survive, which rules out truncating it on opening.
TEST_F(DesignFile, WritingOverALongerFileKeepsItsTail) {
    QByteArray old = fixture("example-with-tail.dat");
    put(path("tail.dat"), old);
    const DesignFileRecord other{QStringLiteral("-1"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("2"),
                                 QStringLiteral("0")};
    ASSERT_TRUE(writeDesignFile(path("tail.dat"), other).ok());
    const QByteArray now = contentOf(path("tail.dat"));
    ASSERT_EQ(now.size(), 130);
    EXPECT_EQ(now.first(100), encodeDesignRecord(other).value());
    EXPECT_EQ(now.sliced(100), old.sliced(100));
    // A shorter file is simply replaced by the 100-byte record.
    put(path("short.dat"), "abc");
    // From 3 bytes the file grows to 100, with nothing of the old content left because the record
    // covers it.
    ASSERT_TRUE(writeDesignFile(path("short.dat"), example).ok());
    EXPECT_EQ(contentOf(path("short.dat")), fixture("example.dat"));
}

TEST_F(DesignFile, AReadOnlyFileIsNotReplaced) {
    put(path("ro.dat"), fixture("example.dat"));
    // The write permission is taken away only after put() has written the content.
    ASSERT_TRUE(QFile::setPermissions(path("ro.dat"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const DesignFileRecord other{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                 QStringLiteral("5")};
    const Status s = writeDesignFile(path("ro.dat"), other);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.reason(), QStringLiteral("Il file %1 è di sola lettura").arg(QDir::toNativeSeparators(path("ro.dat"))));
    // The content is checked as well as the reason: a writer that renamed a new file over this one
    // could succeed, since that depends on the folder's permissions.
    EXPECT_EQ(contentOf(path("ro.dat")), fixture("example.dat"));
}

TEST_F(DesignFile, ReplacingKeepsTheOldFilesPermissions) {
    put(path("perm.dat"), QByteArray(120, 'z'));
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path("perm.dat"), perms));
    ASSERT_TRUE(writeDesignFile(path("perm.dat"), example).ok());
    // Besides the owner, group and other bits, Qt reports what the current user may do in the User
    // bits. They were not part of `perms`, so they are masked out before comparing.
    EXPECT_EQ(QFile::permissions(path("perm.dat")) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), perms);
}

TEST_F(DesignFile, WritesThatCannotHappenFailWithThePath) {
    // The parent folder is missing too. The writer must not create it, and the reason must carry
    // the full path.
    const QString missingFolder = path("no-such-folder/d.dat");
    const Status s = writeDesignFile(missingFolder, example);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.reason().contains(QDir::toNativeSeparators(missingFolder))) << s.reason().toStdString();
    EXPECT_FALSE(QFile::exists(missingFolder));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.dat")));
    EXPECT_FALSE(writeDesignFile(path("folder.dat"), example).ok());
}

// Reading and writing have to give the same reason for the same kind of path, so one table serves
// both.
TEST_F(DesignFile, OnlyRegularFilesAreReadOrWritten) {
    // Each is refused at once (a pipe is never opened for data, so nothing
    // waits for a writer) and left as it was.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    // The first argument of QFile::link is the target and the second the new link, so this link
    // points to itself and can never be resolved.
    ASSERT_TRUE(QFile::link(path("loop"), path("loop")));
    ASSERT_TRUE(QFile::link(path("nowhere"), path("dangling")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    struct Case {
        const char *name;
        QString reason;
    };
    const auto native = [&](const char *n) { return QDir::toNativeSeparators(path(n)); };
    const Case cases[] = {
        {"pipe", native("pipe") + " è un file di sistema (una pipe, un dispositivo o un socket), non un file di dati"},
        {"loop", native("loop") + " è un collegamento che rimanda a se stesso"},
        {"dangling", native("dangling") + " è un collegamento a un file che non esiste"},
        {"folder", native("folder") + " è una cartella, non un file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Status written = writeDesignFile(path(c.name), example);
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.reason(), c.reason);
        const auto read = readDesignFile(path(c.name));
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.reason(), c.reason);
    }
    // Opening a dangling link for writing with creation allowed would make its target, so the
    // missing target shows that the link was not followed that way.
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
    EXPECT_TRUE(QFileInfo(path("dangling")).isSymLink());
    // QDir::System is needed here: without it Qt leaves pipes and broken links out of the list.
    // The default order is by name, so the expected list is alphabetical.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"dangling", "folder", "loop", "pipe"}));
}

TEST_F(DesignFile, ALinkToAFileIsWrittenThroughAndStaysALink) {
    // Of the 150 old bytes the record replaces 100, which leaves the 50 checked below.
    put(path("real.dat"), QByteArray(150, 'z'));
    ASSERT_TRUE(QFile::link(path("real.dat"), path("link.dat")));
    ASSERT_TRUE(writeDesignFile(path("link.dat"), example).ok());
    // Renaming a finished file over the link's own name would turn it into a regular file and
    // leave the real one stale.
    EXPECT_TRUE(QFileInfo(path("link.dat")).isSymLink());
    EXPECT_EQ(contentOf(path("real.dat")), fixture("example.dat") + QByteArray(50, 'z'));
    EXPECT_EQ(readDesignFile(path("link.dat")).value(), example);
}

TEST_F(DesignFile, ANewFileLeavesNoTemporaryNameBehind) {
    ASSERT_TRUE(writeDesignFile(path("nuovo.dat"), example).ok());
    // Hidden entries are listed too, so a temporary file with a leading dot would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"nuovo.dat"});
    EXPECT_EQ(contentOf(path("nuovo.dat")), fixture("example.dat"));
}

TEST_F(DesignFile, AWholeFileIsWrittenInPlaceAndCutAfterItsContent) {
    // What the program exports: a new file complete, an old one replaced
    // whole but kept the same file (its other links see the new bytes).
    ASSERT_TRUE(writeWholeFile(path("dima.svg"), "primo").ok());
    EXPECT_EQ(contentOf(path("dima.svg")), "primo");
    ASSERT_TRUE(QFile::link(path("dima.svg"), path("link.svg")));
    // A hard link is a second name for the same file. It sees new bytes only if the writer changes
    // that file in place; after a replacement by rename it would still show the old ones.
    ASSERT_EQ(::link(QFile::encodeName(path("dima.svg")).constData(), QFile::encodeName(path("hard.svg")).constData()),
              0);
    ASSERT_TRUE(writeWholeFile(path("link.svg"), QByteArray(5000, 'x')).ok());
    EXPECT_EQ(contentOf(path("hard.svg")), QByteArray(5000, 'x'));
    // From 5000 bytes down to 5: here the old tail must go, unlike in writeDesignFile, which keeps
    // what follows its record.
    ASSERT_TRUE(writeWholeFile(path("dima.svg"), "corto").ok());
    EXPECT_EQ(contentOf(path("hard.svg")), "corto");
    EXPECT_TRUE(QFileInfo(path("link.svg")).isSymLink());
    // Set through one name, the permission holds for the hard link as well, as both are the same
    // file.
    ASSERT_TRUE(QFile::setPermissions(path("dima.svg"), QFileDevice::ReadOwner));
    EXPECT_FALSE(writeWholeFile(path("dima.svg"), "altro").ok());
    EXPECT_EQ(contentOf(path("hard.svg")), "corto");
}

// The texts come back as typed, comma and unit included: the file layer neither parses numbers nor
// tidies them.
TEST_F(DesignFile, ReadingBackWhatWasWritten) {
    const DesignFileRecord r{QStringLiteral("10"), QStringLiteral("24,125"), QStringLiteral("10.668"),
                             QStringLiteral("4,318 mm"), QStringLiteral("-1")};
    ASSERT_TRUE(writeDesignFile(path("rt.dat"), r).ok());
    const auto back = readDesignFile(path("rt.dat"));
    ASSERT_TRUE(back.ok()) << back.reason().toStdString();
    EXPECT_EQ(back.value(), r);
}

// Unlike the round trip, this reads bytes the current writer did not make, so a matching change to
// both encoder and decoder would still be caught. In the second fixture the bytes after the record
// must be ignored.
TEST_F(DesignFile, ReadsTheFixtures) {
    put(path("example.dat"), fixture("example.dat"));
    EXPECT_EQ(readDesignFile(path("example.dat")).value(), example);
    put(path("tail.dat"), fixture("example-with-tail.dat"));
    EXPECT_EQ(readDesignFile(path("tail.dat")).value(), example);
    put(path("typed.dat"), fixture("typed-slots.dat"));
    EXPECT_EQ(readDesignFile(path("typed.dat")).value(),
              (DesignFileRecord{QStringLiteral("-1"), QStringLiteral("10"), QString(), QStringLiteral("10.16"),
                                QStringLiteral("-1")}));
}

// The reasons are compared whole, so a change of wording has to be made here too. An empty file
// counts as too short (0 bytes), which is a different reason from a missing one, and 99 bytes is
// the nearest miss below the limit.
TEST_F(DesignFile, BadFilesFailWithAReason) {
    put(path("short.dat"), fixture("short.dat"));
    put(path("past.dat"), fixture("length-past-end.dat"));
    put(path("empty.dat"), QByteArray());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.dat")));
    struct Case {
        QString path;
        QString reason;
    };
    const auto native = [&](const char *n) { return QDir::toNativeSeparators(path(n)); };
    const Case cases[] = {
        {path("missing.dat"), QStringLiteral("Il file %1 non esiste").arg(native("missing.dat"))},
        {path("folder.dat"), QStringLiteral("%1 è una cartella, non un file").arg(native("folder.dat"))},
        {path("short.dat"),
         QStringLiteral(
             "Il file %1 non è un file di dati valido: il file è lungo 99 byte, meno dei 100 di un file di dati")
             .arg(native("short.dat"))},
        {path("empty.dat"),
         QStringLiteral(
             "Il file %1 non è un file di dati valido: il file è lungo 0 byte, meno dei 100 di un file di dati")
             .arg(native("empty.dat"))},
        {path("past.dat"),
         QStringLiteral("Il file %1 non è un file di dati valido: il campo 5 (76 byte) supera la fine del record")
             .arg(native("past.dat"))},
    };
    for (const Case &c : cases) {
        const auto r = readDesignFile(c.path);
        ASSERT_FALSE(r.ok()) << c.path.toStdString();
        EXPECT_EQ(r.reason(), c.reason);
    }
}

// The parts are joined with no tidying. The folder "/" gives two separators in a row, an empty
// folder gives a path starting with one, a name already ending in .dat gets a second .dat, and
// blanks stay.
TEST(DesignFilePath, JoinsFolderSeparatorNameAndExtensionAsTheyAre) {
    const QString sep = QDir::separator();
    EXPECT_EQ(designFilePath(QStringLiteral("/home/ham/Lavori"), QStringLiteral("disegno1")),
              QStringLiteral("/home/ham/Lavori") + sep + QStringLiteral("disegno1.dat"));
    EXPECT_EQ(designFilePath(QStringLiteral("/"), QStringLiteral("d")), QStringLiteral("/") + sep + "d.dat");
    EXPECT_EQ(designFilePath(QString(), QStringLiteral("x.dat")), sep + QStringLiteral("x.dat.dat"));
    EXPECT_EQ(designFilePath(QStringLiteral("L"), QStringLiteral(" Nome ")), "L" + sep + QStringLiteral(" Nome .dat"));
}

// Dots are refused only when they are the whole name "." or "..", so "..." and "..a" pass as
// ordinary names.
TEST(IsPlainFileName, RefusesNamesThatLeaveTheFolder) {
    for (const char *name : {"disegno1", "disegno1.dat", " Nome ", "a.b", "...", "..a", "antenna 10 GHz"})
        EXPECT_TRUE(isPlainFileName(QString::fromUtf8(name))) << name;
    // The backslash is refused as well as the slash, even on systems where it is a legal character
    // in a file name.
    for (const char *name : {".", "..", "../x", "a/b", "/etc/passwd", "a\\b", "..\\x"})
        EXPECT_FALSE(isPlainFileName(QString::fromUtf8(name))) << name;
}

TEST(PositionText, PlainDecimal) {
    EXPECT_EQ(positionText(-1), QStringLiteral("-1"));
    EXPECT_EQ(positionText(0), QStringLiteral("0"));
    EXPECT_EQ(positionText(8), QStringLiteral("8"));
    EXPECT_EQ(positionText(10), QStringLiteral("10"));
}

// The second argument is the length of the list, so 11 allows 0 to 10, plus -1, which stands for
// no entry.
TEST(ReadPosition, DecimalIntegersWithinTheList) {
    struct Case {
        const char *text;
        std::optional<int> position;
    };
    // "010" is read in base ten and gives 10, not octal 8. Blanks, a plus sign and a decimal part
    // are refused, as is "99999999999", which does not fit a 32-bit int. The last text is an
    // Arabic-Indic eight: a digit in Unicode, but not one of the ASCII digits.
    const Case cases[] = {{"-1", -1},
                          {"0", 0},
                          {"8", 8},
                          {"10", 10},
                          {"010", 10},
                          {"11", std::nullopt},
                          {"-2", std::nullopt},
                          {"", std::nullopt},
                          {" 8", std::nullopt},
                          {"+8", std::nullopt},
                          {"8.0", std::nullopt},
                          {"abc", std::nullopt},
                          {"99999999999", std::nullopt},
                          {"-", std::nullopt},
                          {"\u0668", std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(readPosition(QString::fromUtf8(c.text), 11), c.position) << c.text;
    // The same text that was refused above is accepted once the list has 12 entries, so the limit
    // comes from the argument and is not fixed.
    EXPECT_EQ(readPosition(QStringLiteral("11"), 12), 11);
}

} // namespace
} // namespace quindra
