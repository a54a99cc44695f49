// libFuzzer target: arbitrary bytes as a design file's record. Decoding must
// never crash, and a record that decodes must encode back to the same bytes.
#include "files/designfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto record = quindra::decodeDesignRecord(bytes);
    if (!record)
        return 0;
    const quindra::DesignFileRecord &r = record.value();
    const auto encoded = quindra::encodeDesignRecord(r);
    if (!encoded)
        __builtin_trap(); // whatever decodes must be writable again
    const qsizetype used = 10 + r.waveguideIndexText.size() + r.frequencyText.size() + r.widthText.size() +
                           r.heightText.size() + r.slotIndexText.size();
    if (used > quindra::designRecordSize || encoded.value().first(used) != bytes.first(used))
        __builtin_trap();
    const auto again = quindra::decodeDesignRecord(encoded.value());
    if (!again || !(again.value() == r))
        __builtin_trap();
    return 0;
}
