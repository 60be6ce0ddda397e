/*
 * Shows random tips on a timer, over a background stretched to the text. A new tip is first laid
 * out without a width limit, then the hook tells the owner, who may call fitTip to wrap it. fitTip
 * does not call the hook, so the owner can call it from there without a loop.
 */
#include "game/table/panels/TableTips.h"

#include "core/util/Log.h"
#include "core/util/Rnd.h"
#include "game/table/Steps.h"
#include "network/entities/ServerEntities.h"
#include "network/entities/TextEntities.h"
#include "ui/layout/TSprite.h"

namespace tolvy {
namespace {

constexpr Margins kCaps{100, 5, 100, 5};
constexpr Size kPadding{150, 20};
constexpr float kFontSize = 45;
constexpr char kTipTimer[] = "nextTip";

} // namespace

TableTips::TableTips()
    : background_(addTo(this, TSprite::scaleSprite(kCaps, Picture::Tip))),
      text_(RichText::create("", Color::White, kFontSize))
{
    setName("tip");
    addChild(text_->getNode());
    // There is no text to fit it to until the first tip, when updateLayout shows it.
    background_->setVisible(false);
}

void TableTips::start()
{
    setVisible(true);
    schedule(kTipTimer, step::seconds(Setting::TipInterval), [this] { nextTip(); });
    // Shows a tip at once instead of waiting out the first interval.
    nextTip();
}

void TableTips::stop()
{
    setVisible(false);
    unschedule(kTipTimer);
}

void TableTips::nextTip()
{
    const std::vector<std::string>& tips = ServerEntities::getInstance()->tips()->texts;
    if (tips.empty())
        return;
    // Five tips give an index from 0 to 4. The same tip may come twice running.
    const int index = Rnd::getInt(0, static_cast<int>(tips.size()) - 1);
    debug("TableTips::nextTip %d", index);
    showTip(tips[index]);
}

void TableTips::showTip(const std::string& tip)
{
    debug("TableTips::showTip %s", tip);
    // Drops the limit that fitTip set for the previous tip, before the new text is measured.
    text_->getFormat()->maxWidth = 0;
    text_->setText(tip);
    updateLayout();
    callIfSet(tipChanged_);
}

void TableTips::fitTip(float width)
{
    debug("TableTips::fitTip %.0f", width);
    // The padding counts both sides together: a width of 900 leaves 750 for the text.
    text_->getFormat()->maxWidth = width - kPadding.width;
    text_->updateLayout();
    updateLayout();
}

void TableTips::updateLayout()
{
    setContentSize(TUI::fullSize(text_->getNode()) + kPadding);
    background_->setVisible(true);
    TUI::fit(background_);
    TUI::center(text_->getNode());
}

} // namespace tolvy
