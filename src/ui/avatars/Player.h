#pragma once

#include "network/data/AvatarData.h"

namespace tolvy {

/// What the avatar widgets show of a player.
class Player {
public:
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getPassword() const { return password_; }
    void setPassword(std::string password) { password_ = std::move(password); }
    int64_t getMoney() const { return money_; }
    void setMoney(int64_t money) { money_ = money; }
    void increaseMoney(int64_t delta) { money_ += delta; }

    bool online = false;
    Retained<AvatarData> avatar;

private:
    std::string name_;
    std::string password_;
    int64_t money_ = 0;
};

} // namespace tolvy
