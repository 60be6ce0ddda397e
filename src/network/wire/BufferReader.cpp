#include "network/wire/BufferReader.h"

#include "core/util/Log.h"
#include "network/wire/ApiVersion.h"
#include "network/wire/BKEvent.h"

#include <algorithm>

namespace tolvy {

BufferReader::BufferReader(std::span<const uint8_t> frame, size_t start)
{
    if (frame.size() > wire::kCodeOffset)
        eventType_ = static_cast<int8_t>(frame[wire::kCodeOffset]);
    if (start <= frame.size())
        payload_.assign(frame.data() + start, frame.data() + frame.size());
    else
        debug("BufferReader::BufferReader invalid %d/%d", start, frame.size());
}

BufferReader::BufferReader(const BKEvent& event)
    : BufferReader(event.getSource()->getFrame(), ApiVersion::headerBytes())
{}

std::string BufferReader::readString(std::string_view fallback)
{
    if (!isReadable())
        return std::string(fallback);
    if (remaining() < sizeof(uint16_t))
        return {};
    const auto text = take(readNumber<uint16_t>());
    return {text.begin(), std::ranges::find(text, 0)};
}

void BufferReader::loop(int count, const std::function<void()>& body)
{
    for (int done = 0; body && done < count && isReadable(); ++done)
        body();
}

std::span<const uint8_t> BufferReader::take(size_t count)
{
    const auto bytes = std::span(payload_).subspan(position_, std::min(count, remaining()));
    position_ += bytes.size();
    return bytes;
}

uint64_t BufferReader::readBigEndian(size_t width)
{
    uint64_t value = 0;
    for (const uint8_t byte : take(width))
        value = value << 8 | byte;
    return value;
}

} // namespace tolvy
