/*
 * Builds the chat panel, which slides up from below the screen, and shows on the table what the
 * seats say. The panel has an input row on top, a scrolling list of emoticons or phrases on the
 * left and the history on the right. Both lists are made on first use, share one scroll view and
 * are then kept. Whatever the player sends goes through sendChat, which passes it to the table and
 * closes the panel. Incoming chat takes another path: addChat picks a face or a balloon, which
 * becomes a child of the deck and follows the avatar of its seat.
 */
#include "game/table/panels/TableChat.h"

#include "core/content/EmoticonMap.h"
#include "game/table/GameTable.h"
#include "game/table/Steps.h"
#include "ids/Text.h"
#include "network/entities/ServerEntities.h"
#include "network/entities/TextEntities.h"
#include "ui/layout/Placing.h"
#include "ui/layout/Scaler.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kInset = 15;
constexpr float kInputGap = 40;
constexpr Margins kInputPadding{25, 0, 25, 0};
constexpr Size kSendSize{175, 80};
// The left panel ends at this share of the width and the right one begins there, each kept
// kPanelBorder away: on a width of 1000 the first ends at 595 and the second starts at 605.
constexpr float kChoicesShare = 0.6f;
constexpr Margins kPanelCaps{50, 50, 50, 50};
constexpr float kPanelBorder = 5;
constexpr Margins kHistoryPadding{20, 20, 20, 20};

constexpr int kEmoticonRows = 2;
constexpr float kEmoticonRoom = 1.5f;
constexpr int kPhraseRows = 4;
constexpr Size kPhraseGap{5, 5};
constexpr Margins kPhraseCaps{20, 20, 20, 20};
constexpr float kPhraseFontSize = 45;

constexpr int kFirstEmoticonTag = 9000;
/// Keeps what is said above the cards that are played meanwhile.
constexpr int kAboveCards = 500;
constexpr float kBalloonSeconds = 3;
constexpr float kBalloonGap = 20;

// One tag for each place, by which a face is found again when it is replaced or when the table is
// reset.
int emoticonTag(SeatPlace place)
{
    return kFirstEmoticonTag + static_cast<int>(place);
}

Node* silentButton(Node* node, Callback click)
{
    Buttons::simple(node, std::move(click))->setSound(Sound::None);
    return node;
}

/// Widens the cells to one width that a whole number of columns fills the visible strip with, so that a narrower
/// screen scrolls to the next column instead of cutting one through its middle. `needed` are the widths that the
/// cells were made with; they may have been widened for another strip since.
void fillWholeColumns(const std::vector<Node*>& cells, const std::vector<float>& needed, float visible, float gap)
{
    const float widest = needed.empty() ? 0 : std::ranges::max(needed);
    if (widest <= 0)
        return;
    // With 1000 visible, a gap of 5 and a widest cell of 240, 1005 / 245 gives 4 columns, and each
    // cell becomes 1005 / 4 - 5 = 246.25 wide. A cell wider than the strip gives one column and
    // keeps its width.
    const int columns = std::max(1, static_cast<int>((visible + gap) / (widest + gap)));
    const float width = std::max(widest, (visible + gap) / static_cast<float>(columns) - gap);
    for (Node* cell : cells) {
        // Measured from the present width, not from the needed one, so that a second run shifts
        // the contents by the difference alone. Half of it keeps them centred; it is negative when
        // the cells shrink.
        const float grown = width - TUI::width(cell);
        for (Node* child : cell->getChildren())
            TUI::posX(child, TUI::posX(child) + grown / 2);
        TUI::width(cell, width);
    }
}

} // namespace

