#include "network/entities/ServerEntities.h"

#include "core/storage/PathUtil.h"
#include "core/text/R.h"
#include "core/util/Log.h"
#include "ids/FileName.h"
#include "network/entities/EntityLists.h"

namespace tolvy {
namespace {

constexpr int kTypeCount = static_cast<int>(EntityType::Channels) + 1;

int numberOf(EntityType type)
{
    return static_cast<int>(type);
}

} // namespace

ServerEntities* ServerEntities::getInstance()
{
    static ServerEntities* const instance = [] {
        auto* store = new ServerEntities;
        store->load();
        return store;
    }();
    return instance;
}

void ServerEntities::whenPushed(BufferReader* in)
{
    ServerEntities pushed;
    pushed.read(in);
    getInstance()->mergeAndSave(&pushed);
}

void ServerEntities::load()
{
    for (const EntityType type : getTypes()) {
        if (const std::string path = getFilePath(type); PathUtil::existsFile(path))
            entities_.emplace_back(create(type))->read(path);
    }
    publishTexts();
}

ServerEntity* ServerEntities::get(EntityType type)
{
    if (const int index = getIndex(type); index >= 0)
        return entities_[index];
    ServerEntity* builtIn = getDefault(type);
    if (builtIn)
        entities_.emplace_back(builtIn);
    return builtIn;
}

int ServerEntities::getIndex(EntityType type) const
{
    const auto found = std::ranges::find_if(entities_, [type](const auto& entity) { return entity->type == type; });
    return found == entities_.end() ? -1 : static_cast<int>(found - entities_.begin());
}

std::vector<int8_t> ServerEntities::getVersions() const
{
    std::vector<int8_t> versions(kTypeCount);
    for (const auto& entity : entities_)
        versions[numberOf(entity->type)] = entity->version;
    return versions;
}

void ServerEntities::read(BufferReader* in)
{
    clear();
    // The count is skipped: the end of the payload says where a push ends.
    in->readByte();
    while (in->isReadable()) {
        ServerEntity* entity = create(EntityType{in->readByte()});
        if (!entity)
            break;
        entities_.emplace_back(entity)->read(in);
    }
}

void ServerEntities::write(BufferWriter* out) const
{
    entityList::write(out, entities_, [](BufferWriter* list, const ServerEntity* entity) {
        list->writeByte(static_cast<int8_t>(entity->type));
        entity->write(list);
    });
}

void ServerEntities::mergeAndSave(const ServerEntities* pushed)
{
    for (ServerEntity* entity : pushed->entities_) {
        // The market's products are fixed when the app is published, so the server cannot change them.
        if (entity->type == EntityType::IAPPacks)
            continue;
        merge(entity);
        if (!entity->write(getFilePath(entity->type)))
            warn("ServerEntities::mergeAndSave cannot save %d", numberOf(entity->type));
    }
    publishTexts();
}

void ServerEntities::merge(ServerEntity* pushed)
{
    const int index = getIndex(pushed->type);
    if (index < 0) {
        debug("ServerEntities::mergeAndSave update %d-%d", numberOf(pushed->type), int{pushed->version});
        entities_.emplace_back(pushed);
    } else if (Retained<ServerEntity>& held = entities_[index]; held->version != pushed->version) {
        debug("ServerEntities::mergeAndSave update %d-%d/%d", numberOf(pushed->type), int{pushed->version},
              int{held->version});
        held = pushed;
    }
}

void ServerEntities::reset()
{
    for (const auto& entity : entities_)
        PathUtil::deleteFile(getFilePath(entity->type));
    clear();
    publishTexts();
}

void ServerEntities::publishTexts() const
{
    const int index = getIndex(EntityType::Messages);
    R::setServerTexts((index < 0 ? getDefaultTexts() : static_cast<Messages*>(entities_[index].get()))->texts);
}

std::vector<EntityType> ServerEntities::getTypes()
{
    std::vector<EntityType> types;
    for (int8_t number = 0; number < kTypeCount; ++number)
        types.push_back(EntityType{number});
    return types;
}

ServerEntity* ServerEntities::create(EntityType type)
{
    switch (type) {
    case EntityType::Messages: return Messages::create();
    case EntityType::GoldPacks: return ShopGoldPacks::create();
    case EntityType::IAPPacks: return ShopIAPPacks::create();
    case EntityType::VipLevels: return VipLevels::create();
    case EntityType::ChatPhrases:
    case EntityType::Tips: return ChatMessages::create(type);
    case EntityType::BetOptions: return TableBetOptions::create();
    case EntityType::Channels: return RequireMoneyChannels::create();
    }
    return nullptr;
}

ServerEntity* ServerEntities::getDefault(EntityType type)
{
    switch (type) {
    case EntityType::Messages: return nullptr;
    case EntityType::GoldPacks: return ShopGoldPacks::createDefault();
    case EntityType::IAPPacks: return ShopIAPPacks::createDefault();
    case EntityType::VipLevels: return VipLevels::createDefault();
    case EntityType::ChatPhrases:
    case EntityType::Tips: return ChatMessages::createDefault(type);
    case EntityType::BetOptions: return TableBetOptions::createDefault();
    case EntityType::Channels: return RequireMoneyChannels::createDefault();
    }
    return nullptr;
}

std::string ServerEntities::getFilename(EntityType type)
{
    if (numberOf(type) < 0 || numberOf(type) >= kTypeCount)
        return {};
    // The shipped name: the server's texts must not choose which file is written, and are not loaded yet at start-up.
    return R::text(idAfter(FileName::EntityTexts, numberOf(type)), true);
}

std::string ServerEntities::getFilePath(EntityType type)
{
    return PathUtil::getDataFile(getFilename(type));
}

} // namespace tolvy
