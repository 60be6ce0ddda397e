#pragma once

#include "network/data/AvatarData.h"

/// What the stub's sample records are put together from.
namespace tolvy::samples {

inline std::string name(int index)
{
    constexpr const char* kNames[] = {"Minh Anh",  "Quốc Bảo", "Thu Cúc",  "Tiến Dũng", "Hà Giang", "Ngọc Hân",
                                      "Gia Khang", "Mỹ Linh",  "Hoài Nam", "Kim Oanh",  "Hữu Phúc", "Như Quỳnh"};
    return kNames[index % std::size(kNames)];
}

inline AvatarData* avatar(int index)
{
    return make<AvatarData>(static_cast<int8_t>(index));
}

/// The records that `makeEntry` gives for the numbers 0 to `count` - 1.
template <class Make>
auto listOf(int count, Make makeEntry)
{
    RecordList<std::remove_pointer_t<decltype(makeEntry(0))>> entries;
    for (int index = 0; index < count; ++index)
        entries.emplace_back(makeEntry(index));
    return entries;
}

} // namespace tolvy::samples
