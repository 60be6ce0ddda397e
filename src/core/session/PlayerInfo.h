#pragma once

#include "platform/engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace tolvy {

struct AvatarData;
struct LoginData;

/// The signed-in player. With `notify`, a change is announced through `GlobalEvents`. While nobody is signed in, the
/// getters give zero or nothing and the setters do nothing, since a reply can outlast the session.
class PlayerInfo : public Ref {
public:
    /// Null while nobody is signed in.
    LoginData* getData() const { return data_; }
    void setData(LoginData* data);
    bool isLoggedIn() const { return data_.get() != nullptr; }

    bool isFacebookAccount() const;
    bool isDeviceAccount() const;
    bool isNormalAccount() const { return !isFacebookAccount() && !isDeviceAccount(); }

    int getId() const;
    std::string getName() const;
    std::string getLoginName() const;
    int64_t getGold() const;
    int getCoin() const;
    int getChargedCoin() const;
    int getVipLevel() const;
    AvatarData* getAvatar() const;

    void setGold(int64_t gold, bool notify);
    void setCoin(int coin, bool notify);
    void setChargedCoin(int chargedCoin, bool notify);
    void setVipLevel(int level, bool notify);
    void increaseGold(int64_t delta, bool notify);
    void increaseCoin(int delta, bool notify);
    void increaseChargedCoin(int delta, bool notify);
    /// An empty name is ignored.
    void changeName(const std::string& name, bool notify);
    void changeAvatar(AvatarData* avatar, bool notify);

private:
    Retained<LoginData> data_;
};

} // namespace tolvy
