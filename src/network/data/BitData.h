#pragma once

#include "network/data/Record.h"

namespace tolvy {

/// A small bit set with a cursor. Bit n is bit n % 8 of byte n / 8; a bit outside the bytes reads as 0.
struct BitData : Creatable<BitData, RecordBase> {
    static constexpr int kBitsPerByte = 8;

    explicit BitData(int byteCount = 0, bool reversed = false);

    /// Transfers as many bytes as the set has.
    void describe(Fields& wire) override;
    /// The bits of a big-endian number of `byteCount` bytes.
    static BitData* read(BufferReader* in, int byteCount);
    static void write(BufferWriter* out, const BitData* bits) { bits->writeTo(out); }

    static int getByteIndex(int bit) { return bit / kBitsPerByte; }
    static int getBitIndex(int bit) { return bit % kBitsPerByte; }

    /// Whether no bit is on.
    bool empty() const;
    int length() const { return static_cast<int>(bytes.size()) * kBitsPerByte; }
    int get(int bit) const;
    bool isOn(int bit) const { return get(bit) != 0; }
    bool isOff(int bit) const { return !isOn(bit); }
    /// `count` bits as a number whose lowest bit is the one at `start`.
    int get(int start, int count) const;
    /// Turns on the bits that are on in `value`, growing the set as needed. It never clears a bit.
    void set(int start, int count, int value);
    void ensureCapacity(int bit);

    int read(int count);
    void write(int count, int value);
    void reset() { cursor = 0; }

    /// One digit for each bit, lowest first.
    std::string toString() const;

    std::vector<int8_t> bytes;
    int cursor = 0;
    bool reversed = false; ///< The bytes travel last first.
};

} // namespace tolvy
