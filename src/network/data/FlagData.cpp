/*
 * Carries a run of flag bytes that ends at the first one whose top bit is clear, which int8_t
 * shows as a non-negative value. The flag accessors check the byte index first, so a missing byte
 * reads as off and a change to it does nothing.
 */
#include "network/data/FlagData.h"

#include "network/data/Fields.h"

namespace tolvy {

void FlagData::describe(Fields& wire)
{
    if (wire.isReading()) {
        // Bytes 0x81 0x02 stop after the second: 0x81 is negative as int8_t, 0x02 is not. A record
        // that is already complete reads nothing.
        while (!isComplete() && wire.hasTail())
            wire(bytes.emplace_back());
        return;
    }
    for (int8_t& byte : bytes)
        wire(byte);
    // Without a closing byte, the reader would take the next field for flags.
    if (int8_t closing = 0; !isComplete())
        wire(closing);
}

bool FlagData::isOn(int byte, int bit) const
{
    return holds(byte, bit) && (bytes[byte] >> bit & 1) != 0;
}

// Flag 9 arrives as byte 1, bit 2, and so ORs in 4.
void FlagData::setOn(int byte, int bit)
{
    if (holds(byte, bit))
        bytes[byte] = static_cast<int8_t>(bytes[byte] | 1 << bit);
}

void FlagData::setOff(int byte, int bit)
{
    if (holds(byte, bit))
        bytes[byte] = static_cast<int8_t>(bytes[byte] & ~(1 << bit));
}

bool FlagData::holds(int byte, int bit) const
{
    return byte >= 0 && byte < std::ssize(bytes) && bit >= 0 && bit <= kFlagsPerByte;
}

} // namespace tolvy
