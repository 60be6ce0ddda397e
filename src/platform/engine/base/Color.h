/*
 * Holds a colour as four bytes, with the few operations that drawing and tinting need. Everything
 * here can be worked out at compile time, and each operation returns a new colour.
 */
#pragma once

#include <cstdint>

namespace tolvy {

/// Red, green, blue and alpha, 0 to 255 each; the alpha is not multiplied in.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(uint32_t rgb, uint8_t alpha = 255)
    {
        // The casts keep the lowest byte of each shift: 0xFF7F00 gives 255, 127 and 0.
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), alpha};
    }

    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    /// Tints one colour with another.
    constexpr Color operator*(Color other) const
    {
        // The products are worked out as ints, so they don't overflow a byte, and the division
        // rounds down: 166 * 127 / 255 is 82. White leaves the other colour as it is.
        return {static_cast<uint8_t>(r * other.r / 255), static_cast<uint8_t>(g * other.g / 255),
                static_cast<uint8_t>(b * other.b / 255), static_cast<uint8_t>(a * other.a / 255)};
    }

    // Only declared here, since the type is not complete until its closing brace.
    static const Color White, Black, Gray, Red, Green, Blue, Yellow, Orange, Magenta, Clear;
};

inline constexpr Color Color::White{255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Gray{166, 166, 166};
inline constexpr Color Color::Red{255, 0, 0};
inline constexpr Color Color::Green{0, 255, 0};
inline constexpr Color Color::Blue{0, 0, 255};
inline constexpr Color Color::Yellow{255, 255, 0};
inline constexpr Color Color::Orange{255, 127, 0};
inline constexpr Color Color::Magenta{255, 0, 255};
inline constexpr Color Color::Clear{0, 0, 0, 0};

} // namespace tolvy
