#pragma once

#include "ui/chrome/ButtonFooter.h"

namespace tolvy {

/// What a mini-game shows along its bottom edge: the player's gold, one line for each total, and the rank.
class StandingBar : public Node {
public:
    static constexpr float kHeight = 121;

    StandingBar(float width, const std::vector<Text>& totalCaptions, const Words& rank, Callback onGoldPressed);

    void showGold(int64_t gold);
    /// The totals are in the order of their captions.
    void showStanding(const std::vector<int64_t>& totals, const Words& rank);

private:
    void addTotal(Text caption);
    void layOut();

    Retained<Grid> grid_;
    Retained<ButtonFooter> goldButton_;
    std::vector<Retained<Label>> totalLabels_;
    Retained<Label> rankLabel_;
};

} // namespace tolvy
