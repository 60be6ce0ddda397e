#pragma once

#include "platform/engine/base/Color.h"
#include "platform/engine/base/Geometry.h"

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
    /// The size of a PNG whose chunks are all there, without decoding it; nothing for any other bytes. Such a picture
    /// can be decoded later, elsewhere, with little risk that it fails.
    static std::optional<Size> measurePng(std::span<const uint8_t> bytes);

    Color pixel(int x, int y) const;
    bool savePng(const std::string& path) const;
};

} // namespace tolvy
