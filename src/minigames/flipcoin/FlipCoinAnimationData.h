#pragma once

#include "ui/actions/DBNode.h"

namespace tolvy {

/// The coin game's animations and their clips.
class FlipCoinAnimationData {
public:
    struct ClipData {
        std::string name;
        /// For a landing: where the coin comes to rest, from where it was tossed.
        Vec2 offset;
    };

    static DBNode* createFlippingCoin();
    static DBNode* createResult();
    static DBNode* createLight();

    static std::string winClip();
    static std::string loseClip();
    /// Presents the prize.
    static ClipData resultClip();
    static std::string lightClip();
    /// One of the coin's landings.
    static ClipData random();
};

} // namespace tolvy
