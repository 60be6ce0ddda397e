#pragma once

#include "network/data/MoneyKind.h"
#include "ui/grid/GridView.h"

namespace tolvy {

/// The packs of one tab of the shop, in two rows that scroll sideways.
class PackShelf : public GridView {
public:
    struct Pack {
        /// What the pack holds, which also decides the picture of one whose icon is unknown.
        MoneyKind kind;
        int icon;
        std::string amount;
        Node* price;
        Callback buy;
    };

    /// The shelf fills `body`, and is added to it.
    static PackShelf* create(Node* body);
    static Node* priceInCoins(int coins);
    static Node* priceInWords(const std::string& text);

    /// The packs are named after the prefix and their place: "goldPack0".
    void show(const std::string& namePrefix, const std::vector<Pack>& packs);
};

} // namespace tolvy
