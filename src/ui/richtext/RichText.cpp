/*
 * Lays out marked-up text as a one-column grid in which each line of text is a row. Setting a text
 * stores it with its colour and font choice and rebuilds the whole layout: the parser yields
 * elements, each becomes a node, and a line collects nodes until one no longer fits or a break
 * comes. Break tags change the format of the rows after them. The escaping functions replace
 * special marks by their written forms and back, using one table for both directions.
 */
#include "ui/richtext/RichText.h"

#include "core/util/ExString.h"
#include "ids/Markup.h"
#include "ui/layout/TUI.h"
#include "ui/richtext/RichTextParser.h"

namespace tolvy {
namespace {

constexpr float kAlignedFontSize = 50;
// Pictures and animations are this much higher than the letters.
constexpr float kPictureHeight = 1.25f;

Align alignmentNamed(const std::string& name, Markup firstName, std::initializer_list<Align> codes, Align fallback)
{
    for (const Align code : codes) {
        // Relies on the ids of the names following each other in the same order as `codes`: the
        // first code is compared with `firstName`, the second with the id after it.
        if (name == R::text(std::exchange(firstName, idAfter(firstName, 1))))
            return code;
    }
    return fallback;
}

/// Replaces, in one pass, every occurrence of a key of the table by its value; the longest key wins at a place.
std::string replaceEachOf(const std::string& text, const std::map<std::string, std::string>& table)
{
    std::string replaced;
    replaced.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const std::pair<const std::string, std::string>* found = nullptr;
        for (const auto& pair : table) {
            // An empty key would match everywhere without moving `at`, and the loop would never
            // end.
            if (!pair.first.empty() && text.compare(at, pair.first.size(), pair.first) == 0 &&
                (!found || pair.first.size() > found->first.size()))
                found = &pair;
        }
        if (found) {
            replaced += found->second;
            at += found->first.size();
        } else {
            replaced += text[at++];
        }
    }
    return replaced;
}

} // namespace

RichText* RichText::create(const Words& text, Color color, float fontSize, float maxWidth, int maxLines)
{
    auto* rich = build<RichText>(nullptr, fontSize, maxWidth, maxLines, Align::Left);
    rich->setText(text, color);
    return rich;
}

RichText* RichText::create(const Words& text, float fontSize, float maxWidth, int maxLines)
{
    return create(text, Color::White, fontSize, maxWidth, maxLines);
}

RichText* RichText::createAlignText(const Words& text, Align alignment, float maxWidth)
{
    auto* rich = build<RichText>(nullptr, kAlignedFontSize, maxWidth, 0, alignment);
    rich->setText(text);
    return rich;
}

RichText* RichText::createSystemText(const Words& text, Color color, float fontSize, float maxWidth, int maxLines)
{
    auto* rich = build<RichText>(nullptr, fontSize, maxWidth, maxLines, Align::Left);
    rich->setSystemText(text, color);
    return rich;
}

RichText::RichText(Node* node, float fontSize, float maxWidth, int maxLines, Align alignment)
    : ComponentBase(node),
      format_{std::max(0.f, maxWidth), maxLines, fontSize},
      grid_(Grid::create(getNode(), GridFormat::create()->setColumnCount(1, alignment)))
{
    grid_->getColumn(0)->setMaxWidth(format_.maxWidth);
    getNode()->setCascadeOpacity(true);
}

std::map<std::string, std::string> RichText::getEscapes()
{
    std::map<std::string, std::string> escapes;
    for (const Markup raw :
         {Markup::DoubleQuote, Markup::SingleQuote, Markup::OpenMark, Markup::EndMark, Markup::EscapeMark})
        escapes[R::text(raw)] = R::text(idAfter(raw, 1));
    return escapes;
}

// Both go once from left to right, so that what one pair puts in is never taken for another: the escape mark is
// itself escaped, and a typed "&gt;" comes back as "&gt;".
std::string RichText::encode(const std::string& text)
{
    return replaceEachOf(text, getEscapes());
}

std::string RichText::decode(const std::string& text)
{
    std::map<std::string, std::string> unescapes;
    for (const auto& [raw, escaped] : getEscapes())
        unescapes[escaped] = raw;
    return replaceEachOf(text, unescapes);
}

