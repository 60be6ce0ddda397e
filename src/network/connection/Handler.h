#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace tolvy {

class BufferReader;

/// Takes the payload of one received message. The reader is valid only during the call.
using Handler = std::function<void(BufferReader*)>;
/// Handlers by event code.
using HandlerMap = std::map<int8_t, Handler>;

/// In place of a request's time-out in seconds: the one from the settings, or none at all.
constexpr float kDefaultTimeout = 0;
constexpr float kNoTimeout = -1;

} // namespace tolvy
