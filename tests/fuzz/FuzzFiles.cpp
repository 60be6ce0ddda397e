// Any content in the files that the client keeps: entities, settings, and the blobs and pictures of the asset
// database.

#include "core/settings/AppSettings.h"
#include "core/storage/ExUserDefault.h"
#include "core/storage/JsonStore.h"
#include "core/storage/PathUtil.h"
#include "core/storage/ResourceManager.h"
#include "network/entities/ServerEntities.h"
#include "network/wire/BufferWriter.h"
#include "platform/engine/graphics/Image.h"

#include <fstream>

using namespace tolvy;

namespace {

constexpr const char* kFile = "fuzzed";

// The stream is a temporary that closes at the end of its statement, so the content is in the file
// before the path is handed out.
std::string store(const std::string& content)
{
    const std::string path = PathUtil::getDataFile(kFile);
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

// Asks for each value as every type, whatever it really holds. The results are dropped, since only
// a crash counts.
void readAsEveryType(const ValueStore& values)
{
    for (const auto& [key, value] : values.getEntries()) {
        values.getInt(key);
        values.getLong(key);
        values.getFloat(key);
        values.getBool(key);
        values.getStringArray(key);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    AppSettings::getInstance()->set(Setting::RefCounting, true);
    AppSettings::getInstance()->set(Setting::RefPool, false);

    const std::string content(data + 1, data + size);
    // The first byte picks the reader and the rest is the content: 20 % 11 is 9, which means JSON
    // unless an entity exists for that number.
    const int8_t kind = static_cast<int8_t>(data[0] % 11);
    if (ServerEntity* entity = ServerEntities::create(EntityType{kind})) {
        BufferWriter out;
        entity->read(store(content));
        // Writing the entity makes use of whatever the file left in its fields.
        entity->write(&out);
    } else if (kind == 8) {
        // The path is not needed, as ExUserDefault is given the same file name.
        store(content);
        ExUserDefault file(kFile, "settings");
        file.init();
        readAsEveryType(*file.getStore());
    } else if (kind == 9) {
        const JsonStore json(content);
        const ValueStore* values = json.getValues();
        readAsEveryType(*values);
        for (const auto& [key, value] : values->getEntries())
            json.getInt(key), json.getByte(key), json.getFloat(key);
    } else {
        // A blob of the database, or a picture as it is stored.
        const std::span<const uint8_t> bytes(data + 1, size - 1);
        // The same bytes go to each reader, so none depends on another's accepting them.
        ResourceManager::gm(bytes);
        Image::measurePng(bytes);
        Image::decode(bytes);
    }
    // Releases what this input left in the pool, so that memory does not grow from one input to
    // the next.
    AutoreleasePool::drain();
    return 0;
}
