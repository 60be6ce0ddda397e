/*
 * Locks the dialog at the start and builds the list frame and the empty notice, both hidden. A
 * derived class must call showList once its answer is in, even for an empty list, as that call
 * lifts the lock and reveals one of the two.
 */
#include "dialogs/table/DialogWaitingList.h"

#include "ids/Text.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"

namespace tolvy {
namespace {

constexpr float kEmptyFontSize = 50;
constexpr Margins kFrameMargins{55, 130, 55, 160};
constexpr float kButtonRise = 30;

} // namespace

void DialogWaitingList::onInit()
{
    Loadings::lockDialog(this);
}

void DialogWaitingList::initContent(Node* panel)
{
    emptyLabel_ = place(panel, Labels::text(Text::EmptyList, kEmptyFontSize), Align::MiddleCenter);
    emptyLabel_->setVisible(false);

    panel->addChild(frame_ = named("list", TSprite::scaleSprite(Picture::ListFrame)));
    TUI::fit(frame_, kFrameMargins);
    frame_->setVisible(false);
    // The frame already has its final size here, so the derived class can fit its list to it.
    initList(frame_);

    place(panel, Buttons::cancel(Text::Close, [this] { close(true); })->getNode(), Align::BottomCenter,
          {0, -kButtonRise});
}

void DialogWaitingList::showList(bool hasEntries)
{
    Loadings::unlockDialog(this);
    frame_->setVisible(hasEntries);
    emptyLabel_->setVisible(!hasEntries);
}

} // namespace tolvy
