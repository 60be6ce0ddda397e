/*
 * Shows friends as rows that a tap ticks, and reports when the list is pulled past its end.
 * friends_ and the rows of the grid run in parallel, index for index, so adding and removing must
 * touch both. The tick is kept in the friend record itself, which is why the selection is read
 * from friends_ and not from the checkboxes.
 */
#include "social/invite/FBFriendGrid.h"

#include "core/util/Convention.h"
#include "core/util/Log.h"
#include "ids/Picture.h"
#include "network/data/AvatarData.h"
#include "ui/avatars/AvatarFrame.h"
#include "ui/layout/TUI.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr Margins kRowPadding{100, 2, 100, 2};
constexpr float kGap = 40;
constexpr float kAvatarSize = 110;
constexpr float kAvatarMargin = 15;
constexpr float kFontSize = 44;

} // namespace

FBFriendGrid::FBFriendGrid()
{
    setVScroll();
    setAlignment(Align::TopLeft);
    onScroll([this](ScrollEvent event) { whenScrolled(event); });
}

void FBFriendGrid::whenScrolled(ScrollEvent event)
{
    // Laying out can itself raise scroll events; without this check they would pass for the player
    // reaching the bottom and could ask for another page.
    if (isLayingOut_)
        return;
    if (event == ScrollEvent::BounceBottom) {
        // hasBounced_ limits the log to one entry until scrolling settles; the callback still runs
        // for each bounce.
        if (!std::exchange(hasBounced_, true))
            debug("FBFriendGrid::initContent BOUNCE_BOTTOM");
        callIfSet(scrolledToBottom_);
    } else if (event == ScrollEvent::AutoScrollEnded && std::exchange(hasBounced_, false)) {
        debug("FBFriendGrid::initContent AUTOSCROLL_ENDED");
    }
}

void FBFriendGrid::updateLayout()
{
    isLayingOut_ = true;
    GridView::updateLayout();
    isLayingOut_ = false;
}

void FBFriendGrid::addFriend(FacebookFriendData* person)
{
    friends_.emplace_back(person);
    AvatarFrame* avatar = AvatarFrame::defaultAvatar(kAvatarSize, AvatarData::create(person->pictureUrl));
    avatar->setOffset(kAvatarMargin);
    Label* name = Labels::text("", kFontSize);
    CheckboxBase* tick =
        Checkboxes::overlay(Picture::InviteCheckbox, Picture::InviteCheckboxTick, person->selected, {});
    tick->disable();

    Grid* row = Grid::create(nullptr, GridFormat::create()
                                          ->setColumns({0, 1, 0}, std::vector(3, Align::Left))
                                          ->setCellSpacing({kGap, 0})
                                          ->setGridPadding(kRowPadding)
                                          ->fixed(GridFixed::Width));
    TUI::width(row->getNode(), TUI::width(getScrollView()));
    row->addCells({avatar, name, tick->getNode()});
    // The middle column's width is read once the cells are in, so the label starts empty and gets
    // its text here, with that width.
    Convention::setText(name, person->name, row->getColumnWidths()[1], 1);
    row->updateLayout();
    // The handler holds its own reference to the friend, so the record can outlive its place in
    // friends_.
    Buttons::simple(row->getNode(), [tick, held = friends_.back()] {
        tick->toggle();
        held->selected = tick->isChecked();
    });
    getGrid()->add(row->getNode());
}

void FBFriendGrid::addFriends(const FriendsToInvite& friends)
{
    for (FacebookFriendData* person : friends)
        addFriend(person);
    updateLayout();
}

FriendsToInvite FBFriendGrid::getSelectedFriends() const
{
    FriendsToInvite selected = friends_;
    std::erase_if(selected, [](const FacebookFriendData* person) { return !person->selected; });
    return selected;
}

void FBFriendGrid::removeSelectedFriends()
{
    const int before = size();
    // Runs backwards so that a removal does not shift rows still to be checked: with 1 and 2
    // ticked, 2 goes first and 1 keeps its index.
    for (int index = before - 1; index >= 0; --index) {
        if (friends_[index]->selected) {
            friends_.erase(friends_.begin() + index);
            getGrid()->removeRow(index);
        }
    }
    if (size() < before) {
        debug("FBFriendGrid::removeSelectedFriends %d", before - size());
        updateLayout();
    }
}

void FBFriendGrid::clear()
{
    friends_.clear();
    getGrid()->clear();
}

} // namespace tolvy
