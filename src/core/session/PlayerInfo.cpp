/*
 * Serves the account record in `data_` to the rest of the program and treats a null record as
 * nobody signed in, so the getters and setters test it first. Gold, coins and VIP level are set
 * through one template, which stores before it raises the event, so a listener that reads back
 * gets the new value. Name and avatar take another path: they are stored and, if asked, announced
 * even when nothing changed.
 */
#include "core/session/PlayerInfo.h"

#include "core/session/GlobalEvents.h"
#include "core/text/R.h"
#include "ids/Token.h"
#include "network/data/account/LoginData.h"

#include <limits>

namespace tolvy {
namespace {

// `Value` is deduced from both the amount and the event's parameter, so those two types must match
// exactly; the field's type may differ, hence the cast.
template <class Field, class Value>
void change(LoginData* data, Field LoginData::*field, Value value, void (*raise)(Value))
{
    // With 500 gold, setting 500 again ends here and raises nothing.
    if (!data || data->*field == value)
        return;
    data->*field = static_cast<Field>(value);
    raise(value);
}

} // namespace

void PlayerInfo::setData(LoginData* data)
{
    data_ = data;
}

bool PlayerInfo::isFacebookAccount() const
{
    // Without a record this test and the device test are both false, so `isNormalAccount` is then
    // true.
    return data_ && data_->loginName.starts_with(R::text(Token::FacebookAccountPrefix));
}

bool PlayerInfo::isDeviceAccount() const
{
    return data_ && data_->loginName.starts_with(R::text(Token::DeviceAccountPrefix));
}

int PlayerInfo::getId() const
{
    return data_ ? data_->playerId : 0;
}

std::string PlayerInfo::getName() const
{
    return data_ ? data_->playerName : "";
}

std::string PlayerInfo::getLoginName() const
{
    return data_ ? data_->loginName : "";
}

int64_t PlayerInfo::getGold() const
{
    return data_ ? data_->golds : 0;
}

int PlayerInfo::getCoin() const
{
    return data_ ? data_->coins : 0;
}

int PlayerInfo::getChargedCoin() const
{
    return data_ ? data_->chargedCoin : 0;
}

int PlayerInfo::getVipLevel() const
{
    return data_ ? data_->vipLevel : 0;
}

AvatarData* PlayerInfo::getAvatar() const
{
    return data_ ? data_->avatar.get() : nullptr;
}

void PlayerInfo::setGold(int64_t gold)
{
    change(data_, &LoginData::golds, gold, GlobalEvents::raiseGoldChanged);
}

void PlayerInfo::setCoin(int coin)
{
    change(data_, &LoginData::coins, coin, GlobalEvents::raiseCoinChanged);
}

void PlayerInfo::setChargedCoin(int chargedCoin)
{
    change(data_, &LoginData::chargedCoin, chargedCoin, GlobalEvents::raiseChargedCoinChanged);
}

void PlayerInfo::setVipLevel(int level)
{
    change(data_, &LoginData::vipLevel, level, GlobalEvents::raiseVipLevelChanged);
}

void PlayerInfo::changeName(const std::string& name, bool notify)
{
    if (!data_ || name.empty())
        return;
    data_->playerName = name;
    if (notify)
        GlobalEvents::raiseNameChanged(name);
}

void PlayerInfo::changeAvatar(AvatarData* avatar, bool notify)
{
    if (!data_)
        return;
    data_->setAvatar(avatar);
    if (notify)
        GlobalEvents::raiseAvatarChanged(avatar);
}

} // namespace tolvy
