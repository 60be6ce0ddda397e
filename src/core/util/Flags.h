#pragma once

#include <vector>

namespace tolvy {

/// Tests on bit masks, given as ints or as enums.
class Flags {
public:
    template <class Bits, class Mask>
    static constexpr bool isOn(Bits flags, Mask mask)
    {
        return (static_cast<int>(flags) & static_cast<int>(mask)) != 0;
    }

    /// The first of the three masks that shares a bit with the flags, else 0.
    template <class Bits, class Mask>
    static constexpr Mask firstOn(Bits flags, Mask a, Mask b, Mask c)
    {
        return isOn(flags, a) ? a : isOn(flags, b) ? b : isOn(flags, c) ? c : Mask{};
    }

    /// The values of the set bits, lowest first.
    static std::vector<int> getFlags(int flags)
    {
        std::vector<int> bits;
        for (; flags > 0; flags &= flags - 1)
            bits.push_back(flags & -flags);
        return bits;
    }
};

} // namespace tolvy
