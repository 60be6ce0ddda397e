/*
 * Builds the application's buttons from pictures, captions and click callbacks. The coloured ones
 * differ only in their picture: they pass through standard to create, which sizes the sprite,
 * wraps it in a node, adds the caption and ends in simple. confirm and cancel are the yellow and
 * cyan buttons with a name and a default text. glossy and animation assemble their own parts and
 * use other button classes.
 */
#include "ui/widgets/Buttons.h"

#include "core/content/AnimationMap.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "ui/actions/DBNode.h"
#include "ui/layout/TUI.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kFontSize = 45;
// The pictures have a shadow below their face.
constexpr Vec2 kCaptionOffset{0, -10};
constexpr Color kCaptionShadow = Color::hex(0x160A26, 150);

// The child is added before it is centred, because center gets only the child and has to find the
// parent through it. Returning the child's own type lets glossy keep a Sprite pointer.
template <class Child>
Child* addCentered(Node* parent, Child* child, Vec2 offset = {})
{
    parent->addChild(child);
    TUI::center(child, offset);
    return child;
}

// The node's size is set once and does not follow the sprite later, so create scales the sprite
// before it calls this.
Node* nodeAround(Sprite* sprite)
{
    Node* node = Node::create();
    node->setContentSize(TUI::fullSize(sprite));
    addCentered(node, sprite);
    return node;
}

Label* caption(const Words& text, float fontSize, FontStyle style)
{
    Label* label = named("caption", Labels::text(text, fontSize, style));
    label->setShadow(kCaptionShadow, {0, -2});
    return label;
}

// A template, so that the caller gets back the type it passed in: animation returns a
// ButtonAnimation, not just a ButtonBase.
template <class Button>
Button* clicking(Button* button, Callback onClick)
{
    button->onClick(std::move(onClick));
    return button;
}

ButtonBase* standard(const PictureName& picture, const Words& text, Callback onClick, Size size)
{
    return Buttons::create(picture, text, std::move(onClick), size, kFontSize, kCaptionOffset);
}

} // namespace

ButtonBase* Buttons::simple(Node* node, Node* target, Callback onClick)
{
    return clicking(ButtonDarken::create(node, target), std::move(onClick));
}

ButtonBase* Buttons::simple(const PictureName& picture, Callback onClick)
{
    Sprite* sprite = TSprite::sprite(picture);
    // The node is the button's body and holds the caption, if there is one; the sprite alone is
    // the target.
    return simple(nodeAround(sprite), sprite, std::move(onClick));
}

ButtonBase* Buttons::back(Callback onClick)
{
    return named("back", simple(Picture::BackButton, std::move(onClick)));
}

ButtonBase* Buttons::create(Node* node, Callback onNormal, Callback onHold, Callback onClick)
{
    return ButtonGeneric::create(node, std::move(onNormal), std::move(onHold), std::move(onClick));
}

ButtonBase* Buttons::create(const PictureName& picture, const Words& text, Callback onClick, Size size, float fontSize,
                            Vec2 labelOffset)
{
    Sprite* sprite = TSprite::sprite(picture);
    // A width or height of zero or less keeps the picture's own. A 200 by 80 picture with size
    // {300, 0} becomes 300 by 80.
    TUI::scaleTo(sprite, size.width > 0 ? size.width : TUI::width(sprite),
                 size.height > 0 ? size.height : TUI::height(sprite));
    Node* node = nodeAround(sprite);
    // The caption hangs on the node, not on the sprite, so stretching the picture does not distort
    // the text. Its offset must then be scaled by hand to stay on the picture's face: at a
    // vertical scale of 2, an offset of -10 becomes -20.
    addCentered(node, caption(text, fontSize, FontStyle::Bold),
                {labelOffset.x * sprite->getScaleX(), labelOffset.y * sprite->getScaleY()});
    return simple(node, sprite, std::move(onClick));
}

ButtonBase* Buttons::cyan(const Words& text, Callback onClick, float width, float height)
{
    return standard(Picture::CyanButton, text, std::move(onClick), {width, height});
}

ButtonBase* Buttons::green(const Words& text, Callback onClick, float width, float height)
{
    return standard(Picture::GreenButton, text, std::move(onClick), {width, height});
}

ButtonBase* Buttons::yellow(const Words& text, Callback onClick, float width, float height)
{
    return standard(Picture::YellowButton, text, std::move(onClick), {width, height});
}

ButtonBase* Buttons::purple(const Words& text, Callback onClick, float width, float height)
{
    return standard(Picture::PurpleButton, text, std::move(onClick), {width, height});
}

ButtonBase* Buttons::red(const Words& text, Callback onClick, float width, float height)
{
    return standard("base_assets/btn_red.png", text, std::move(onClick), {width, height});
}

ButtonBase* Buttons::confirm(const Words& text, Callback onClick, float width, float height)
{
    // An empty text stands for the default, Text::Agree here and Text::Cancel in cancel, so a
    // caller cannot get a button without a caption this way.
    return named("confirm", yellow(text.empty() ? Text::Agree : text, std::move(onClick), width, height));
}

ButtonBase* Buttons::cancel(const Words& text, Callback onClick, float width, float height)
{
    return named("cancel", cyan(text.empty() ? Text::Cancel : text, std::move(onClick), width, height));
}

ButtonBase* Buttons::glossy(const Words& text, Callback onClick)
{
    Sprite* normal = TSprite::sprite(Picture::GlossyButton);
    Node* node = nodeAround(normal);
    // Both pictures lie centred in a node sized from the normal one. The caption is added after
    // them, so that neither covers it, and its offset needs no scaling because the pictures keep
    // their own size.
    Sprite* held = addCentered(node, TSprite::sprite(Picture::GlossyButtonPressed));
    addCentered(node, caption(text, kFontSize, FontStyle::Regular), kCaptionOffset);
    return clicking(ButtonSprite::create(node, normal, held), std::move(onClick));
}

ButtonAnimation* Buttons::animation(Animation id, Callback onClick)
{
    const AnimationData* data = AnimationMap::getInstance()->get(id);
    // A copy, because the resize would otherwise change the data that the map holds for later
    // callers. It guarantees two names: an animation with one clip passes an empty second name,
    // and clips after the second are not used.
    std::vector<std::string> clips = data->clips;
    clips.resize(2);
    return clicking(ButtonAnimation::create(data->create(), clips[0], clips[1]), std::move(onClick));
}

} // namespace tolvy
