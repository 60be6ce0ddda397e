#pragma once

namespace tolvy {

/// The skeletal animations of `AnimationMap`.
enum class Animation {
    /// The backdrop of a special hand's banner.
    Banner = 6,
    /// Marks the button that suggests a play.
    Suggestion = 11,
    Pass = 12,
    /// The names of the special hands and of the instant wins.
    HandName = 13,
    Loading = 21,
    Jackpot = 77,
    LobbyHostess = 80,
    QuickPlayButton = 81,
    PlayButton = 82,
    MiniGameButton = 83,
    Sparkle = 84,
    Emoticon = 85,
    SecondHostess = 86,
    PassButton = 87,
    DiscardButton = 88,
};

} // namespace tolvy
