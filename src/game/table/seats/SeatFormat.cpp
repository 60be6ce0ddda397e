#include "game/table/seats/SeatFormat.h"

#include "core/settings/AppSettings.h"
#include "game/table/cards/CardPack.h"
#include "ids/Setting.h"
#include "ui/layout/Scaler.h"

namespace tolvy {
namespace {

constexpr float kOwnCardWidth = 200;
constexpr float kOwnCardStep = 86;
constexpr float kOtherCardWidth = 125;
constexpr Size kOtherCardStep{38, 38};
constexpr Size kPileStep{0, -1.5f};
constexpr float kEdgeDistance = 30;
constexpr float kSideRise = 20;
/// A whole hand turned up at the top seat would reach the right seat's cards and the jackpot, so it takes two rows.
constexpr int kTopCardsPerLine = 7;
/// A whole hand turned up at the left seat has to end above the own seat's name, which lies below it on every screen.
constexpr float kLeftCardsReach = 235;

} // namespace

SeatFormat::SeatFormat(SeatPlace place) : place(place)
{
    followScreenWidth();
    if (place == SeatPlace::Own) {
        cards->cardSize = CardPack::getCardSize(kOwnCardWidth);
        return;
    }
    cards->cardSize = CardPack::getCardSize(kOtherCardWidth);
    cards->stackedOffset = kPileStep;
    cards->perLine = AppSettings::getInstance()->getInt(Setting::SeatCardsPerLine);
    if (place == SeatPlace::Top) {
        anchor = Align::TopCenter;
        offset = {0, kEdgeDistance};
        cards->alignment = Align::Left;
        cards->anchor = Align::TopLeft;
        if (cards->perLine < 1)
            cards->perLine = kTopCardsPerLine;
    } else {
        anchor = cards->anchor = isMirrored() ? Align::MiddleRight : Align::MiddleLeft;
        offset = {isMirrored() ? -kEdgeDistance : kEdgeDistance, -kSideRise};
        cards->direction = CardLines::Columns;
        cards->reverse = isMirrored();
        if (place == SeatPlace::Left)
            cards->reachBelow = kLeftCardsReach;
    }
}

void SeatFormat::followScreenWidth()
{
    if (place == SeatPlace::Own) {
        cards->spreadOffset = cards->stackedOffset = {Scaler::width(kOwnCardStep), 0};
        return;
    }
    // Only the width differs from screen to screen.
    cards->spreadOffset = {Scaler::width(kOtherCardStep.width), kOtherCardStep.height};
}

} // namespace tolvy
