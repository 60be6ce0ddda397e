#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolvy {

using Bytes = std::vector<uint8_t>;

/// A frame is a big-endian length of what follows, an event code, an optional event index and the payload.
namespace wire {

constexpr size_t kLengthBytes = 2;
constexpr size_t kCodeOffset = kLengthBytes;
constexpr size_t kIndexOffset = kCodeOffset + 1;
/// Where the payload starts in protocol version 0, and in stored files.
constexpr size_t kShortHeaderBytes = 3;
/// Where the payload starts from protocol version 1 on.
constexpr size_t kIndexedHeaderBytes = 5;

constexpr size_t kMaxFrameBytes = kLengthBytes + UINT16_MAX;
constexpr size_t kMaxPayloadBytes = kMaxFrameBytes - kShortHeaderBytes;

/// The event index of every request.
constexpr int16_t kNoEventIndex = -1;

} // namespace wire
} // namespace tolvy
