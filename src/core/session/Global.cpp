/*
 * Keeps the login record, the location and the device's identity in one shared object. Login and
 * logout replace or clear the record, and the other methods answer from it.
 */
#include "core/session/Global.h"

#include "core/session/SessionData.h"
#include "core/settings/AppSettings.h"
#include "host/SharedDataManager.h"
#include "ids/Token.h"
#include "network/entities/ServerEntities.h"

namespace tolvy {

DeviceInfo DeviceInfo::fromHost()
{
    // Read once, when Global is constructed, so a later change of the setting does not reach the
    // stored clientInfo.
    const std::string lastSettingTime = AppSettings::getInstance()->getString(AppSettings::kLastSettingTime);
    return {
        .appId = SharedDataManager::getAppId(),
        .clientInfo = SharedDataManager::buildClientInfo() + ";" + lastSettingTime,
        .macAddress = SharedDataManager::getMacAddress(),
        .referrer = SharedDataManager::getReferrer(),
        .clientId = SharedDataManager::getClientId(),
        .platform = R::text(Token::ClientPlatform),
        .version = R::text(Token::ClientVersion),
    };
}

int DeviceInfo::getContentProviderId()
{
    return SharedDataManager::getContentProviderId();
}

Global* Global::getInstance()
{
    static auto* instance = new Global;
    return instance;
}

void Global::login(LoginData* data)
{
    playerInfo_.setData(data);
    // Follows setData so that the new player's record is in place by then.
    SessionData::getInstance()->acceptInvitation();
}

void Global::logout()
{
    // The invitation byte is left as it is; only record and location are cleared.
    playerInfo_.setData(nullptr);
    resetLocation();
}

bool Global::isMe(int userId) const
{
    return playerInfo_.isLoggedIn() && playerInfo_.getId() == userId;
}

bool Global::isMe(const std::string& name) const
{
    // An empty name matches nobody, even if the player's own name is empty too.
    return !name.empty() && playerInfo_.getName() == name;
}

const VipLevel* Global::getVipInfo() const
{
    return &ServerEntities::getInstance()->vipLevels()->forLevel(playerInfo_.getVipLevel());
}

} // namespace tolvy
