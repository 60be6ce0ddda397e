/*
 * Turns chat messages into rich-text markup and stacks them as wrapped rows in a grid. The text of
 * a message is encoded first, its emoticon codes are then swapped for tags, and the clickable
 * sender name is joined to the body last. addNewChat also keeps the markup in rows_, which has to
 * stay in step with the grid, because a new width rebuilds the grid from it.
 */
#include "ui/widgets/ChatView.h"

#include "core/content/EmoticonMap.h"
#include "core/session/Global.h"
#include "core/util/ExString.h"
#include "core/util/Formats.h"
#include "ids/Markup.h"
#include "network/data/social/ChatRecords.h"
#include "ui/layout/TUI.h"
#include "ui/richtext/RichText.h"

namespace tolvy {
namespace {

constexpr Color kChatColor{234, 178, 232};
constexpr float kRowGap = 10;

std::string withEmoticons(const std::string& text, Markup tag, std::string EmoticonData::*shown)
{
    // Encoding comes before the tags go in; done after the loop, it would encode the inserted tags
    // as well.
    std::string markup = RichText::encode(text);
    // The codes are encoded like the text they are sought in, otherwise a code holding a character
    // that encoding changes would not match.
    for (const EmoticonData& emoticon : EmoticonMap::getInstance()->getAll())
        markup = ExString::replaceEach(markup, RichText::encode(emoticon.code), Formats::format(tag, emoticon.*shown));
    return markup;
}

} // namespace

ChatView::ChatView()
{
    setAlignment(Align::Bottom);
    getGrid()->getFormat()->setColumns({1}, {Align::Left})->setCellSpacing({0, kRowGap})->fixed(GridFixed::Width);
}

std::string ChatView::getChatWithImage(const std::string& text)
{
    return withEmoticons(text, Markup::ImageOf, &EmoticonData::image);
}

std::string ChatView::getChatWithAnimation(const std::string& text)
{
    return withEmoticons(text, Markup::EmoticonOf, &EmoticonData::clip);
}

std::string ChatView::getChatContent(const ChatData* chat, bool withSender, bool animated)
{
    std::string body = animated ? getChatWithAnimation(chat->text) : getChatWithImage(chat->text);
    if (!withSender)
        return body;
    // The display name: the login name of a device or social account is an id that nobody should read.
    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    std::string name = RichText::encode(chat->mine ? player->getName() : chat->senderName);
    // A line end would cut the tag around the name short.
    std::ranges::replace_if(
        name, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return Formats::format(Markup::ChatLine,
                           RichTextEvents::showProfileOnClick(chat->mine ? player->getId() : chat->senderId), name,
                           body);
}

void ChatView::addNewChat(const ChatData* chat)
{
    addRow(rows_.emplace_back(getChatContent(chat, true, false)));
}

void ChatView::addRow(const std::string& markup)
{
    // Rows wrap at the width the grid's node has now, so the view needs its width before the first
    // message.
    const float width = TUI::width(getGrid()->getNode());
    getGrid()->add(RichText::createSystemText(markup, kChatColor, fontSize_, width)->getNode());
}

void ChatView::setContentSize(Size size)
{
    // Compared before the base class takes the new size. A change of height alone, or an empty
    // list, needs no new rows.
    const bool rewraps = size.width != getContentSize().width && !rows_.empty();
    GridView::setContentSize(size);
    if (!rewraps)
        return;
    // Goes through addRow and not addNewChat, which would append to rows_ while the loop walks it.
    // The rebuilt rows take the current fontSize_, even those first added at another size.
    getGrid()->clear();
    for (const std::string& markup : rows_)
        addRow(markup);
    updateLayout();
}

void ChatView::addChat(const ChatData* chat)
{
    addNewChat(chat);
    updateLayout();
}

void ChatView::clear()
{
    rows_.clear();
    getGrid()->clear();
    updateLayout();
}

} // namespace tolvy
