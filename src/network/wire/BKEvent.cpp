#include "network/wire/BKEvent.h"

namespace tolvy {

Retained<BKEvent> BKEvent::fromFrame(Bytes frame)
{
    const auto package = Retained<NetworkPackage>::adopt(new NetworkPackage(std::move(frame)));
    return Retained<BKEvent>::adopt(new BKEvent(package));
}

int8_t BKEvent::getType() const
{
    return static_cast<int8_t>(byteAt(wire::kCodeOffset));
}

int BKEvent::getIndex() const
{
    return byteAt(wire::kIndexOffset) << 8 | byteAt(wire::kIndexOffset + 1);
}

uint8_t BKEvent::byteAt(size_t offset) const
{
    return offset < source_->getSize() ? source_->getFrame()[offset] : 0;
}

} // namespace tolvy