void RichText::setText(const Words& text, Color color)
{
    text_ = text;
    format_.color = color;
    format_.systemFont = false;
    updateLayout();
}

void RichText::setSystemText(const Words& text, Color color)
{
    text_ = text;
    format_.color = color;
    format_.systemFont = true;
    updateLayout();
}

void RichText::letGo()
{
    text_ = std::string();
    // Also frees whatever the callback has captured.
    click_ = nullptr;
}

void RichText::updateLayout()
{
    grid_->clear();
    RichTextLine line(format_.maxWidth);
    GridCellFormat* rowFormat = nullptr;
    int rows = 0;
    // A limit of 0 or less means no limit.
    const auto isFull = [&] { return format_.maxLines > 0 && rows >= format_.maxLines; };
    const auto endLine = [&] {
        // An empty line adds no row and does not count towards the limit, so two breaks in
        // succession leave no blank row.
        if (!line.isEmpty()) {
            grid_->add(line.take(), rowFormat);
            ++rows;
        }
    };

    for (const RichElement& element : RichTextParser::parse(text_)) {
        if (isFull())
            break;
        if (element.kind == RichElementType::BREAK) {
            // The line is closed before the tag is applied, so it still gets the format from
            // before the break. A break without a tag keeps the current format.
            endLine();
            if (element.tag && !isFull())
                rowFormat = applyBreak(element.tag->attributes, rowFormat);
            continue;
        }
        Node* node = createElement(element);
        const float ownScale = element.tag ? element.tag->attributes.getFloat(Markup::ScaleAttribute) : 0;
        // A scale of its own replaces the fitting to the text height. Without one, a picture
        // beside letters of size 40 is made 50 high, while a label stays as it is.
        if (ownScale != 0)
            node->setScale(ownScale);
        else if (!dynamic_cast<Label*>(node))
            TUI::scaleToHeight(node, format_.fontSize * kPictureHeight);
        // What does not fit comes back from `add` and goes to the next line, until nothing is
        // left. Once the last permitted row is in the grid, the remainder is dropped.
        while (!isFull() && (node = line.add(node)))
            endLine();
    }
    // Adds the last, unfinished line. After a stop at the limit the line has just been taken, so
    // no row too many appears.
    endLine();
    grid_->updateLayout();
}

/// The format of the rows that follow a break tag.
GridCellFormat* RichText::applyBreak(const ValueStore& attributes, GridCellFormat* current)
{
    using enum Align;
    // Cloned because rows already in the grid point to the current format and must not change with
    // it. Attributes the tag leaves out therefore keep the values of the previous break.
    GridCellFormat* row =
        current ? current->clone() : GridCellFormat::create()->setHAlign(grid_->getColumn(0)->alignment);
    row->setHeight(attributes.getFloat(Markup::HeightAttribute, row->height));
    row->setSpacing(attributes.getFloat(Markup::SpacingAttribute, row->spacing));
    if (attributes.exists(Markup::AlignAttribute))
        row->setHAlign(
            alignmentNamed(attributes.get(Markup::AlignAttribute), Markup::AlignLeft, {Left, Center, Right}, Left));
    if (attributes.exists(Markup::VerticalAlignAttribute))
        row->setVAlign(alignmentNamed(attributes.get(Markup::VerticalAlignAttribute), Markup::AlignTop,
                                      {Top, Middle, Bottom}, Middle));
    if (attributes.exists(Markup::PaddingAttribute)) {
        std::vector<float> sides = Convert::toFloats(attributes.get(Markup::PaddingAttribute), " ");
        // Missing sides become 0 and surplus ones are cut off, so "4 2" gives 4, 2, 0, 0.
        sides.resize(4);
        row->setPadding({sides[0], sides[1], sides[2], sides[3]});
    }
    // Kept in `format_` rather than in the row, since the height of the pictures that follow is
    // worked out from it.
    format_.fontSize = attributes.getFloat(Markup::FontSizeAttribute, format_.fontSize);
    format_.maxWidth = attributes.getFloat(Markup::WidthAttribute, format_.maxWidth);
    return row;
}

} // namespace tolvy
