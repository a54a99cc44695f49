// The design file: the five inputs of the main window, saved so that a
// design can be taken up again.
//
// Byte layout: one record of 100 bytes at byte 0.
//
//   offset  size  content
//   0       2     L1, unsigned 16-bit little-endian
//   2       L1    waveguideIndexText (Windows-1252)
//   ...     2+L2  frequencyText, then 2+L3 widthText, 2+L4 heightText,
//                 2+L5 slotIndexText, each its length then its bytes
//   ...           zero padding up to byte 99, ignored by readers
//
// The five texts together hold at most 90 bytes. Writing replaces bytes
// 0..99 and keeps whatever a longer file holds after them; reading looks at
// bytes 0..99 only. Example: position 8, 10.5, 22.86, 10.16, position 3:
//   01 00 38 | 04 00 31 30 2E 35 | 05 00 32 32 2E 38 36 | 05 00 31 30 2E 31 36 | 01 00 33
// followed by 74 zero bytes.
#pragma once

#include "calc/design.h"
#include "files/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quindra {

inline constexpr qsizetype designRecordSize = 100;
inline constexpr qsizetype designTextLimit = 90; // bytes of the five texts together

struct DesignFileRecord {
    QString waveguideIndexText; // position in the waveguide list, decimal; -1 for none
    QString frequencyText;      // the frequency box's text, unchanged (GHz)
    QString widthText;          // the width box's text, unchanged (mm)
    QString heightText;         // the height box's text, unchanged (mm)
    QString slotIndexText;      // position in the slot-count list, decimal; -1 for none

    friend bool operator==(const DesignFileRecord &, const DesignFileRecord &) = default;
};

// A list position in its stored form: "-1", "0", "8", "10".
QString positionText(int position);

// A stored list position read back: a decimal integer from -1 (no entry) to
// listSize − 1; nothing for any other text.
std::optional<int> readPosition(const QString &text, int listSize);

// The 100 bytes of a record; fails for texts over 90 bytes or characters
// outside Windows-1252.
Result<QByteArray> encodeDesignRecord(const DesignFileRecord &record);

// The record in the first 100 bytes of `bytes`; fails when there are fewer
// than 100 or a field runs past byte 99.
Result<DesignFileRecord> decodeDesignRecord(QByteArrayView bytes);

// Writes the record over bytes 0..99 of the file at `path` (created when
// missing, never shortened). On failure nothing is written.
Status writeDesignFile(const QString &path, const DesignFileRecord &record);

// Reads the record of the file at `path`.
Result<DesignFileRecord> readDesignFile(const QString &path);

// The record the save command writes for the five inputs of the main window:
// the two list positions (-1 for a typed or missing entry) and the three
// texts of the boxes, unchanged.
DesignFileRecord designRecord(int waveguidePosition, const QString &frequency, const QString &width,
                              const QString &height, int slotPosition);

// A design taken back from a file: the two list positions, checked against
// their lists, and the three texts as stored.
struct LoadedDesign {
    int waveguidePosition = -1; // -1 .. 10
    QString frequency;          // GHz, as typed when saved
    QString width;              // mm
    QString height;             // mm
    int slotPosition = -1;      // -1 .. 11; -1 for a count that was typed
    DesignFileRecord record;    // the five texts as stored

    // The inputs as the window holds them once the file is loaded: the slot
    // count is the text of the stored list position, empty for -1.
    DesignInput input() const;
};

// Reads the design file at `path` and checks its two list positions against
// the waveguide catalogue and the slot-count list. The one reason of a
// failure names the path: a file that cannot be read, a record that cannot be
// decoded, or a position outside its list.
Result<LoadedDesign> loadDesign(const QString &path);

// The path of a design file: the working folder, the platform's separator,
// the name as typed and ".dat", joined as they are.
QString designFilePath(const QString &workingFolder, const QString &name);

// What a save would write over at `path`, a design file in `folder`.
struct SaveTarget {
    enum class Kind {
        fresh,       // nothing there yet (or nothing a save could write: the write says why)
        design,      // a design file: written over, as every save does
        otherFile,   // a file that holds no design: only when the user says so
        linkOutside, // a link to a place outside `folder`: never
    };
    Kind kind = Kind::fresh;
    QString linkTarget; // where a link leads
};
SaveTarget saveTarget(const QString &folder, const QString &path);

// The messages of a save that does not go ahead: the link and where it
// leads, or the question before a file that holds no design is written over.
QString linkOutsideMessage(const QString &path, const QString &target, const QString &folder);
QString notADesignQuestion(const QString &path);

} // namespace quindra
