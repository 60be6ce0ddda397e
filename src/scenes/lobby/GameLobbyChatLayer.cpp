/*
 * Builds the lobby chat panel: a message feed, an input line with its buttons, and a pop-up grid
 * of emoticons. Typed lines and picked emoticons both go out through the chat manager, and a
 * picked one joins the line instead if something has been typed. Sizes and positions are given as
 * callbacks, so that they can be worked out again from the current side panel. Controls are
 * created in the order in which they are measured against each other.
 */
#include "scenes/lobby/GameLobbyChatLayer.h"

#include "core/content/EmoticonMap.h"
#include "core/util/Formats.h"
#include "core/util/Utf8.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "scenes/lobby/LobbyChatFeed.h"
#include "scenes/lobby/LobbyMeasures.h"
#include "ui/controls/RGEditBox.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kInset = 35;
constexpr float kGap = 10;
constexpr float kSendRise = 25;
constexpr float kBoxHeight = 60;
constexpr float kBoxFontSize = 40;
constexpr Color kPlaceholderColor{222, 179, 226};
constexpr float kFeedBottom = 130;
constexpr float kFeedRoom = 623;
constexpr float kFeedFontSize = 45;

constexpr Vec2 kEmoticonsCorner{25, 120};
constexpr float kEmoticonsHeight = 458;
constexpr Margins kEmoticonsMargins{10, 10, 10, 5};
constexpr float kEmoticonWidth = 98;

/// The child fills its parent up to the margins, whatever size the parent takes.
template <class Child>
Child* addFilling(Node* parent, Child* child, Margins margins = {})
{
    parent->addChild(child);
    TUI::keepPlaced(child, [child, margins] { TUI::fit(child, margins); });
    return child;
}

/// Emoticons in as many whole columns as the width takes.
void fillColumns(GridView* view)
{
    // A row of n cells has only n - 1 gaps, so one gap is added to the width before dividing. A
    // width of 530 gives 540 / 108 = 5 columns, while 529 gives 4. A view too narrow for one cell
    // still gets one column.
    const int columns = static_cast<int>((TUI::width(view) + kGap) / (kEmoticonWidth + kGap));
    view->getGrid()->getFormat()->setColumnCount(std::max(1, columns))->setCellSpacing({kGap, kGap});
    view->updateLayout();
}

} // namespace

EmoticonsLayer::EmoticonsLayer(std::function<void(const std::string&)> onPicked)
{
    TUI::keepPlaced(this, [this] {
        Node::setContentSize({lobby::sidePanelSize().width - 2 * kEmoticonsCorner.x, kEmoticonsHeight});
    });
    addFilling(this, TSprite::scaleSprite(Picture::EmoticonPanel));
    GridView* view = addFilling(this, GridView::create(), kEmoticonsMargins);
    view->setAlignment(Align::TopCenter);

    for (const EmoticonData* emoticon : EmoticonMap::getInstance()->getDistinctEmoticons()) {
        Sprite* cell = named(emoticon->code, TSprite::sprite(Picture::EmoticonCell));
        Sprite* face = TSprite::sprite(emoticon->image);
        cell->addChild(face);
        TUI::center(face);
        // The handler holds its own copy of the callback, because the constructor's parameter is
        // gone by the time a cell is tapped.
        Buttons::simple(cell, [onPicked, code = emoticon->code] { onPicked(code); });
        view->getGrid()->add(cell);
    }
    TUI::keepPlaced(view, [view] { fillColumns(view); });
}

