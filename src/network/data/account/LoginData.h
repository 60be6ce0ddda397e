#pragma once

#include "network/data/AvatarData.h"
#include "network/data/FlagData.h"

namespace tolvy {

/// The signed-in player, as the server describes them after any kind of login.
struct LoginData : Record<LoginData> {
    void describe(Fields& wire) override;

    void setAvatar(AvatarData* newAvatar) { avatar = newAvatar; }
    /// Logs every field but the password.
    static void writeLog(const LoginData* login);

    int32_t playerId = 0;
    std::string playerName;
    int64_t golds = 0;
    int32_t coins = 0;
    Retained<AvatarData> avatar = makePart<AvatarData>();
    int8_t vipLevel = 0;
    int32_t chargedCoin = 0;
    std::string loginName;
    std::string loginPassword;
    Retained<FlagData> features = makePart<FlagData>();
    int8_t hidePayment = 0;
    bool isInGame = false; ///< The player still has a seat, at `tableId` in `roomId`.
    int8_t roomId = 0;
    uint8_t tableId = 0;
};

/// Why a login or a registration was refused.
struct LoginFailureData : Record<LoginFailureData> {
    void describe(Fields& wire) override;

    int8_t code = 0;
};

/// Where the server has the player after a resumed session.
struct ResumeData : Record<ResumeData> {
    void describe(Fields& wire) override;

    int8_t roomId = 0;
    int32_t tableId = 0;
};

} // namespace tolvy
