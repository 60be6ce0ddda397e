#pragma once

#include "network/wire/WireLimits.h"
#include "platform/engine/base/Ref.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace tolvy {

class BKEvent;

/// A cursor over its own copy of one payload. No read fails: at the end of the payload each gives its fallback, and a
/// number that is cut short is made of the bytes that are there.
class BufferReader : public Ref {
public:
    /// Reads `frame` from offset `start` on.
    BufferReader(std::span<const uint8_t> frame, size_t start);
    BufferReader(const uint8_t* frame, size_t size, size_t start) : BufferReader({frame, size}, start) {}
    /// Reads the payload of a message in the current protocol version's frame form.
    explicit BufferReader(const BKEvent& event);

    /// The code of the frame that the payload came in.
    int8_t getEventType() const { return eventType_; }
    bool isReadable() const { return remaining() > 0; }
    size_t remaining() const { return payload_.size() - position_; }

    int8_t readByte(int8_t fallback = 0) { return readNumber(fallback); }
    int16_t readShort(int16_t fallback = 0) { return readNumber(fallback); }
    int32_t readInt(int32_t fallback = 0) { return readNumber(fallback); }
    int64_t readLong(int64_t fallback = 0) { return readNumber(fallback); }
    /// Only a byte of 1 is true.
    bool readBool(bool fallback = false) { return readByte(fallback ? 1 : 0) == 1; }
    /// A 16-bit byte count and then the bytes. The text ends at the first zero byte among them.
    std::string readString(std::string_view fallback = {});

    /// An integer as wide as `Number`.
    template <class Number>
    Number readNumber(Number fallback = {})
    {
        return isReadable() ? static_cast<Number>(readBigEndian(sizeof(Number))) : fallback;
    }

    /// Calls `body` up to `count` times, stopping when the payload is used up.
    void loop(int count, const std::function<void()>& body);

private:
    /// The next `count` bytes, or as many as are left. Every read goes through here.
    std::span<const uint8_t> take(size_t count);
    uint64_t readBigEndian(size_t width);

    int8_t eventType_ = 0;
    Bytes payload_;
    size_t position_ = 0;
};

} // namespace tolvy
