#include "minigames/StandingBar.h"

#include "core/session/Global.h"
#include "core/util/Formats.h"
#include "minigames/Pieces.h"

namespace tolvy {
namespace {

using namespace pieces;

constexpr float kFontSize = 40;
constexpr float kGoldIconWidth = 39;
constexpr Margins kPadding{5, 5, 5, 5};
constexpr Size kCellSpacing{10, 5};
constexpr Margins kCaptionPadding{.left = 30, .right = 5};
constexpr Margins kTotalPadding{.left = 10, .right = 5};

GridFormat* barFormat()
{
    using enum Align;
    return GridFormat::create()
        ->setColumns({0.3f, 0, 0.25f, 0.25f, 0, 0.2f}, {Center, Left, Left, Left, Left, Center})
        ->setGridPadding(kPadding)
        ->setCellSpacing(kCellSpacing)
        ->fixed(GridFixed::Width);
}

} // namespace

StandingBar::StandingBar(float width, const std::vector<Text>& totalCaptions, const Words& rank, Callback onGoldPressed)
    : grid_(Grid::create(box({width, 0}), barFormat())),
      goldButton_(ButtonFooter::createLeft(ButtonFooter::icon(Picture::GoldIcon, kGoldIconWidth), "", Color::Yellow)),
      rankLabel_(named("rank", line(rank, kFontSize)))
{
    Node::setContentSize({width, kHeight});
    addChild(grid_->getNode());
    goldButton_->setNodeName("gold");
    goldButton_->onClick(std::move(onGoldPressed));
    showGold(Global::getInstance()->getPlayerInfo()->getGold());

    const auto addFullHeight = [&](Node* node) {
        grid_->add(node, grid_->getCellFormat()->setRowSpan(static_cast<int>(totalCaptions.size())));
    };
    addFullHeight(goldButton_->getNode());
    addFullHeight(TSprite::sprite(Picture::Divider));
    addTotal(totalCaptions.front());
    addFullHeight(TSprite::sprite(Picture::Divider));
    addFullHeight(rankLabel_);
    for (size_t index = 1; index < totalCaptions.size(); ++index)
        addTotal(totalCaptions[index]);
    layOut();
    // It spans the bar that holds it, and follows its width.
    TUI::keepPlaced(this, [this] {
        if (!getParent())
            return;
        Node::setContentSize({TUI::width(getParent()), kHeight});
        TUI::width(grid_->getNode(), TUI::width(this));
        layOut();
        TUI::centerX(this);
    });
}

void StandingBar::addTotal(Text caption)
{
    Label* total = named("total" + std::to_string(totalLabels_.size()), line("0", kFontSize, Color::Yellow));
    totalLabels_.emplace_back(total);
    grid_->add(line(caption, kFontSize), grid_->getCellFormat()->setPadding(kCaptionPadding));
    grid_->add({goldIcon(), total}, grid_->getCellFormat()->setPadding(kTotalPadding)->setSpacing(kIconGap));
}

void StandingBar::showGold(int64_t gold)
{
    goldButton_->setText(Formats::money(gold));
}

void StandingBar::showStanding(const std::vector<int64_t>& totals, const Words& rank)
{
    for (size_t index = 0; index < totals.size(); ++index)
        totalLabels_.at(index)->setText(Formats::number(totals[index]));
    rankLabel_->setText(rank);
    layOut();
}

void StandingBar::layOut()
{
    grid_->updateLayout();
    TUI::center(grid_->getNode());
}

} // namespace tolvy
