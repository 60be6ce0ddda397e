/*
 * Fills a record from its reader, or refuses an exhausted one, which `ServerRecord::create` turns
 * into null.
 */
#include "network/data/ServerData.h"

namespace tolvy {

bool ServerData::init(BufferReader* in)
{
    if (!in->isReadable())
        return false;
    setBufferData(in);
    readFrom(in);
    return true;
}

} // namespace tolvy