TableChat::TableChat(GameTable* table) : table_(table)
{
    Node* background = addTo(this, TSprite::sprite(Picture::TableChatGround));
    TUI::keepPlaced(this, [this, table, background] { setContentSize({TUI::width(table), TUI::height(background)}); });
    TUI::keepPlaced(background, [background] { TUI::scaleFit(background, false, true); });
    TUI::onClick(this);
    TUI::onTouchOutside(this, [this] {
        if (shown_)
            hide();
    });

    Node* inputRow = addTo(this, createInputRow());
    TUI::keepPlaced(inputRow, [inputRow] { TUI::alignTopCenter(inputRow, {0, kInset + kPanelBorder}); });
    // The input row is as high on every screen; only what lies beside it follows the width.
    const float top = TUI::bottomMost(inputRow) + kInset;
    createChoices(top);
    createHistory(top);

    // Waits one own height below its place at 0; show and hide slide between these two positions.
    setPositionY(-TUI::height(this));
    setVisible(false);
}

Node* TableChat::createInputRow()
{
    Node* field = TSprite::scaleSprite(Picture::TableChatField);
    // Taken before the field is first resized. Scaling from the present width instead would add up
    // with each placing.
    const float fieldWidth = TUI::width(field);
    input_ = named("chatBox", Textboxes::create(field, kInputPadding, Text::ChatPlaceholder));
    input_->getEditBox()->setMaxLength(ChatManager::kLongestMessage);
    const auto send = [this] {
        sendChat(input_->val());
        input_->val("");
    };

    Grid* row = Grid::create();
    row->add(
        {named("emoticons", Buttons::simple(Picture::TableChatEmoticonsButton, [this] { showEmoticons(); }))->getNode(),
         named("phrases", Buttons::simple(Picture::TableChatPhrasesButton, [this] { showMessages(); }))->getNode(),
         input_->getNode(),
         named("send", Buttons::yellow(Text::Send, send, kSendSize.width, kSendSize.height))->getNode()},
        row->getCellFormat()->setSpacing(kInputGap));
    TUI::keepPlaced(row->getNode(), [row, field, fieldWidth] {
        TUI::width(field, Scaler::width(fieldWidth));
        row->updateLayout();
    });
    return row->getNode();
}

void TableChat::createChoices(float top)
{
    Node* panel = addTo(this, TSprite::scaleSprite(kPanelCaps, Picture::TableChatChoicesPanel));
    TUI::keepPlaced(panel, [this, panel, top] {
        TUI::fit(panel, {kInset, top, TUI::width(this) * (1 - kChoicesShare) + kPanelBorder, kInset});
    });
    choices_ = addTo(panel, ScrollView::create());
    choices_->setDirection(ScrollDirection::Horizontal);
    choices_->setBounce(true);
    TUI::keepPlaced(choices_, [this] { TUI::fit(choices_, allRound(kPanelBorder)); });
}

void TableChat::createHistory(float top)
{
    Node* panel = addTo(this, TSprite::scaleSprite(kPanelCaps, Picture::TableChatHistoryPanel));
    TUI::keepPlaced(panel, [this, panel, top] {
        TUI::fit(panel, {TUI::width(this) * kChoicesShare + kPanelBorder, top, kInset, kInset});
    });
    history_ = addTo(panel, named("chatHistory", ChatView::create()));
    history_->getGrid()->getFormat()->setGridPadding(kHistoryPadding);
    TUI::keepPlaced(history_, [this] { TUI::fit(history_, {0, kPanelBorder, kPanelBorder, kPanelBorder}); });
}

Node* TableChat::createEmoticons()
{
    std::vector<Node*> cells;
    // A cell is at most as high as its share of the scroll view, so that both rows fit. The
    // choices therefore need their size before the cells are made.
    const float rowHeight = TUI::height(choices_) / kEmoticonRows;
    for (const EmoticonData* emoticon : EmoticonMap::getInstance()->getDistinctEmoticons()) {
        Node* cell = named(emoticon->code, Node::create());
        Node* face = addTo(cell, createAnimation(Animation::Emoticon, emoticon->clip));
        cell->setContentSize(
            {TUI::width(face) * kEmoticonRoom, std::min(rowHeight, TUI::height(face) * kEmoticonRoom)});
        TUI::center(face);
        cells.push_back(silentButton(cell, [this, code = emoticon->code] {
            // With nothing typed, a tap sends the emoticon at once and closes the panel; otherwise
            // its code is added to the end of the draft.
            input_->val().empty() ? sendChat(code) : input_->val(input_->val() + code);
        }));
    }
    return inWholeColumns(kEmoticonRows, cells);
}

