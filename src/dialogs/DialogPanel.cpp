/*
 * Gives dialogs a common frame: a half-transparent mask, and a centred panel with a title and a
 * close button. A subclass calls addPanel with its picture and title, then adds its own content to
 * the node that it gets back.
 */
#include "dialogs/DialogPanel.h"

#include "ids/Picture.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kMaskOpacity = 0.5f;
constexpr float kTitleTop = 35;
constexpr float kTitleFontSize = 54;
constexpr Color kTitleColor{237, 241, 255};
constexpr Vec2 kCloseInset{-30, 20};

} // namespace

Node* DialogPanel::createMask()
{
    Sprite* mask = TSprite::sprite(Picture::Mask);
    TUI::opacity(mask, kMaskOpacity);
    addChild(mask);
    return mask;
}

Node* DialogPanel::addPanel(Picture picture, Text title)
{
    Sprite* panel = place(this, TSprite::sprite(picture), Align::MiddleCenter);
    // Placed relative to the panel and not the dialog, so the title and the button follow the
    // panel's edges whatever the size of its picture.
    place(panel, Labels::text(title, kTitleFontSize, FontStyle::Bold), Align::TopCenter, {0, kTitleTop})
        ->setColor(kTitleColor);
    ButtonBase* closeButton = named("close", Buttons::simple(Picture::CloseButton, [this] { close(true); }));
    place(panel, closeButton->getNode(), Align::TopRight, kCloseInset);
    return panel;
}

} // namespace tolvy
