#pragma once

#include "network/entities/ChannelEntities.h"
#include "network/entities/ShopEntities.h"
#include "network/entities/TextEntities.h"
#include "network/entities/VipLevels.h"

namespace tolvy {

/// The store of what the server configures: the newest entity of each type, kept in a file of its own, or a built-in
/// default until one arrives. Any push can replace an entity, so ask each time and copy the records worth keeping.
/// An instance other than the store only serves to read a push. Main thread only.
class ServerEntities : public Ref {
public:
    /// Loads the files on first use; from then on the server's texts override the shipped ones.
    static ServerEntities* getInstance();
    /// The handler of the server's entity push.
    static void whenPushed(BufferReader* in);

    /// Null only for the server's texts, which have no default.
    ServerEntity* get(EntityType type);
    const ShopGoldPacks* goldPacks() { return as<ShopGoldPacks>(EntityType::GoldPacks); }
    ShopIAPPacks* iapPacks() { return as<ShopIAPPacks>(EntityType::IAPPacks); }
    const VipLevels* vipLevels() { return as<VipLevels>(EntityType::VipLevels); }
    const ChatMessages* chatPhrases() { return as<ChatMessages>(EntityType::ChatPhrases); }
    const ChatMessages* tips() { return as<ChatMessages>(EntityType::Tips); }
    const TableBetOptions* betOptions() { return as<TableBetOptions>(EntityType::BetOptions); }
    const RequireMoneyChannels* moneyChannels() { return as<RequireMoneyChannels>(EntityType::Channels); }

    /// One version for each type, 0 where none is held.
    std::vector<int8_t> getVersions() const;
    /// The position of the held entity of that type, or -1.
    int getIndex(EntityType type) const;

    /// The form of a push: a count, then each entity after its type.
    void read(BufferReader* in);
    void write(BufferWriter* out) const;
    void mergeAndSave(const ServerEntities* pushed);

    /// Deletes the files of the held entities and forgets them.
    void reset();
    void clear() { entities_.clear(); }

    static std::vector<EntityType> getTypes();
    /// Both give null for an unknown type.
    static ServerEntity* create(EntityType type);
    static ServerEntity* getDefault(EntityType type);
    static Messages* getDefaultTexts() { return Messages::create(); }
    static std::string getFilename(EntityType type);
    static std::string getFilePath(EntityType type);

private:
    template <class Kind>
    Kind* as(EntityType type)
    {
        return static_cast<Kind*>(get(type));
    }

    void load();
    void merge(ServerEntity* pushed);
    void publishTexts() const;

    std::vector<Retained<ServerEntity>> entities_;
};

} // namespace tolvy
