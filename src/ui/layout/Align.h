#pragma once

#include "platform/engine/base/Geometry.h"

namespace tolvy {

/// Names a point of a box: a horizontal part, a vertical part, or one of each. A missing horizontal part reads as left;
/// a missing vertical part as middle after `Center`, and as top otherwise.
enum class Align {
    None = 0,
    Left = 1,
    Center = 2,
    Right = 4,
    Top = 8,
    Middle = 16,
    Bottom = 32,

    TopLeft = Top | Left,
    TopCenter = Top | Center,
    TopRight = Top | Right,
    MiddleLeft = Middle | Left,
    MiddleCenter = Middle | Center,
    MiddleRight = Middle | Right,
    BottomLeft = Bottom | Left,
    BottomCenter = Bottom | Center,
    BottomRight = Bottom | Right,
};

constexpr Align operator|(Align a, Align b)
{
    return static_cast<Align>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool hasPart(Align code, Align part)
{
    return (static_cast<int>(code) & static_cast<int>(part)) != 0;
}

/// The first horizontal part that is set, or `None`.
constexpr Align horizontalPart(Align code)
{
    using enum Align;
    return hasPart(code, Left) ? Left : hasPart(code, Center) ? Center : hasPart(code, Right) ? Right : None;
}

constexpr Align verticalPart(Align code)
{
    using enum Align;
    return hasPart(code, Top) ? Top : hasPart(code, Middle) ? Middle : hasPart(code, Bottom) ? Bottom : None;
}

/// The point in a box of that size, from its top-left corner, with a missing part read as left or top.
constexpr Vec2 plainPointOf(Align code, Size size)
{
    const Align horizontal = horizontalPart(code);
    const Align vertical = verticalPart(code);
    return {horizontal == Align::Center  ? size.width / 2
            : horizontal == Align::Right ? size.width
                                         : 0,
            vertical == Align::Middle   ? size.height / 2
            : vertical == Align::Bottom ? size.height
                                        : 0};
}

/// The point in a box of that size, from its top-left corner.
constexpr Vec2 pointOf(Align code, Size size)
{
    const bool isCenterAlone = horizontalPart(code) == Align::Center && verticalPart(code) == Align::None;
    return plainPointOf(isCenterAlone ? Align::MiddleCenter : code, size);
}

} // namespace tolvy
