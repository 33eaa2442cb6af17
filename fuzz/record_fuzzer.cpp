// Fnc_ReadRetData on arbitrary bytes at an arbitrary offset: it either fails with a Failure or
// gives a record that writes back to exactly the bytes it was read from, and whose biography,
// with a character appended, keeps every stored byte.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "biography/RetRecord.h"
#include "common/Failure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first two bytes choose the offset, from a little before the array to past its end.
    const std::int32_t offset = static_cast<std::int8_t>(data[0]) + data[1];
    const Bytes bytes(data + 2, data + size);
    RetRecord record;
    try {
        record = Fnc_ReadRetData(bytes, offset);
    } catch (const Failure&) {
        return 0;
    }
    std::int32_t textStart = 0;
    const Bytes written = Fnc_PutRetData(record, textStart);
    if (Fnc_ReadRetData(written, 0) != record) std::abort();
    if (written.size() > bytes.size() - static_cast<std::size_t>(offset) ||
        std::memcmp(written.data(), bytes.data() + offset, written.size()) != 0)
        std::abort();
    const Bytes stored = record.Text.bytes();
    record.Text.setText(record.Text.text() + u'あ');
    Bytes appended = stored;
    appended.insert(appended.end(), {0x82, 0xA0});
    if (record.Text.bytes() != appended) std::abort();
    return 0;
}
