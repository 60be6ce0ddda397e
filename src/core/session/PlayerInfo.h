#pragma once

#include "platform/engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace tolvy {

struct AvatarData;
struct LoginData;

/// The signed-in player. While nobody is signed in, the getters give zero or nothing and the setters do nothing, since
/// a reply can outlast the session. The money is written by `Wallet` alone, and each change of it is announced through
/// `GlobalEvents`; with `notify`, so is a change of name or avatar.
class PlayerInfo : public Ref {
public:
    /// Null while nobody is signed in.
    LoginData* getData() const { return data_; }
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

    /// An empty name is ignored.
    void changeName(const std::string& name, bool notify);
    void changeAvatar(AvatarData* avatar, bool notify);

private:
    friend class Global;
    friend class Wallet;

    void setData(LoginData* data);
    void setGold(int64_t gold);
    void setCoin(int coin);
    void setChargedCoin(int chargedCoin);
    void setVipLevel(int level);

    Retained<LoginData> data_;
};

} // namespace tolvy
