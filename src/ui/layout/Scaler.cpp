/*
 * Converts design lengths to the screen, and points measured down from a top-left corner to the
 * engine's positions, whose y runs up. Most conversions rest on the screen's width alone, so
 * shapes keep their proportions; only the separate height conversion uses the screen's height. The
 * rest moves, scales or resizes a node around a fixed point, or shortens a label's text.
 */
#include "ui/layout/Scaler.h"

#include "core/text/R.h"
#include "core/util/Utf8.h"
#include "ids/Token.h"
#include "ui/layout/TUI.h"

namespace tolvy {
namespace {

float limited(float length, float min, float max)
{
    length = min > 0 ? std::max(length, min) : length;
    // The maximum is applied last, so it wins when the two limits contradict each other.
    return max > 0 ? std::min(length, max) : length;
}

} // namespace

float Scaler::width(float length, float min, float max)
{
    return limited(length * TUI::screenWidth() / kDesign.width, min, max);
}

float Scaler::height(float length, float min, float max)
{
    return limited(length * TUI::screenHeight() / kDesign.height, min, max);
}

Size Scaler::size(Size size, float min, float max)
{
    // The limited width sets the factor for both sides: on a screen 1280 wide, 300 by 150 becomes
    // 200 by 100, or 240 by 120 with a minimum of 240. A width of 0 takes the plain scale, which
    // avoids dividing by zero.
    return size * (size.width != 0 ? width(size.width, min, max) / size.width : scale());
}

Margins Scaler::rect(Margins margins)
{
    return {width(margins.left), width(margins.top), width(margins.right), width(margins.bottom)};
}

float Scaler::scale(Size content, Size container, Margins margins)
{
    const auto fit = [](float wanted, float whole, float before, float after) {
        // For content 500 wide in a container of 1000, margins of 0.1 on both sides take 100 each
        // and give 800 / 500 = 1.6. A margin of exactly 1 is already a length.
        const auto length = [whole](float margin) { return margin < 1 ? margin * whole : margin; };
        return (whole - length(before) - length(after)) / wanted;
    };
    return content.isEmpty() ? 1
                             : std::min(fit(content.width, container.width, margins.left, margins.right),
                                        fit(content.height, container.height, margins.top, margins.bottom));
}

void Scaler::scaleNode(Node* node, float factor, Vec2 pivot)
{
    if (!node->isRunning())
        return;
    const Vec2 point(pivot.x * TUI::width(node), pivot.y * TUI::height(node));
    // Where the pivot lies in the parent has to be read before the scale changes; the node is then
    // moved back by however far the pivot drifted.
    const Vec2 before = node->getTransformToParent().apply(point);
    node->setScale(node->getScaleX() * factor, node->getScaleY() * factor);
    node->setPosition(node->getPosition() + before - node->getTransformToParent().apply(point));
}

Vec2 UI::getPos(Node* node, Vec2 point, Align code)
{
    const Size size = TUI::fullSize(node);
    const Vec2 corner = point - plainPointOf(code, size);
    // A node of 100 by 40 anchored at its middle, with its top-left corner at (10, 20) in a parent
    // 300 high, gets x 10 + 50 = 60 and y 300 - 20 - 20 = 260.
    return {corner.x + size.width * TUI::anchorX(node),
            TUI::height(node->getParent()) - size.height * (1 - TUI::anchorY(node)) - corner.y};
}

Vec2 UI::getTargetPos(Node* node, Node* target, Vec2 point, Align code)
{
    Node* parent = node->getParent();
    const Vec2 world = target->toWorld({point.x, TUI::height(target) - point.y});
    const Vec2 local = parent ? parent->toLocal(world) : world;
    return getPos(node, {local.x, TUI::height(parent) - local.y}, code);
}

Vec2 UI::getPos(Node* node, Vec2 point, Node* reference)
{
    return point + node->toWorld({}) - reference->toWorld({});
}

void UI::setText(Label* label, const std::string& text, float maxWidth)
{
    constexpr size_t kShortestPrefix = 2;
    for (size_t bytes = kShortestPrefix; maxWidth > 0 && bytes <= text.size(); ++bytes) {
        // The label itself does the measuring, so each longer prefix is really set on it. If 10
        // bytes are too wide, the cut is made at 8 and the mark follows.
        label->setText(utf8Cut(text, bytes));
        if (TUI::width(label) > maxWidth)
            return label->setText(utf8Cut(text, bytes - kShortestPrefix) + R::text(Token::CutMark));
    }
    label->setText(text);
}

Vec2 PosLocker::localPos(Node* node, Align code)
{
    return plainPointOf(code, TUI::fullSize(node));
}

Vec2 PosLocker::parentPos(Node* node, Align code)
{
    return Vec2(TUI::left(node), TUI::top(node)) + localPos(node, code);
}

void PosLocker::lock(Node* node, Align code, const std::function<void()>& change)
{
    if (!change)
        return;
    // The point is noted before the change, since afterwards the old size is gone.
    const Vec2 point = parentPos(node, code);
    change();
    // The change may have taken the node out of its parent, and then there is nothing to place it
    // in.
    if (node->getParent())
        TUI::relative(node, code, Align::TopLeft, point);
}

Label* TLabel::create(const std::string& text, float fontSize, const std::string& fontFile)
{
    return Label::withFontFile(text, fontSize, fontFile);
}

} // namespace tolvy
