/*
 * Decodes an LS11 container one operation at a time and turns a failure into an outcome with its
 * fault and step. One StepByStep object reads the dictionary, then the entry table, then for each
 * table row copies the packed bytes, unpacks them to indices and maps these to bytes. Its methods
 * share procName_, which the named operations set on entry and fail reads, so the order of calls
 * and checks decides which step a failure names. ProductDecode puts the codec's own result into
 * the same form for comparison.
 */
#include "tests/support/StepByStepDecoder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "codec/Ls11Decoder.h"

namespace {

// Largest signed 32-bit value. Sums are made in 64 bits and compared with it, so an excess is
// reported as Overflow and does not wrap.
constexpr std::int64_t kLongMax = 2147483647;

struct Failed {
    ls11::Fault fault;
    const char* step;
};

struct TableRow {
    std::int64_t packedSize;
    std::int64_t unpackedSize;
    std::int64_t dataOffset;
};

class StepByStep {
public:
    // Keeps a reference, so the container must outlive the decoder. An object decodes once:
    // posTable_ is filled but not cleared.
    explicit StepByStep(const Bytes& container) : container_(container) {}

    EntryList decodeLS11() {
        procName_ = "DecodeLS11";
        setHeaderDict();
        setHeaderPos();
        EntryList result;
        for (const TableRow& row : posTable_) {
            // The packed bytes, copied into an array of their own: none is no array at all.
            if (row.packedSize < 1) fail(ls11::Fault::OutOfRange);
            // A failure in this copy names the step entered last: Sub_SetHeaderPos for the first
            // row, Fnc_DecodeDictVal for later ones.
            Bytes packed;
            for (std::int64_t i = 0; i < row.packedSize; ++i)
                packed.push_back(byteAt(row.dataOffset + i));
            const std::vector<std::uint8_t> indices = decodeEntry(packed, row.unpackedSize);
            Bytes mapped = decodeDictVal(indices);
            // Checked after decoding, so a fault in the packed bits is reported ahead of a bad
            // size.
            if (row.unpackedSize < 1) fail(ls11::Fault::OutOfRange);
            mapped.resize(static_cast<std::size_t>(row.unpackedSize), 0x00);
            result.push_back(std::move(mapped));
        }
        return result;
    }

    const char* procName() const { return procName_; }

private:
    [[noreturn]] void fail(ls11::Fault fault) const { throw Failed{fault, procName_}; }

    std::uint8_t byteAt(std::int64_t offset) const {
        if (offset < 0 || offset >= static_cast<std::int64_t>(container_.size()))
            fail(ls11::Fault::OutOfRange);
        return container_[static_cast<std::size_t>(offset)];
    }

    // The four bytes from offset o of bytes, most significant first, read from the last.
    std::int64_t bigEndian(const Bytes& bytes, std::int64_t o) const {
        std::uint64_t value = 0;
        for (std::int64_t i = 3; i >= 0; --i) {
            if (o + i >= static_cast<std::int64_t>(bytes.size())) fail(ls11::Fault::OutOfRange);
            value |= std::uint64_t{bytes[static_cast<std::size_t>(o + i)]} << (8 * (3 - i));
        }
        if (value > static_cast<std::uint64_t>(kLongMax)) fail(ls11::Fault::Overflow);
        return static_cast<std::int64_t>(value);
    }

    void setHeaderDict() {
        procName_ = "Sub_SetHeaderDict";
        for (int k = 0; k < 256; ++k) headerDict_[k] = byteAt(16 + k);
    }

    void setHeaderPos() {
        procName_ = "Sub_SetHeaderPos";
        // Offset 280 is the dataOffset field of the first row, which starts at 272; the table ends
        // four bytes before that data. With 300 here, bytes 272 to 295 are read: two rows of 12.
        const std::int64_t firstDataOffset = bigEndian(container_, 280);
        if (firstDataOffset - 276 < 1) fail(ls11::Fault::OutOfRange);
        Bytes headerPos;
        for (std::int64_t o = 272; o <= firstDataOffset - 5; ++o) headerPos.push_back(byteAt(o));
        // An incomplete last row fails in bigEndian, which finds its bytes missing.
        for (std::int64_t j = 0; j < static_cast<std::int64_t>(headerPos.size()); j += 12) {
            TableRow row{};
            row.packedSize = bigEndian(headerPos, j);
            row.unpackedSize = bigEndian(headerPos, j + 4);
            row.dataOffset = bigEndian(headerPos, j + 8);
            posTable_.push_back(row);
        }
    }

