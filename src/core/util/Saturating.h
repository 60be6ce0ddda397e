#pragma once

#include <limits>

namespace tolvy {

/// The sum, or the nearest number that the type can hold.
template <class Number>
Number saturatingAdd(Number amount, Number delta)
{
    Number total;
    if (!__builtin_add_overflow(amount, delta, &total))
        return total;
    return delta < 0 ? std::numeric_limits<Number>::min() : std::numeric_limits<Number>::max();
}

} // namespace tolvy