GameLobbyChatLayer::GameLobbyChatLayer(Callback onReturn)
{
    TUI::keepPlaced(this, [this] { Node::setContentSize(lobby::sidePanelSize()); });
    addFilling(this, TSprite::scaleSprite(Picture::RoomSidePanel));

    Node* back =
        addButton("closeChat", Picture::RoomChatCloseButton, Align::TopRight, {-kInset, kInset}, std::move(onReturn));
    Node* sendButton =
        addButton("send", Picture::RoomChatSendButton, Align::BottomRight, {-kInset, -kSendRise}, [this] { send(); });
    // The emoticon button stands left of the send button, so that one must exist first to be
    // measured. With a send button 100 wide, the horizontal offset is -35 - 100 - 10 = -145. The
    // click handler reads the emoticon layer through this object, as the layer is only created
    // further down.
    Node* faces = addButton("emoticons", Picture::RoomChatEmoticonButton, Align::BottomRight,
                            {-kInset - TUI::width(sendButton) - kGap, -kInset}, [this] { TUI::toggle(emoticons_); });

    auto* box = named("chatBox", RGEditBox::create({0, kBoxHeight}, Picture::Blank, kBoxFontSize, "", kPlaceholderColor,
                                                   Color::White));
    addChild(box);
    // The box is created with no width and gets it here, from what is left beside the emoticon
    // button. If that button starts at 500, the box is 500 - 10 - 35 = 455 wide. The placeholder
    // is cut anew from the full text each time.
    TUI::keepPlaced(box, [box, faces] {
        const float boxWidth = TUI::left(faces) - kGap - kInset;
        TUI::width(box, boxWidth);
        box->setPlaceholder(Formats::shortenString(R::text(Text::ChatPlaceholder), kFeedFontSize, boxWidth, "…"));
        TUI::alignBottomLeft(box, {kInset, -kInset});
    });
    box->setMaxLength(ChatManager::kLongestMessage);
    box_ = TextboxBase::create(box, box);

    // The close button takes its height from the room for the feed: a button 80 high leaves 623 -
    // 80 - 10 = 533. The height is fixed here, and later layout passes change only the width.
    const float feedHeight = kFeedRoom - TUI::height(back) - kGap;
    addChild(view_ = make<LobbyChatFeed>(Size(TUI::width(this) - 2 * kInset, feedHeight), kFeedFontSize));
    view_->setPosition(kInset, kFeedBottom);
    TUI::keepPlaced(view_, [this, feedHeight] { view_->setContentSize({TUI::width(this) - 2 * kInset, feedHeight}); });

    addChild(emoticons_ = make<EmoticonsLayer>([this](const std::string& code) { chooseEmotion(code); }));
    emoticons_->setPosition(kEmoticonsCorner);
    emoticons_->setVisible(false);
}

// Defined here because the header only forward declares ChatView, which a Retained member holds.
GameLobbyChatLayer::~GameLobbyChatLayer() = default;

// The same corner is used for the button and for the panel, so the offsets point inwards: negative
// x from the right edge, negative y from the bottom.
Node* GameLobbyChatLayer::addButton(const std::string& name, Picture picture, Align corner, Vec2 offset, Callback click)
{
    Node* button = named(name, Buttons::simple(picture, std::move(click)))->getNode();
    addChild(button);
    TUI::keepPlaced(button, [button, corner, offset] { TUI::relative(button, corner, corner, offset); });
    return button;
}

// The picker closes in both cases. The code is appended to the end of the line without a length
// check, which is left to sending.
void GameLobbyChatLayer::chooseEmotion(const std::string& code)
{
    emoticons_->setVisible(false);
    if (box_->val().empty())
        ChatManager::getInstance()->sendGlobalchat(code);
    else
        box_->val(box_->val() + code);
}

void GameLobbyChatLayer::clearChat()
{
    view_->clear();
}

void GameLobbyChatLayer::send()
{
    const std::string line = box_->val();
    // Length is counted in UTF-8 characters, not bytes, and a line of exactly the longest length
    // still goes out. A line that is too long stays in the box for the player to shorten; an empty
    // one is ignored without a message.
    if (utf8StrLen(line) > ChatManager::kLongestMessage) {
        Toasts::top(Text::LobbyChatTooLong);
    } else if (!line.empty()) {
        emoticons_->setVisible(false);
        ChatManager::getInstance()->sendGlobalchat(line);
        box_->val({});
    }
}

} // namespace tolvy
