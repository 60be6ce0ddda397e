/*
 * Packs numbers into bytes, lowest bit first, at a given position or at a cursor that moves on
 * with each read and write. Reading beyond the bytes gives zeros, while writing beyond them adds
 * bytes.
 */
#include "network/data/BitData.h"

#include "core/text/R.h"
#include "ids/Token.h"
#include "network/data/Fields.h"

namespace tolvy {

namespace {

constexpr int kBitsPerValue = 32;

} // namespace

BitData::BitData(int byteCount, bool reversed) : bytes(std::max(byteCount, 0)), reversed(reversed) {}

void BitData::describe(Fields& wire)
{
    // When reversed, the first byte on the wire lands in the last place: 1 then 0 is stored as 0,
    // 1, which turns on bit 8, the number 256.
    for (size_t index = 0; index < bytes.size(); ++index)
        wire(bytes[reversed ? bytes.size() - 1 - index : index]);
}

BitData* BitData::read(BufferReader* in, int byteCount)
{
    BitData* bits = create(byteCount, true);
    bits->readFrom(in);
    return bits;
}

bool BitData::empty() const
{
    return std::ranges::all_of(bytes, [](int8_t byte) { return byte == 0; });
}

int BitData::get(int bit) const
{
    // A negative byte is widened with ones, which the mask drops: -128 >> 7 is -1, and -1 & 1 is
    // 1.
    return bit >= 0 && bit < length() ? bytes[getByteIndex(bit)] >> getBitIndex(bit) & 1 : 0;
}

int BitData::get(int start, int count) const
{
    int value = 0;
    for (int offset = 0; offset < std::min(count, kBitsPerValue); ++offset)
        value |= get(start + offset) << offset;
    return value;
}

void BitData::set(int start, int count, int value)
{
    ensureCapacity(start + count - 1);
    // Bits that would fall before bit 0 are skipped: with start -2, count 4 and value 12, offsets
    // 2 and 3 turn on bits 0 and 1.
    for (int offset = std::max(0, -start); offset < std::min(count, kBitsPerValue); ++offset) {
        int8_t& byte = bytes[getByteIndex(start + offset)];
        byte = static_cast<int8_t>(byte | (value >> offset & 1) << getBitIndex(start + offset));
    }
}

void BitData::ensureCapacity(int bit)
{
    // In a set of one byte the length is 8, so bit 8 needs 8 / 8 + 1 = 2 bytes.
    if (bit >= length())
        bytes.resize(getByteIndex(bit) + 1);
}

int BitData::read(int count)
{
    // The cursor moves by the full count even when the bits run past the end.
    return get(std::exchange(cursor, cursor + count), count);
}

void BitData::write(int count, int value)
{
    set(std::exchange(cursor, cursor + count), count, value);
}

std::string BitData::toString() const
{
    std::string digits;
    for (int bit = 0; bit < length(); ++bit)
        digits += R::text(isOn(bit) ? Token::One : Token::Zero);
    return digits;
}

} // namespace tolvy
