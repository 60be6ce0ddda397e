/*
 * Joins the chat manager, which holds messages, contacts and the current partner, to the rows and
 * views on screen. A fetched contact list leads to rebuilt rows and then to a selection, which
 * picks the mode, clears the unread count and fetches older messages if too few are held. New
 * messages come through a handler that is registered while the panel is entered. Both initContacts
 * and initChats must have run by then, because the rest uses the table, the conversation and the
 * input box without checking for them.
 */
#include "social/chat/ChatPanel.h"

#include "core/content/SoundMap.h"
#include "core/settings/AppSettings.h"
#include "core/util/Log.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "social/chat/EmoticonsPicker.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Loadings.h"

namespace tolvy {
namespace {

constexpr int32_t kNobody = ChatManager::kNobody;
constexpr float kInputGap = 40;
constexpr float kFieldCaps = 10;
constexpr Margins kFieldMargins{15, 0, 15, 0};
constexpr float kPickerGap = 10;
constexpr float kLongestTap = 30;

ChatManager* chat()
{
    return ChatManager::getInstance();
}

/// The manager is silent while notifications are off, but an open panel always sounds.
void soundIfManagerDidNot()
{
    if (AppSettings::getInstance()->getBool(Setting::ChatNotificationsOff))
        SoundMap::play(Sound::Chat);
}

} // namespace

ChatPanel::ChatPanel(Size size, bool hasWorldRow)
    : hasWorldRow_(hasWorldRow), mode_(hasWorldRow ? ChatType::World : ChatType::Private)
{
    setContentSize(size);
}

void ChatPanel::onEnter()
{
    Node::onEnter();
    chat()->addHandler(&received_);
    chat()->notify();
}

void ChatPanel::onExit()
{
    chat()->removeHandler(&received_);
    // The handler goes in either case, but the shown partner and the list listener are reset only
    // if no later panel has called loadContacts.
    if (inCharge_ == this) {
        chat()->unsetPMId();
        chat()->onContactListUpdate({});
    }
    Node::onExit();
}

// Building

Node* ChatPanel::initContacts(Size size, float padding, float rowHeight, float rowGap)
{
    Node* column = Node::create();
    column->setContentSize(size);
    TTableView* table = named("contacts", TTableView::create());
    table->setCleanupOnRecycle(false);
    column->addChild(table);
    TUI::fit(table, allRound(padding));
    table->onClick([this, table](Touch*, TableCell* cell) {
        if (cell)
            whenRowReleased(static_cast<ContactRow*>(cell), table->getTouchDistance());
    });

    // The bool counts as 0 or 1. With a lobby row, row 0 asks for contact -1 and gets null, and
    // row 1 asks for contact 0.
    const auto contactAt = [this](int index) { return chat()->getPMContact(index - hasWorldRow_); };
    contacts_ = GridViewBase::create(table);
    contacts_->setRowHeight(rowHeight);
    contacts_->setMargin({0, rowGap});
    contacts_->onCountCells([this] { return chat()->getContactCount() + hasWorldRow_; });
    contacts_->onNewCell([contactAt](int index) {
        const int32_t partner = contactAt(index) ? contactAt(index)->friendId : kNobody;
        return named("contact" + std::to_string(partner), make<ContactRow>(partner));
    });
    contacts_->onCreateCell(
        [this, contactAt](TableCell*, int index) { createContactItem(rowAt(index), contactAt(index)); });
    return column;
}

Node* ChatPanel::initChats(Node* area, float inputWidth, float gapAboveInput)
{
    area->addChild(conversation_ = named("conversation", ChatView::create()));
    Node* inputRow = createInputRow(inputWidth);
    area->addChild(inputRow);
    TUI::keepPlaced(inputRow, [inputRow] { TUI::alignBottomRight(inputRow); });
    TUI::keepPlaced(conversation_, [this, area, inputRow, gapAboveInput] {
        conversation_->setContentSize(TUI::size(area) - Size(0, TUI::height(inputRow) + gapAboveInput));
        TUI::alignTopLeft(conversation_);
    });
    return inputRow;
}

Node* ChatPanel::createInputRow(float width)
{
    EmoticonsPicker* picker = EmoticonsPicker::create([this](const std::string& code) { pickEmoticon(code); });
    // The input box is created further down; the handler looks it up when the button is pressed.
    Node* send =
        named("send", Buttons::simple(Picture::ChatSendButton, [this] { sendChat(input_->val()); }))->getNode();
    Node* faces =
        named("emoticons", Buttons::simple(Picture::ChatEmoticonButton, [picker] { TUI::toggle(picker); }))->getNode();

    Node* row = Node::create();
    row->setContentSize({width, TUI::height(send)});
    row->addChild(send);
    row->addChild(faces);
    // The emoticon button hangs on the send button, so one callback places both, in this order.
    TUI::keepPlaced(send, [send, faces] {
        TUI::alignMiddleRight(send);
        TUI::onLeft(faces, send, {-kInputGap, 0});
    });

    NineSlice* field = TSprite::scaleSprite(allRound(kFieldCaps), Picture::ChatField);
    TUI::width(field, TUI::left(faces) - kInputGap);
    input_ = named("message", Textboxes::create(field, kFieldMargins, Text::PrivateChatPlaceholder));
    input_->getEditBox()->setMaxLength(ChatManager::kLongestMessage);
    row->addChild(field);
    // The field takes the room left of the emoticon button: with that button's left edge at 1000,
    // it becomes 960 wide.
    TUI::keepPlaced(field, [field, faces] {
        TUI::width(field, TUI::left(faces) - kInputGap);
        TUI::alignMiddleLeft(field);
    });

    row->addChild(picker);
    TUI::keepPlaced(picker, [picker, faces] { TUI::onTop(picker, faces, Align::Right, {0, -kPickerGap}); });
    return row;
}

// Contacts

void ChatPanel::loadContacts(int32_t partner)
{
    inCharge_ = this;
    hasFirstList_ = false;
    chat()->onContactListUpdate(guarded(this, [this, partner] {
        // Until the first selection is done, a list that arrives with no partner asked for turns
        // to whoever has written. Later updates leave the current partner alone, so they do not
        // pull the player out of a conversation.
        if (!hasFirstList_ && partner == kNobody)
            chat()->currentPartner = chat()->getUnreadPMId();
        rebuildContacts();
    }));
    Loadings::lockNode(this);
    chat()->loadFullContactList(partner, guarded(this, [this] {
                                    // A panel that is leaving must stop here, since selecting
                                    // would put a partner on screen in the shared manager.
                                    if (isLeaving())
                                        return;
                                    Loadings::unlockNode(this);
                                    selectContact(chat()->currentPartner);
                                    hasFirstList_ = true;
                                }));
}

int ChatPanel::rowOf(int32_t partner) const
{
    // With a lobby row, contact 2 is in row 3. The -1 is handed on before the shift, or a stranger
    // would land on the lobby's row 0.
    const int index = chat()->getPMContactIndex(partner);
    return index < 0 ? -1 : index + hasWorldRow_;
}

void ChatPanel::rebuildContacts()
{
    // The rows are renewed first, because the selection below marks the row objects themselves.
    contacts_->refresh();
    selectContactCell(rowOf(chat()->currentPartner));
    if (chat()->getContactCount() == 0)
        whenEmpty();
}

// A drag of 50 is too long for a tap and too short for the row's own swipe, which wants more than
// 100 across, so it does nothing.
void ChatPanel::whenRowReleased(ContactRow* row, Vec2 distance)
{
    // A tap on the delete button reaches the row too, and must not fetch what is being deleted.
    if (distance.length() > kLongestTap)
        row->swipe(distance);
    else if (!row->offersDeleting())
        selectContact(row->getPartner());
}

void ChatPanel::selectContact(int32_t partner)
{
    loadChats(partner);
    // The row is found by the manager's current partner and not by the argument, because without a
    // lobby row an unknown partner has turned into the first contact.
    selectContactCell(rowOf(chat()->currentPartner));
}

void ChatPanel::selectContactCell(int index)
{
    // Without a row at the index, the first one is chosen. The assignment inside the expression
    // makes the scrolling and the loop below use 0 as well.
    ContactRow* chosen = rowAt(index) ? rowAt(index) : rowAt(index = 0);
    if (!chosen)
        return;
    // Blinking works on the same highlight that marks the chosen row, so if it went on it would
    // hide the mark again.
    chosen->stopBlinking();
    contacts_->getTableView()->scrollTo(index);
    for (int other = 0; rowAt(other); ++other)
        rowAt(other)->setSelected(other == index);
}

void ChatPanel::deleteConversation(int32_t partner)
{
    chat()->clearChatHistory(ChatType::Private, partner);
    rebuildContacts();
    // Nobody leads to the lobby where it has a row, and otherwise to the first contact that is
    // left.
    selectContact(kNobody);
}

// The conversation

void ChatPanel::loadChats(int32_t partner)
{
    debug("select contact: %d", partner);
    const int index = chat()->getPMContactIndex(partner);
    // Without a lobby row, -1 is raised to 0 and gives the first contact. With one, -1 stays and
    // gives null, which stands for the lobby.
    const Retained<FriendData> contact = chat()->getPMContact(hasWorldRow_ ? index : std::max(index, 0));
    mode_ = contact || !hasWorldRow_ ? ChatType::Private : ChatType::World;
    if (!contact) {
        // Without this the server would go on counting what has been read here as unread.
        chat()->setPMId(kNobody);
        return showHistory();
    }

    chat()->setPMId(contact->friendId);
    // Read before it is set to zero, because it decides below whether to fetch. With 3 unread and
    // 3 messages held, nothing older is here and the history is loaded; with 4 held, it is not.
    const int unread = chat()->getUnreadCount(contact->friendId);
    chat()->setUnreadCount(contact->friendId, 0, false);
    // The badges read their counts anew when notified, so this has to follow the zeroing.
    chat()->notify();
    // Shows what is already held, so the view is not left on the previous partner while the server
    // answers.
    showHistory();
    // The server has no conversation yet with someone that it does not list, and would wipe what was heard here.
    if (std::ssize(chat()->getChatHistory(mode_, contact->friendId)) > unread || chat()->isUnlisted(contact->friendId))
        return;
    Loadings::lockNode(this);
    chat()->loadChatHistory(contact->friendId, contact->friendName, guarded(this, [this] {
                                if (isLeaving())
                                    return;
                                Loadings::unlockNode(this);
                                showHistory();
                            }));
}

void ChatPanel::showHistory()
{
    conversation_->showConversation(chat()->getChatHistory(mode_, chat()->currentPartner));
    conversation_->scrollToBottom();
}

void ChatPanel::receiveChat(ChatData* message)
{
    // Private messages are passed on in either mode, since the partner's row may have to blink; a
    // lobby line is added only while the lobby is showing.
    if (message->type == ChatType::Private) {
        receivePrivate(message);
    } else if (message->type == mode_) {
        soundIfManagerDidNot();
        conversation_->addChat(message);
    }
}

void ChatPanel::receivePrivate(ChatData* message)
{
    // The sender's id is the partner's in both directions, so this finds the right row for the
    // player's own messages from sendChat too.
    const int index = rowOf(message->senderId);
    ContactRow* row = rowAt(index);
    if (!row)
        return;
    soundIfManagerDidNot();
    showLastMessage(row);
    contacts_->getTableView()->scrollTo(index);
    // For a conversation that is not on screen, the row blinks and the unread count is left as it
    // is.
    if (message->senderId != chat()->getShownPartner())
        return row->blink();
    conversation_->addChat(message);
    // The message is read as it arrives, so here the server is told, unlike in loadChats.
    chat()->setUnreadCount(message->senderId, 0, true);
    chat()->notify();
}

void ChatPanel::sendChat(const std::string& text)
{
    ChatData* sent = chat()->sendChat(mode_, text, chat()->currentPartner);
    // A refused text stays in the box, because the box is cleared only after this.
    if (!sent)
        return;
    input_->val({});
    // A line for the lobby shows when it comes back from the server. The dialog has no last line in its rows to renew,
    // and the manager has already sounded.
    if (!hasWorldRow_)
        conversation_->addChat(sent);
    else if (sent->type == ChatType::Private)
        receivePrivate(sent);
    conversation_->scrollToBottom();
}

void ChatPanel::pickEmoticon(const std::string& code)
{
    // With an empty box the code goes out at once as a message of its own; otherwise it joins the
    // text and waits for the send button.
    if (input_->val().empty())
        sendChat(code);
    else
        input_->val(input_->val() + code);
}

} // namespace tolvy
