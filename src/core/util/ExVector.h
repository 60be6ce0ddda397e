#pragma once

#include <algorithm>
#include <vector>

namespace tolvy {

/// Finding and removing in vectors, with positions as ints.
class ExVector {
public:
    /// -1 when absent.
    template <class T, class Value>
    static int findIndex(const std::vector<T>& items, const Value& value)
    {
        const auto found = std::find(items.begin(), items.end(), value);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }

    template <class T, class Value>
    static bool contains(const std::vector<T>& items, const Value& value)
    {
        return findIndex(items, value) >= 0;
    }

    /// Erases the first equal element and returns it; null or 0 when there is none.
    template <class T, class Value>
    static T remove(std::vector<T>& items, const Value& value)
    {
        const int index = findIndex(items, value);
        if (index < 0)
            return T{};
        T removed = std::move(items[index]);
        removeAt(items, index);
        return removed;
    }

    template <class T>
    static void removeAt(std::vector<T>& items, int index)
    {
        if (index >= 0 && index < static_cast<int>(items.size()))
            items.erase(items.begin() + index);
    }
};

} // namespace tolvy
