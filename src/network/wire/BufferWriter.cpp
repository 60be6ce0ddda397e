#include "network/wire/BufferWriter.h"

#include "network/wire/ApiVersion.h"

namespace tolvy {
namespace {

void appendBigEndian(Bytes& bytes, uint64_t value, size_t width)
{
    while (width-- > 0)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * width)));
}

} // namespace

bool BufferWriter::writeString(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    if (!hasRoomFor(sizeof(uint16_t) + text.size()))
        return false;
    appendBigEndian(payload_, text.size(), sizeof(uint16_t));
    payload_.insert(payload_.end(), text.begin(), text.end());
    return true;
}

Bytes BufferWriter::getDataPackage(int8_t code) const
{
    Bytes frame = startFrame(code, wire::kShortHeaderBytes);
    frame.insert(frame.end(), payload_.begin(), payload_.end());
    return frame;
}

Bytes BufferWriter::getDataPackage(int8_t code, int16_t index) const
{
    if (getTotalSize() > wire::kMaxFrameBytes)
        return {};
    Bytes frame = startFrame(code, wire::kIndexedHeaderBytes);
    appendBigEndian(frame, static_cast<uint16_t>(index), sizeof(index));
    frame.insert(frame.end(), payload_.begin(), payload_.end());
    return frame;
}

Bytes BufferWriter::getFrame(int8_t code, int16_t index) const
{
    return ApiVersion::hasEventIndex() ? getDataPackage(code, index) : getDataPackage(code);
}

bool BufferWriter::writeBigEndian(uint64_t value, size_t width)
{
    if (!hasRoomFor(width))
        return false;
    appendBigEndian(payload_, value, width);
    return true;
}

Bytes BufferWriter::startFrame(int8_t code, size_t headerBytes) const
{
    const size_t frameBytes = headerBytes + payload_.size();
    Bytes frame;
    frame.reserve(frameBytes);
    appendBigEndian(frame, frameBytes - wire::kLengthBytes, wire::kLengthBytes);
    frame.push_back(static_cast<uint8_t>(code));
    return frame;
}

} // namespace tolvy
