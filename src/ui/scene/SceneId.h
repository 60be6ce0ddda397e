/*
 * Numbers the screens. TScene stores the number as its node tag and casts it back, and
 * SceneManager logs it when a scene opens.
 */
#pragma once

namespace tolvy {

enum class SceneId {
    None = -1,
    Loading = 0,
    Login = 1,
    MainLobby = 2,
    GameLobby = 3,
    Table = 4,
    Shop = 5,
    Profile = 6,
    Register = 7,
    Vip = 8,
    WebView = 9,
    Friends = 10,
    Promotion = 11,
    Events = 12,
    Chat = 13,
    Nearby = 14,
    FlipCoin = 15,
    FootballBet = 16,
    VipMail = 17,
    AnimationPreview = 21,
    Debug = 23,
};

} // namespace tolvy
