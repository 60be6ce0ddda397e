#pragma once

#include "network/wire/NetworkPackage.h"

namespace tolvy {

/// One message, sent or received; what the event queue and the output queue carry.
class BKEvent : public Ref {
public:
    explicit BKEvent(NetworkPackage* source) : source_(source) {}

    /// An event that owns `frame`. No pool is involved, so any thread may make one.
    static Retained<BKEvent> fromFrame(Bytes frame);

    /// The event code; 0 when the frame is too short to have one.
    int8_t getType() const;
    /// Meaningful only in a frame of the indexed form.
    int getIndex() const;
    NetworkPackage* getSource() const { return source_; }

private:
    uint8_t byteAt(size_t offset) const;

    Retained<NetworkPackage> source_;
};

} // namespace tolvy
