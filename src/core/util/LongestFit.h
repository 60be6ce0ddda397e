#pragma once

namespace tolvy {

/// The largest count from 1 to `most` that fits, or 0. It halves the range, because each try lays a text out and the
/// text may come from anyone.
template <class Fits>
int longestFit(int most, Fits fits)
{
    int fitting = 0;
    while (fitting < most) {
        const int middle = fitting + (most - fitting + 1) / 2;
        if (fits(middle))
            fitting = middle;
        else
            most = middle - 1;
    }
    return fitting;
}

} // namespace tolvy
