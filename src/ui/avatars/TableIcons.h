#pragma once

#include "platform/engine/input/Listeners.h"
#include "platform/engine/nodes/Sprite.h"

#include <array>

namespace tolvy {

/// One of four levels of bet, as a pile of money.
class MoneyIcon : public Node {
public:
    static MoneyIcon* create(Size size, int level, int64_t money) { return make<MoneyIcon>(size, level, money); }
    MoneyIcon(Size size, int level, int64_t money);

    int64_t getMoney() const { return money_; }
    /// The amount shows only while it is enabled and selected.
    void setActive(bool enabled, bool selected);
    void setTouchEvent(std::function<void(Node*, Touch*)> tapped);

private:
    struct Look {
        Sprite* frame = nullptr;
        Sprite* pile = nullptr;
    };

    Look addLook(Sprite* frame, Sprite* pile, float rise);

    int64_t money_;
    Look normal_;
    Look active_;
    Node* label_ = nullptr;
};

/// A seat in a list of tables.
class PlayerIcon : public Node {
public:
    enum class PlayerType { Free, Occupied, Full };

    static PlayerIcon* create(PlayerType type) { return make<PlayerIcon>(type); }
    explicit PlayerIcon(PlayerType type);

    void setType(PlayerType type);

private:
    std::array<Sprite*, 3> looks_;
};

} // namespace tolvy
