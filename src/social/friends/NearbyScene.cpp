/*
 * Finds players near the device whose gold lies in a chosen range. A search needs a position,
 * which is kept in a static member and so survives the scene. onInit searches at once if there is
 * one, otherwise waits for the first, or offers the settings when the location service is off. The
 * ways out of those two dialogs share goingBack.
 */
#include "social/friends/NearbyScene.h"

#include "core/util/Log.h"
#include "host/LocationBridge.h"
#include "ids/Text.h"
#include "ids/Token.h"
#include "network/commands/SocialCommands.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"

namespace tolvy {
namespace {

constexpr float kLabelFontSize = 50;
constexpr float kButtonFontSize = 45;
constexpr float kPositionSeconds = 20;

struct MoneyOption {
    int64_t amount;
    Words label;
};

// The dropdowns hand back positions in this list, so its order is part of how performSearch reads
// them. The amounts must stay in rising order for the ranges to make sense.
std::vector<MoneyOption> moneyOptions()
{
    return {{0, R::text(Token::Zero)},
            {1'000'000, Text::GoldOneMillion},
            {10'000'000, Text::GoldTenMillion},
            {100'000'000, Text::GoldHundredMillion},
            {500'000'000, Text::GoldFiveHundredMillion},
            {1'000'000'000, Text::GoldOneBillion},
            {2'000'000'000, Text::GoldTwoBillion},
            {5'000'000'000, Text::GoldFiveBillion},
            {10'000'000'000, Text::GoldTenBillion},
            {INT64_MAX, Text::GoldUnlimited}};
}

DropdownBase* createDropdown(std::vector<std::string> labels, int selected)
{
    DropdownBase* dropdown = Dropdowns::create(0, 0);
    dropdown->setItems(std::move(labels));
    dropdown->setSelectedIndex(selected);
    return dropdown;
}

} // namespace

std::optional<NearbyScene::Position> NearbyScene::position_;

NearbyScene::NearbyScene() : FriendsBaseScene(SceneId::Nearby, Text::Nearby, true) {}

void NearbyScene::initSubContent(Node* body)
{
    FriendsBaseScene::initSubContent(body);
    std::vector<std::string> labels;
    for (const MoneyOption& option : moneyOptions())
        labels.push_back(option.label);
    // No range starts at the last option, or ends at the first.
    from_ = named("goldFrom", createDropdown({labels.begin(), labels.end() - 1}, 0));
    // This list lacks the first option, so its ten labels become nine and the last index is 8.
    // That selects the unlimited option, and the opening range covers every amount.
    to_ = named("goldTo", createDropdown({labels.begin() + 1, labels.end()}, static_cast<int>(labels.size()) - 2));

    addBar({Labels::text(Text::GoldLabel, kLabelFontSize), Labels::text(Text::RangeFrom, kLabelFontSize),
            from_->getNode(), Labels::text(Text::RangeTo, kLabelFontSize), to_->getNode(),
            TSprite::sprite(Picture::BarSeparator), createSearchButton(kButtonFontSize, [this] { performSearch(); })});
}

void NearbyScene::onInit()
{
    if (position_) {
        // The known position serves this search, and the fresh one asked for next is kept for
        // later searches.
        performSearch();
        // The callback touches only the static position, so it needs no guard against the scene
        // being gone.
        LocationBridge::getInstance()->getLocation([](float longitude, float latitude) {
            position_ = {longitude, latitude};
        });
    } else if (LocationBridge::getInstance()->isLocationServiceEnabled()) {
        awaitFirstPosition();
    } else {
        offerLocationSettings();
    }
}

// Used by dialogs that can be answered late, so it checks that the scene is still ready before it
// switches.
Callback NearbyScene::goingBack()
{
    return guarded(this, [this] {
        if (isReady())
            switchBack();
    });
}

void NearbyScene::offerLocationSettings()
{
    // Opening the settings also leaves the scene, so the next visit goes through onInit and checks
    // the service again.
    const auto openSettings = [back = goingBack()] {
        LocationBridge::getInstance()->openServiceSettings();
        back();
    };
    DialogNotice::confirm(Text::NoticeTitle, Text::LocationIsOff, openSettings, goingBack(), true);
}

void NearbyScene::awaitFirstPosition()
{
    // If no position comes within 20 seconds, an alert appears, and both of its callbacks lead
    // back.
    Loadings::lockNodeTimeout(body_, kPositionSeconds,
                              [back = goingBack()] { DialogNotice::alert(Text::LocationTimedOut, back, back); });
    LocationBridge::getInstance()->getLocation(guarded(this, [this](float longitude, float latitude) {
        debug("Update location: (%f, %f)", longitude, latitude);
        // exchange stores the new position and yields the old one, which is empty only the first
        // time. A later position replaces the stored one without starting another search.
        const bool isFirst = !std::exchange(position_, Position{longitude, latitude});
        if (!isFirst || !isReady())
            return;
        // The wait for the position is ended for good, or its time-out would go on to cover the search.
        Loadings::lockNode(body_)->finish();
        // The search covers the body with an overlay of its own, so it must come after the first
        // one is finished.
        performSearch();
    }));
}

void NearbyScene::performSearch()
{
    if (!position_)
        return;
    const std::vector<MoneyOption> options = moneyOptions();
    // The upper dropdown starts at the second option, so its index is one short of the full list.
    // With both dropdowns at index 0 the range is 0 to 1,000,000.
    SearchFriendNearbyCommand::send(position_->longitude, position_->latitude,
                                    options.at(from_->getSelectedIndex()).amount,
                                    options.at(to_->getSelectedIndex() + 1).amount, awaitPlayers(Text::NoPlayerFound));
}

} // namespace tolvy
