// The save of a design's inputs to a design file, as the main window's save
// command and quindra-calc --save both carry it out: the record written for
// the inputs, the checks of the place before writing, and the one write.
// Nothing here asks or tells the user: the outcome says what happened, and
// the caller says it in its own words.
#pragma once

#include <QString>

namespace quindra {

// How the slot count becomes the record's list position.
enum class SlotCountSource {
    // The window's list: the entry chosen, or else the text typed into its
    // box, blanks around it trimmed, kept as the entry that holds it. A typed
    // count that no entry holds cannot be kept, and the save stops to say so
    // unless the loss is accepted.
    listOrTypedText,
    // quindra-calc's SLOTS: the text as it stands is an entry's, or the file
    // keeps no count; the save goes ahead without a word.
    entryText,
};

struct DesignSave {
    QString folder; // the folder the design file belongs to; a link out of it is never followed
    QString path;   // the design file
    int waveguidePosition = -1;
    QString frequency;
    QString width;
    QString height;
    int slotPosition = -1; // the entry chosen; -1 when none (listOrTypedText only)
    QString slotText;      // the slot count's text
    SlotCountSource slots = SlotCountSource::entryText;
    bool overwriteOther = false;        // write over a file that holds no design
    bool slotCountLossAccepted = false; // write without a typed count that cannot be kept
};

struct DesignSaveOutcome {
    enum class Kind {
        saved,            // the record is in the file
        linkOutside,      // the file is a link out of the folder: never written
        notADesign,       // a file that holds no design, and overwriteOther is not set
        slotCountNotKept, // a typed count no entry holds, and the loss is not accepted
        notWritten,       // the write failed: `reason` says why
    };
    Kind kind = Kind::saved;
    QString linkTarget; // linkOutside: where the link leads
    QString slotCount;  // slotCountNotKept: the count as typed, trimmed
    QString reason;     // notWritten: the write's reason, for the user
};

// Checks the place, builds the record and writes it; nothing is written
// unless the outcome is `saved`. The checks come in this order: the link,
// the file that holds no design, the typed slot count.
DesignSaveOutcome saveDesignFile(const DesignSave &save);

} // namespace quindra
