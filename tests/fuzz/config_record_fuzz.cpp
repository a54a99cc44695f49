// libFuzzer target: arbitrary bytes as the start of the configuration file,
// read with both record lengths. Decoding must never crash; what the shorter
// reader accepts the longer one reads the same; a record that decodes encodes
// back to the same bytes.
#include "workdir/configfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto panel = quindra::decodeConfigRecord(bytes, quindra::configPanelRecordSize);
    const auto full = quindra::decodeConfigRecord(bytes, quindra::configRecordSize);
    if (panel && (!full || !(panel.value() == full.value())))
        __builtin_trap();
    if (!full)
        return 0;
    const quindra::ConfigRecord &r = full.value();
    const auto encoded = quindra::encodeConfigRecord(r);
    if (!encoded)
        __builtin_trap();
    const qsizetype used = 4 + r.driveText.size() + r.workingFolder.size();
    // Bytes missing from a short input read as zero, so compare with the input
    // padded the same way.
    QByteArray padded = bytes.first(std::min<qsizetype>(bytes.size(), used)).toByteArray();
    padded.append(QByteArray(used - padded.size(), '\0'));
    if (encoded.value().first(used) != padded)
        __builtin_trap();
    return 0;
}
