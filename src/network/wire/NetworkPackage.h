#pragma once

#include "network/wire/WireLimits.h"
#include "platform/engine/base/Ref.h"

namespace tolvy {

/// The bytes of one whole frame, header included. They never change.
class NetworkPackage : public Ref {
public:
    explicit NetworkPackage(Bytes frame) : frame_(std::move(frame)) {}

    const Bytes& getFrame() const { return frame_; }
    const uint8_t* getBytes() const { return frame_.data(); }
    size_t getSize() const { return frame_.size(); }

private:
    const Bytes frame_;
};

} // namespace tolvy
