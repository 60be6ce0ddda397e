#pragma once

#include "ids/Event.h"

#include <cstdint>
#include <span>

namespace tolvy {

/// An event and the byte that stands for it in a frame.
struct EventCode {
    Event event;
    uint8_t code;
};

/// Every event, with the code agreed with the server.
std::span<const EventCode> eventCodes();

} // namespace tolvy
