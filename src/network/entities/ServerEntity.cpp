#include "network/entities/ServerEntity.h"

#include "core/storage/PathUtil.h"
#include "network/wire/BufferReader.h"
#include "network/wire/BufferWriter.h"

namespace tolvy {

void ServerEntity::read(BufferReader* in)
{
    version = in->readByte();
    readBody(in);
}

void ServerEntity::write(BufferWriter* out) const
{
    out->writeByte(version);
    writeBody(out);
}

void ServerEntity::read(const std::string& path)
{
    if (const auto file = PathUtil::readBuffer(path))
        read(file.get());
}

bool ServerEntity::write(const std::string& path) const
{
    BufferWriter payload;
    write(&payload);
    return PathUtil::write(path, &payload);
}

} // namespace tolvy
