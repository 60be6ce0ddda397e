// The nodes that the elements of markup become.

#include "core/content/AnimationMap.h"
#include "core/util/ExString.h"
#include "core/util/Formats.h"
#include "core/util/Log.h"
#include "ids/Markup.h"
#include "ids/Picture.h"
#include "platform/engine/services/Files.h"
#include "ui/actions/DBNode.h"
#include "ui/layout/TUI.h"
#include "ui/richtext/RichText.h"
#include "ui/richtext/RichTextParser.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

// Opacity of a link while it is held down; makeLink sets it back to full.
constexpr float kHeldOpacity = 0.73f;
// Gives the empty label that stands in for an element without a drawing of its own a definite
// size.
constexpr float kUnknownFontSize = 50;

/// Markup comes from the server too, and may name only what is packaged.
bool isPackaged(const std::string& path)
{
    // A refused path is logged, and the callers then put an empty node in its place, so the layout
    // still gets a node to work with.
    if (!Files::isInside(path))
        warn("RichText refuses the path %s", path);
    return Files::isInside(path);
}

Node* newImage(const std::string& source)
{
    // The two built-in icons are matched by name before the path check, so they never have to pass
    // as packaged files.
    if (source == R::text(Markup::GoldIcon))
        return TSprite::sprite(Picture::GoldIcon);
    if (source == R::text(Markup::CoinIcon))
        return TSprite::sprite(Picture::CoinIcon);
    return isPackaged(source) ? TSprite::sprite(source) : Node::create();
}

Node* newAnimation(const ValueStore& attributes)
{
    // The folder alone is checked; the animation's name and clip are handed on as they came.
    const std::string folder = attributes.get(Markup::PathAttribute);
    if (!isPackaged(folder))
        return Node::create();
    return DBNode::create(
        folder, attributes.get(Markup::NameAttribute), attributes.get(Markup::ClipAttribute), true,
        {attributes.getFloat(Markup::OffsetXAttribute), attributes.getFloat(Markup::OffsetYAttribute)});
}

void applyStyle(Label* label, const std::string& style)
{
    // Each style is looked for anywhere in the attribute, so one value can carry several in any
    // order. A style that is not found is switched off explicitly.
    label->setBold(ExString::contains(style, R::text(Markup::Bold)));
    label->setUnderline(ExString::contains(style, R::text(Markup::Underline)));
    label->setItalic(ExString::contains(style, R::text(Markup::Italic)));
}

void makeLink(Node* node, Callback click)
{
    // The first callback restores the node and the second dims it, so swapping them would leave
    // the link dimmed after a tap.
    Buttons::create(
        node, [node] { TUI::opacity(node, 1.f); }, [node] { TUI::opacity(node, kHeldOpacity); }, std::move(click));
}

} // namespace

Node* RichText::newElement(const RichElement& element) const
{
    // Pictures, animations, emoticons and spacers read element.tag without a check, which holds
    // because the parser gives those kinds to tags only. Line breaks and unknown tags fall to the
    // default and become an empty label.
    switch (element.kind) {
    case RichElementType::TEXT: return newText(element);
    case RichElementType::IMAGE: return newImage(element.tag->attributes.get(Markup::SourceAttribute));
    case RichElementType::ANIMATION: return newAnimation(element.tag->attributes);
    case RichElementType::EMOTICON:
        return AnimationMap::getInstance()
            ->get(Animation::Emoticon)
            ->create(element.tag->attributes.get(Markup::ClipAttribute));
    case RichElementType::SPACER: return Grid::space(element.tag->attributes.getFloat(Markup::WidthAttribute));
    default: return Labels::text("", kUnknownFontSize);
    }
}

Node* RichText::newText(const RichElement& element) const
{
    if (!element.tag)
        return Labels::text(decode(element.text), format_.fontSize);
    // The three named fonts are matched exactly and ignore the size attribute; only the system
    // face below reads it, falling back to the format's size.
    const std::string font = element.tag->attributes.get(Markup::FontAttribute);
    if (font == R::text(Markup::GoldFont))
        return Labels::gold(element.text);
    if (font == R::text(Markup::SilverFont))
        return Labels::silver(element.text);
    if (font == R::text(Markup::GreenFont))
        return Labels::green(element.text);
    // Whatever other face it names, text is drawn in the system's.
    return Labels::text(decode(element.text),
                        element.tag->attributes.getFloat(Markup::SizeAttribute, format_.fontSize));
}

Node* RichText::createElement(const RichElement& element)
{
    Node* node = newElement(element);
    auto* label = dynamic_cast<Label*>(node);
    // Untagged elements are plain text or line ends, and newElement makes a label of both, so the
    // cast cannot have given null here.
    if (!element.tag) {
        label->setTextColor(format_.color.withAlpha(255));
        return node;
    }

    const ValueStore& attributes = element.tag->attributes;
    // A color attribute tints any kind of node, but the format's color goes to labels only, so
    // that pictures without the attribute keep their own colors.
    if (const std::string color = attributes.get(Markup::ColorAttribute); !color.empty())
        node->setColor(Convert::toColor3B(color, Color::White));
    else if (label)
        node->setColor(format_.color);
    if (label)
        applyStyle(label, attributes.get(Markup::StyleAttribute));

    // A node takes one touch handler, so a click value and a profile link share it.
    const std::string value = attributes.get(Markup::ClickAttribute);
    // The handler reads click_ when the tap comes, so a function given to onClick after the layout
    // still counts. An empty value leaves the callback unset, which the branches below test.
    const Callback click = value.empty() ? Callback() : guarded(this, [this, value] { callIfSet(click_, value); });
    const Callback profile = RichTextEvents::profileLink(element);
    // Sprites get the ready-made button behavior, other nodes the dimming link. In both the click
    // value is reported before the profile opens.
    if (click && dynamic_cast<Sprite*>(node))
        Buttons::simple(node, [click, profile] {
            click();
            callIfSet(profile);
        });
    else if (click)
        makeLink(node, [click, profile] {
            click();
            callIfSet(profile);
        });
    else if (profile)
        makeLink(node, profile);
    return node;
}

std::string RichTextEvents::showProfileOnClick(int32_t userId)
{
    // Writes what profileLink reads back: for user 42 the attribute's value holds the event name,
    // the separator and 42, which split into two pieces again.
    return Formats::format(Markup::EventOf, R::text(Markup::EventAttribute), R::text(Markup::ProfileEvent),
                           R::text(Markup::EventSeparator), userId);
}

Callback RichTextEvents::profileLink(const RichElement& element)
{
    if (!element.tag)
        return {};
    const auto pieces = ExString::split(ExString::trim(element.tag->attributes.get(Markup::EventAttribute)),
                                        R::text(Markup::EventSeparator));
    // Pieces after the second are ignored; a missing id or another event name means no link.
    if (pieces.size() < 2 || pieces[0] != R::text(Markup::ProfileEvent))
        return {};
    // The id is converted now, but showProfile is looked up at the tap, so the application may
    // install it after the text was built.
    return [userId = Convert::toInt(pieces[1])] { callIfSet(showProfile, userId); };
}

void RichTextEvents::process(Node* node, const RichElement& element)
{
    if (const Callback link = profileLink(element))
        makeLink(node, link);
}

} // namespace tolvy
