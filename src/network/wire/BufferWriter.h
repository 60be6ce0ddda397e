#pragma once

#include "network/wire/WireLimits.h"
#include "platform/engine/base/Ref.h"

#include <string_view>

namespace tolvy {

/// Builds one payload and frames it. A write that would not fit in a frame writes nothing and returns false.
class BufferWriter : public Ref {
public:
    bool writeByte(int8_t value) { return writeNumber(value); }
    bool writeShort(int16_t value) { return writeNumber(value); }
    bool writeInt(int32_t value) { return writeNumber(value); }
    bool writeLong(int64_t value) { return writeNumber(value); }
    bool writeBool(bool value) { return writeByte(value ? 1 : 0); }
    /// A 16-bit byte count and then the text, up to its first zero byte.
    bool writeString(std::string_view text);
    bool writeString(const char* text) { return text && writeString(std::string_view(text)); }

    /// An integer as wide as `Number`.
    template <class Number>
    bool writeNumber(Number value)
    {
        return writeBigEndian(static_cast<uint64_t>(value), sizeof(Number));
    }

    const Bytes& getPayload() const { return payload_; }
    /// The size of the indexed frame.
    size_t getTotalSize() const { return wire::kIndexedHeaderBytes + payload_.size(); }

    /// The frame in the short form.
    Bytes getDataPackage(int8_t code) const;
    /// The frame in the indexed form; empty when the payload leaves no room for the index.
    Bytes getDataPackage(int8_t code, int16_t index) const;
    /// The frame in the form of the current protocol version; empty when the payload is too long for it.
    Bytes getFrame(int8_t code, int16_t index = wire::kNoEventIndex) const;

private:
    bool hasRoomFor(size_t count) const { return payload_.size() + count <= wire::kMaxPayloadBytes; }
    bool writeBigEndian(uint64_t value, size_t width);
    Bytes startFrame(int8_t code, size_t headerBytes) const;

    Bytes payload_;
};

} // namespace tolvy