    // Fnc_DecodeLS11 with Fnc_GetWeylVal and Fnc_GetPosVal: a bit at a time.
    std::vector<std::uint8_t> decodeEntry(const Bytes& packed, std::int64_t kept) {
        procName_ = "Fnc_DecodeLS11";
        out_.clear();
        kept_ = std::max<std::int64_t>(kept, 0);
        outCount_ = 0;
        bool prefixWanted = true;
        std::int64_t pending = 0;
        unsigned bitCount = 0;  // 8-bit: a sum above 255 fails
        std::int64_t base = 0;
        std::int64_t accumulator = 0;
        for (const std::uint8_t byte : packed) {
            std::uint8_t current = byte;
            unsigned bitsLeft = 8;
            // Runs until the byte has no bits left for the token at hand; the variables declared
            // above the byte loop carry the unfinished part into the next byte.
            for (;;) {
                if (prefixWanted) {
                    procName_ = "Fnc_GetWeylVal";
                    unsigned local = 0;
                    bool complete = false;
                    while (bitsLeft > 0) {
                        --bitsLeft;
                        ++local;
                        const bool bit = (current & 0x80) != 0;
                        current = static_cast<std::uint8_t>(current << 1);
                        if (!bit) {
                            complete = true;
                            break;
                        }
                    }
                    if (bitCount + local > 255) fail(ls11::Fault::Overflow);
                    bitCount += local;
                    if (!complete) break;
                    if (bitCount > 31) fail(ls11::Fault::OutOfRange);
                    // A prefix of n bits is followed by n value bits, counted from 2^n - 2, so the
                    // ranges join up: 0 gives 0 to 1, 10 gives 2 to 5, 110 gives 6 to 13. The bits
                    // 1001 are prefix 10 and value bits 01: 2 + 1 = 3.
                    base = (std::int64_t{1} << bitCount) - 2;
                    prefixWanted = false;
                    accumulator = 0;
                }
                procName_ = "Fnc_GetPosVal";
                while (bitCount > 0 && bitsLeft > 0) {
                    --bitCount;
                    --bitsLeft;
                    accumulator = accumulator * 2 + ((current & 0x80) != 0 ? 1 : 0);
                    current = static_cast<std::uint8_t>(current << 1);
                }
                if (bitCount > 0) break;
                const std::int64_t value = base + accumulator;
                if (value > kLongMax) fail(ls11::Fault::Overflow);
                // A value of 256 or more is a distance, and the value after it a length, whatever
                // its size: 262 then 2 copies 5 indices from 6 back. Zero also stands for no
                // distance, so 256 itself puts out nothing and the next value starts afresh.
                if (pending == 0 && value >= 256) {
                    pending = value - 256;
                } else if (pending != 0) {
                    putDictVal(pending, value);
                    pending = 0;
                } else {
                    putNoDictVal(static_cast<std::uint8_t>(value));
                }
                prefixWanted = true;
            }
        }
        return out_;
    }

    void putNoDictVal(std::uint8_t index) {
        procName_ = "Sub_PutNoDictVal";
        append(index);
    }

    void putDictVal(std::int64_t distance, std::int64_t lengthValue) {
        procName_ = "Sub_PutDictVal";
        if (lengthValue + 3 > kLongMax) fail(ls11::Fault::Overflow);
        const std::int64_t times = lengthValue + 3;
        for (std::int64_t i = 0; i < times; ++i) {
            if (outCount_ - distance < 0) fail(ls11::Fault::OutOfRange);
            if (outCount_ >= kept_) {
                // Nothing kept is read from here on: only the count goes on.
                if (times - i > kLongMax - outCount_) fail(ls11::Fault::Overflow);
                // Same count, and the same Overflow, as appending one by one.
                outCount_ += times - i;
                return;
            }
            // Reads what this same copy has just appended when distance is less than times:
            // distance 1 and lengthValue 0 repeat the last index three times. out_ holds all
            // outCount_ indices here, since outCount_ is below kept_.
            append(out_[static_cast<std::size_t>(outCount_ - distance)]);
        }
    }

    void append(std::uint8_t index) {
        if (outCount_ == kLongMax) fail(ls11::Fault::Overflow);
        if (outCount_ < kept_) out_.push_back(index);
        ++outCount_;
    }

    Bytes decodeDictVal(const std::vector<std::uint8_t>& indices) {
        procName_ = "Fnc_DecodeDictVal";
        // Tests the count and not indices, which is also empty when kept_ is 0; that case is left
        // to the size check in decodeLS11.
        if (outCount_ < 1) fail(ls11::Fault::OutOfRange);
        Bytes mapped;
        for (const std::uint8_t index : indices) mapped.push_back(headerDict_[index]);
        return mapped;
    }

    const Bytes& container_;
    const char* procName_ = "";
    std::uint8_t headerDict_[256] = {};
    std::vector<TableRow> posTable_;
    std::vector<std::uint8_t> out_;
    std::int64_t kept_ = 0;
    std::int64_t outCount_ = 0;
};

}  // namespace

StepByStepOutcome StepByStepDecode(const Bytes& container) {
    StepByStep decoder(container);
    StepByStepOutcome outcome;
    try {
        outcome.entries = decoder.decodeLS11();
        outcome.decoded = true;
    } catch (const Failed& failed) {
        outcome.fault = failed.fault;
        outcome.step = failed.step;
    }
    return outcome;
}

StepByStepOutcome ProductDecode(const Bytes& container) {
    StepByStepOutcome outcome;
    try {
        outcome.entries = ls11::Decode(container);
        outcome.decoded = true;
    } catch (const ls11::Failure& failure) {
        outcome.fault = failure.fault();
        outcome.step = ls11::StepName(failure.step());
    }
    return outcome;
}
