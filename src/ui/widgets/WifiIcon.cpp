/*
 * Shows a level by making bars visible or hiding them; during a search a repeating timer steps the
 * level round instead.
 */
#include "ui/widgets/WifiIcon.h"

#include "core/util/Formats.h"
#include "ids/Picture.h"
#include "ui/layout/TSprite.h"
#include "ui/layout/TUI.h"

namespace tolvy {
namespace {

constexpr float kBarTops[] = {40, 28, 15, 0};
constexpr const char* kSearchTimer = "search";

} // namespace

WifiIcon::WifiIcon()
{
    Sprite* background = TSprite::sprite(Picture::WifiGround);
    Node::setContentSize(background->getContentSize());
    addChild(background);
    TUI::center(background);
    for (const float top : kBarTops) {
        Sprite* bar = TSprite::sprite(Formats::format(Picture::WifiBar, static_cast<int>(bars_.size()) + 1));
        addChild(bars_.emplace_back(bar));
        TUI::alignTopCenter(bar, {0, top});
    }
    setLevel(0, false);
}

// Level 2 shows bars 1 and 2, or with `single` bar 2 alone; level 0 hides them all.
void WifiIcon::setLevel(int level, bool single)
{
    level_ = level;
    for (int bar = 1; bar <= std::ssize(bars_); ++bar)
        bars_[bar - 1]->setVisible(single ? bar == level : bar <= level);
}

void WifiIcon::nextLevel()
{
    // Runs 0, 1, 2, 3, 4 and back to 0, so each round has one step with no bar lit.
    setLevel(level_ < std::ssize(bars_) ? level_ + 1 : 0, true);
}

void WifiIcon::start(float interval)
{
    schedule(kSearchTimer, interval, [this] { nextLevel(); });
    setLevel(0, true);
}

// Leaves the bars as the last step had them, until the level is set again.
void WifiIcon::stop()
{
    unschedule(kSearchTimer);
}

} // namespace tolvy