Node* TableChat::createMessages()
{
    std::vector<Node*> cells;
    for (const std::string& phrase : ServerEntities::getInstance()->chatPhrases()->texts)
        cells.push_back(createMessage(phrase));
    return inWholeColumns(kPhraseRows, cells, kPhraseGap);
}

Node* TableChat::createMessage(const std::string& text)
{
    Node* plate = TSprite::scaleSprite(kPhraseCaps, Picture::TableChatPhrase);
    Node* words = addTo(plate, RichText::create(text, Color::White, kPhraseFontSize)->getNode());
    // One gap is taken off for each row: a height of 400 gives 400 / 4 - 5 = 95, and four rows
    // with the three gaps between them take 395.
    const float rowHeight = TUI::height(choices_) / kPhraseRows - kPhraseGap.height;
    // Grows with the words, but is never narrower than the picture of the plate.
    plate->setContentSize(
        {std::max(TUI::width(plate), TUI::width(words) + kPhraseCaps.left + kPhraseCaps.right), rowHeight});
    TUI::center(words, {0, 2});
    return silentButton(plate, [this, text] { sendChat(text); });
}

void TableChat::showEmoticons()
{
    // The first call builds the list and adds it to the scroll view; later ones show the same node
    // again.
    showChoices(emoticons_ = emoticons_ ? emoticons_.get() : addTo(choices_, createEmoticons()));
}

void TableChat::showMessages()
{
    showChoices(phrases_ = phrases_ ? phrases_.get() : addTo(choices_, createMessages()));
}

Node* TableChat::inWholeColumns(int rows, const std::vector<Node*>& cells, Size gap)
{
    // Rounded up, so that the cells fit into the rows: 15 cells in 2 rows need 8 columns. An empty
    // list still gets one column.
    const int columns = std::max(1, (static_cast<int>(cells.size()) + rows - 1) / rows);
    Grid* grid = Grid::create(nullptr, GridFormat::create()->setColumnCount(columns)->setCellSpacing(gap));
    grid->addCells(cells);
    // Recorded now, because the placing below changes the widths of the cells.
    std::vector<float> needed;
    for (Node* cell : cells)
        needed.push_back(TUI::width(cell));
    Node* node = grid->getNode();
    TUI::keepPlaced(node, [this, grid, node, cells, needed, gap] {
        fillWholeColumns(cells, needed, TUI::width(choices_), gap.width);
        grid->updateLayout();
        // The scroll view is shared, so a list that is hidden or not yet added leaves it alone.
        // showChoices fits the list once it is shown.
        if (node->isVisible() && node->getParent())
            fitChoices(node);
    });
    return node;
}

void TableChat::showChoices(Node* choices)
{
    TUI::hide(emoticons_);
    TUI::hide(phrases_);
    choices->setVisible(true);
    // Back to the start before fitting, since fitChoices would otherwise carry over how far the
    // other list was scrolled.
    choices_->setOffset({});
    fitChoices(choices);
}

void TableChat::fitChoices(Node* choices)
{
    // The position is kept as a share of the way, because the width may have changed: at -200 of
    // -800 it is a quarter, which becomes -100 when the new end is -400. A list that does not
    // overflow has no way to scroll, and counts as 0, which also avoids dividing by zero.
    const float scrolled = choices_->getMinOffset().x < 0 ? choices_->getOffset().x / choices_->getMinOffset().x : 0;
    choices_->setInnerSize({TUI::width(choices), TUI::height(choices_)});
    TUI::alignMiddleLeft(choices);
    choices_->setOffset({scrolled * choices_->getMinOffset().x, 0});
}

