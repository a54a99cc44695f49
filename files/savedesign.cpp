/*
 * Saves a design's inputs after checks that can each stop the save with an outcome of their own,
 * before the file is written. saveTarget judges the place, slotEntry turns the slot count into a
 * list position, and only then is the record built and handed to writeDesignFile.
 */
#include "files/savedesign.h"

#include "calc/catalogue.h"
#include "files/designfile.h"

namespace quindra {

namespace {

// The list position the record keeps, and the typed count it cannot keep.
struct SlotEntry {
    int position = -1;
    QString notKept;
};

SlotEntry slotEntry(const DesignSave &save) {
    if (save.slots == SlotCountSource::entryText)
        return {slotChoicePosition(save.slotText.toStdString()), {}};
    if (save.slotPosition >= 0)
        return {save.slotPosition, {}};
    const QString typed = save.slotText.trimmed();
    const int position = slotChoicePosition(typed.toStdString());
    // A box of blanks leaves notKept empty, so it never counts as a loss; a typed count with no
    // entry gives a negative position and its own text, which stops the save.
    return {position, position < 0 ? typed : QString()};
}

DesignSaveOutcome outcome(DesignSaveOutcome::Kind kind) {
    DesignSaveOutcome o;
    o.kind = kind;
    return o;
}

} // namespace

DesignSaveOutcome saveDesignFile(const DesignSave &save) {
    using Kind = DesignSaveOutcome::Kind;
    const SaveTarget target = saveTarget(save.folder, save.path);
    if (target.kind == SaveTarget::Kind::linkOutside) {
        DesignSaveOutcome refused = outcome(Kind::linkOutside);
        refused.linkTarget = target.linkTarget;
        return refused;
    }
    // overwriteOther lifts this refusal only: a link out of the folder has already been turned
    // away, whatever the flags say.
    if (target.kind == SaveTarget::Kind::otherFile && !save.overwriteOther)
        return outcome(Kind::notADesign);
    const SlotEntry slot = slotEntry(save);
    if (!slot.notKept.isEmpty() && !save.slotCountLossAccepted) {
        DesignSaveOutcome refused = outcome(Kind::slotCountNotKept);
        refused.slotCount = slot.notKept;
        return refused;
    }
    const DesignFileRecord record =
        designRecord(save.waveguidePosition, save.frequency, save.width, save.height, slot.position);
    if (const Status written = writeDesignFile(save.path, record); !written) {
        DesignSaveOutcome failed = outcome(Kind::notWritten);
        failed.reason = written.reason();
        return failed;
    }
    return outcome(Kind::saved);
}

} // namespace quindra
