#pragma once

#include "platform/engine/base/Color.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tolvy {

/// Pixels in memory, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    static Image filled(int width, int height, Color color);
    /// Nothing when the bytes are no picture, or one too large to be a texture.
    static std::optional<Image> decode(std::span<const uint8_t> bytes);

    Color pixel(int x, int y) const;
    bool savePng(const std::string& path) const;
};

} // namespace tolvy