void TableChat::show()
{
    shown_ = true;
    setVisible(true);
    // Emoticons are the choice on first opening; after that the list shown last stays.
    if (!emoticons_)
        showEmoticons();
    // Also cancels a slide out that is under way, whose last action would hide the panel. The new
    // slide starts from where the panel is now.
    stopAllActions();
    runAction(step::glide(kSlideSeconds, {getPosition().x, 0}));
}

void TableChat::hide()
{
    // Dropped at once and not at the end of the slide, so that another touch outside does not
    // start hiding again.
    shown_ = false;
    stopAllActions();
    runAction(act::sequence({step::glide(kSlideSeconds, {getPosition().x, -TUI::height(this)}), act::hide()}));
}

void TableChat::sendChat(const std::string& text)
{
    table_->sendChat(text);
    hide();
}

void TableChat::addChat(TableSeat* seat, const ChatData* chat)
{
    // The whole text is looked up. It becomes a face if the map knows it, and a balloon if not.
    const EmoticonData* emoticon = EmoticonMap::getInstance()->get(chat->text);
    emoticon ? addChatEmoticon(seat, emoticon) : addChatBalloon(seat, chat);
}

void TableChat::addChatEmoticon(TableSeat* seat, const EmoticonData* emoticon)
{
    Node* deck = table_->getDeck();
    const int tag = emoticonTag(seat->getFormat()->place);
    // Removes the face that this seat may still show, so that no two share a tag.
    TUI::remove(deck->getChildByTag(tag));
    DBNode* face = named(R::text(Key::SeatEmoticon), createAnimation(Animation::Emoticon, emoticon->clip));
    // With the counter at 120 the face gets 621, while the next card raised gets 122.
    deck->addChild(face, TableDeck::nextZorder() + kAboveCards, tag);
    // The seat goes with the table, and outlives the face.
    TUI::keepPlaced(face, [face, avatar = static_cast<Node*>(seat->getAvatar())] { TUI::alignCenter(face, avatar); });
    // Plays the clip as often as the setting says, then the face removes itself.
    face->loop(emoticon->clip, AppSettings::getInstance()->getInt(Setting::EmoticonLoops),
               [face] { face->runAction(act::removeSelf()); });
}

void TableChat::addChatBalloon(TableSeat* seat, const ChatData* chat)
{
    const SeatPlace place = seat->getFormat()->place;
    // The own seat shares the left side with the left seat.
    const Align side = place == SeatPlace::Right ? Align::Right : place == SeatPlace::Top ? Align::Top : Align::Left;
    ToastBase* toast = Toasts::gameChat(ChatView::getChatContent(chat, false, false), side, kBalloonSeconds,
                                        Formats::format(Key::ChatBalloon, static_cast<int>(seat->position)));
    Node* balloon = toast->getNode();
    table_->getDeck()->addChild(balloon, TableDeck::nextZorder() + kAboveCards);
    // The seat goes with the table, and outlives the balloon.
    TUI::keepPlaced(balloon, [balloon, side, avatar = static_cast<Node*>(seat->getAvatar())] {
        // The balloon of the top seat hangs below its avatar; the others stand above theirs.
        if (side == Align::Top)
            TUI::onBottom(balloon, avatar, Align::Left, {0, kBalloonGap});
        else
            TUI::onTop(balloon, avatar, side, {0, -kBalloonGap});
    });
    Toasts::add(toast);
}

void TableChat::reset()
{
    history_->clear();
    // Faces are found by their tags. Balloons have none and go with the toasts, of which this
    // closes all that the active scene shows.
    for (const SeatPlace place : {SeatPlace::Own, SeatPlace::Right, SeatPlace::Top, SeatPlace::Left})
        TUI::remove(table_->getDeck()->getChildByTag(emoticonTag(place)));
    SceneManager::getInstance()->getActiveScene()->getToastManager()->closeAll();
}

} // namespace tolvy
