#pragma once

#include "network/wire/BufferReader.h"
#include "network/wire/BufferWriter.h"

#include <algorithm>

/// A list in an entity's body is an unsigned count byte followed by the items.
namespace tolvy::entityList {

template <class Item, class Read>
void read(BufferReader* in, std::vector<Item>& items, Read readItem)
{
    items.clear();
    in->loop(in->readNumber<uint8_t>(), [&] { items.push_back(readItem(in)); });
}

template <class Item, class Write>
void write(BufferWriter* out, const std::vector<Item>& items, Write writeItem)
{
    const size_t count = std::min<size_t>(items.size(), UINT8_MAX);
    out->writeNumber(static_cast<uint8_t>(count));
    for (const Item& item : std::span(items).first(count))
        writeItem(out, item);
}

} // namespace tolvy::entityList
