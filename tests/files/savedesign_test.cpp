#include "files/savedesign.h"

#include "files/designfile.h"

#include "tests/common/filebytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>

namespace quindra {
namespace {

using Kind = DesignSaveOutcome::Kind;

// What lies at the design file's path before the save.
enum class Place {
    nothing,
    designFile,  // a design file saved before
    noDesign,    // a file of text that holds no design
    folder,      // a folder of that name
    linkInside,  // a link to a design file in the same folder
    linkOutside, // a link to a design file in another folder
};

const QByteArray note = "una nota, non un progetto\n";

// The design written before, and the one each case saves.
const DesignFileRecord before{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("72.14"),
                              QStringLiteral("34.04"), QStringLiteral("0")};

struct Case {
    const char *what;
    Place place;
    SlotCountSource slots;
    int slotPosition; // the entry chosen
    const char *slotText;
    bool overwriteOther;
    bool lossAccepted;
    Kind kind;
    const char *field5;  // the slot position the file keeps; nullptr: the file is as it was
    const char *notKept; // slotCountNotKept: the count told back
};

// clang-format off
const Case cases[] = {
    {"a new file",                          Place::nothing,     SlotCountSource::entryText,       -1, "8",    false, false, Kind::saved,            "3",  ""},
    {"over a design file, unasked",         Place::designFile,  SlotCountSource::entryText,       -1, "8",    false, false, Kind::saved,            "3",  ""},
    {"a file that holds no design",         Place::noDesign,    SlotCountSource::entryText,       -1, "8",    false, false, Kind::notADesign,       nullptr, ""},
    {"a file that holds no design, overwritten", Place::noDesign, SlotCountSource::entryText,     -1, "8",    true,  false, Kind::saved,            "3",  ""},
    {"a folder of that name",               Place::folder,      SlotCountSource::entryText,       -1, "8",    true,  true,  Kind::notWritten,       nullptr, ""},
    {"a link to a design in the folder",    Place::linkInside,  SlotCountSource::entryText,       -1, "8",    false, false, Kind::saved,            "3",  ""},
    {"a link out of the folder, never",     Place::linkOutside, SlotCountSource::entryText,       -1, "8",    true,  true,  Kind::linkOutside,      nullptr, ""},
    // quindra-calc's SLOTS: an entry's text as it stands, else no count, silently.
    {"SLOTS that no entry holds",           Place::nothing,     SlotCountSource::entryText,       -1, "3",    false, false, Kind::saved,            "-1", ""},
    {"SLOTS with a blank is no entry",      Place::nothing,     SlotCountSource::entryText,       -1, " 24",  false, false, Kind::saved,            "-1", ""},
    // The window's list: the entry chosen wins over the text.
    {"the entry chosen",                    Place::nothing,     SlotCountSource::listOrTypedText,  7, "16",   false, false, Kind::saved,            "7",  ""},
    {"a typed count an entry holds",        Place::nothing,     SlotCountSource::listOrTypedText, -1, "16",   false, false, Kind::saved,            "7",  ""},
    {"a typed count with a blank",          Place::nothing,     SlotCountSource::listOrTypedText, -1, " 24",  false, false, Kind::saved,            "11", ""},
    {"a typed count no entry holds",        Place::nothing,     SlotCountSource::listOrTypedText, -1, " 5 ",  false, false, Kind::slotCountNotKept, nullptr, "5"},
    {"a typed count no entry holds, accepted", Place::nothing,  SlotCountSource::listOrTypedText, -1, "5",    false, true,  Kind::saved,            "-1", ""},
    {"nothing typed",                       Place::nothing,     SlotCountSource::listOrTypedText, -1, "",     false, false, Kind::saved,            "-1", ""},
    // The place is checked before the count.
    {"no design there and a count not kept", Place::noDesign,   SlotCountSource::listOrTypedText, -1, "5",    false, false, Kind::notADesign,       nullptr, ""},
};
// clang-format on

void PrintTo(const Case &c, std::ostream *os) { *os << c.what; }

class SaveDesignFile : public testing::TestWithParam<Case> {
protected:
    QString inFolder(const char *name) const { return QDir(folder()).filePath(QLatin1String(name)); }
    QString folder() const { return root.filePath(QStringLiteral("Lavori")); }
    QTemporaryDir root;
};

TEST_P(SaveDesignFile, WritesOnlyWhatItSaysItDid) {
    const Case &c = GetParam();
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("Altrove"))));
    const QString path = inFolder("disegno1.dat");
    const QString elsewhere = root.filePath(QStringLiteral("Altrove/progetto.dat"));
    switch (c.place) {
    case Place::nothing: break;
    case Place::designFile: ASSERT_TRUE(writeDesignFile(path, before).ok()); break;
    case Place::noDesign: {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(note), note.size());
        break;
    }
    case Place::folder: ASSERT_TRUE(QDir().mkpath(path)); break;
    case Place::linkInside:
        ASSERT_TRUE(writeDesignFile(inFolder("vero.dat"), before).ok());
        ASSERT_TRUE(QFile::link(QStringLiteral("vero.dat"), path));
        break;
    case Place::linkOutside:
        ASSERT_TRUE(writeDesignFile(elsewhere, before).ok());
        ASSERT_TRUE(QFile::link(elsewhere, path));
        break;
    }
    const QByteArray was = testfiles::fileBytes(path);
    const QByteArray elsewhereWas = testfiles::fileBytes(elsewhere);

    DesignSave save;
    save.folder = folder();
    save.path = path;
    save.waveguidePosition = 8;
    save.frequency = QStringLiteral("10.5");
    save.width = QStringLiteral("22.86");
    save.height = QStringLiteral("10.16");
    save.slotPosition = c.slotPosition;
    save.slotText = QString::fromUtf8(c.slotText);
    save.slots = c.slots;
    save.overwriteOther = c.overwriteOther;
    save.slotCountLossAccepted = c.lossAccepted;
    const DesignSaveOutcome outcome = saveDesignFile(save);

    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.slotCount, QString::fromUtf8(c.notKept));
    EXPECT_EQ(outcome.reason.isEmpty(), c.kind != Kind::notWritten) << outcome.reason.toStdString();
    EXPECT_EQ(outcome.linkTarget.isEmpty(), c.kind != Kind::linkOutside);
    EXPECT_EQ(testfiles::fileBytes(elsewhere), elsewhereWas); // never through a link out
    if (!c.field5) {
        EXPECT_EQ(testfiles::fileBytes(path), was);
        return;
    }
    const auto written = readDesignFile(path);
    ASSERT_TRUE(written.ok()) << written.reason().toStdString();
    EXPECT_EQ(written.value(), (DesignFileRecord{QStringLiteral("8"), QStringLiteral("10.5"), QStringLiteral("22.86"),
                                                 QStringLiteral("10.16"), QString::fromUtf8(c.field5)}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveDesignFile, testing::ValuesIn(cases), [](const auto &info) {
    std::string name;
    for (const char *p = info.param.what; *p; ++p)
        if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9'))
            name += *p;
    return name;
});

} // namespace
} // namespace quindra
