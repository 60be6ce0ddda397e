#pragma once

#include "core/session/PlayerInfo.h"

namespace tolvy {

struct VipLevel;

/// Where the player is, which a new connection has to tell the server.
struct PlayerLocation {
    static constexpr uint8_t kNoZone = 255;
    static constexpr int8_t kNoRoom = -1;
    static constexpr int32_t kNoTable = -1;

    uint8_t zone = kNoZone;
    /// The money channel.
    int8_t room = kNoRoom;
    int32_t table = kNoTable;
};

/// The identity of the device and of this client, asked of the host once.
struct DeviceInfo {
    std::string appId;
    std::string clientInfo;
    std::string macAddress;
    std::string referrer;
    std::string clientId;
    std::string platform;
    std::string version;

    static DeviceInfo fromHost();
    /// Asks the host each time.
    static int getContentProviderId();
};

/// What the client knows between screens about the player and the device. Main thread only.
class Global {
public:
    static Global* getInstance();

    PlayerInfo* getPlayerInfo() { return &playerInfo_; }
    PlayerLocation* getLocation() { return &location_; }
    const DeviceInfo* getDeviceInfo() const { return &deviceInfo_; }

    /// Pushed by the server, and sent back with the list of invited friends.
    int8_t getInvitationByte() const { return invitationByte_; }
    void setInvitationByte(int8_t value) { invitationByte_ = value; }

    void resetLocation() { location_ = {}; }

    bool isMe(int userId) const;
    bool isMe(const std::string& name) const;
    /// Never null, but valid only until the server next pushes its VIP levels.
    const VipLevel* getVipInfo() const;

private:
    friend class Wallet;

    /// The login record carries the player's money, so only the wallet takes one.
    void login(LoginData* data);
    void logout();

    PlayerInfo playerInfo_;
    PlayerLocation location_;
    DeviceInfo deviceInfo_ = DeviceInfo::fromHost();
    int8_t invitationByte_ = 0;
};

} // namespace tolvy
