/*
 * Lists the player's mails in a table, with ticks for deleting and a tap to open one. load fetches
 * the list and showMails puts it in place; removeMail goes through showMails too, so ticks, the
 * empty notice and the buttons are reset in one spot. Cells are drawn from mails_ and tickedIds_,
 * so both must be changed before a cell is refreshed. The owner hears through onButtons_ when the
 * buttons appear or go.
 */
#include "scenes/vip/VipInbox.h"

#include "core/util/Convention.h"
#include "core/util/Formats.h"
#include "dialogs/shop/ShopWidgets.h"
#include "ids/Key.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "ids/Token.h"
#include "network/commands/VipCommands.h"
#include "ui/grid/Grid.h"
#include "ui/layout/Placing.h"
#include "ui/scene/NotificationManager.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kTickWidth = 140;
constexpr float kSenderWidth = 300;
constexpr float kTimeWidth = 280;
constexpr float kTitlesTop = 35;
constexpr float kListTop = 120;
constexpr float kRowHeight = 105;
constexpr float kFontSize = 44;
constexpr float kEmptyFontSize = 50;
constexpr int kTitleLines = 2;
constexpr Color kMuted{138, 123, 160};
constexpr float kButtonGap = 60;
constexpr float kButtonDrop = 5;

float titleWidth(float rowWidth)
{
    // The subject gets what the fixed columns leave: 1920 - 140 - 300 - 280 = 1200.
    return rowWidth - kTickWidth - kSenderWidth - kTimeWidth;
}

// Titles and rows share these columns, which keeps them in line.
GridFormat* columnsFor(float rowWidth)
{
    using enum Align;
    return GridFormat::create()->setColumns({kTickWidth, kSenderWidth, titleWidth(rowWidth), kTimeWidth},
                                            {Center, Left, Left, Center});
}

Node* inColumns(float rowWidth, const std::vector<Node*>& cells)
{
    Grid* grid = Grid::create(nullptr, columnsFor(rowWidth));
    grid->addCells(cells);
    grid->updateLayout();
    return grid->getNode();
}

Label* mailLabel(const VipMailData* mail, const std::string& text, float width, int lines = 1)
{
    Label* label =
        mail->isRead ? ShopWidgets::tinted("", kFontSize, kMuted) : Labels::text("", kFontSize, FontStyle::Bold);
    Convention::setText(label, text, width, lines);
    return label;
}

} // namespace

VipInbox::VipInbox(Size size, std::function<void(bool)> onButtons) : onButtons_(std::move(onButtons))
{
    addColumnTitles();
    addList();
    addChild(emptyLabel_ = Labels::text(Text::NoData, kEmptyFontSize));
    TUI::hide(emptyLabel_);
    addChild(shade_ = TSprite::sprite(Picture::VipBottomShade));
    addButtons();
    setContentSize(size);
}

void VipInbox::setContentSize(Size size)
{
    const bool rewraps = size.width != getContentSize().width;
    Node::setContentSize(size);
    // The constructor gives the size once the parts are there.
    if (!buttons_)
        return;
    if (rewraps) {
        titles_->getFormat()->setColumnFormats(columnsFor(size.width)->columns);
        titles_->updateLayout();
    }
    TUI::alignTopLeft(titles_->getNode(), {0, kTitlesTop});
    TUI::scaleToWidth(titlesRule_, size.width, false);
    TUI::alignTopCenter(titlesRule_, {0, kListTop});

    listArea_->setContentSize(size - Size(0, kListTop));
    TUI::alignBottomLeft(listArea_);
    list_->setViewSize(TUI::size(listArea_));

    TUI::alignCenter(emptyLabel_);
    TUI::scaleToWidth(shade_, size.width, false);
    TUI::alignBottomCenter(shade_);
    // Below the inbox's own bottom edge: at a height of 800 the buttons start at 805, where the
    // footer stands until onButtons_ has it hidden.
    TUI::alignTopCenter(buttons_, {0, size.height + kButtonDrop});
}

void VipInbox::addColumnTitles()
{
    // The tick column has no title, but needs a cell so that the others fall under their own
    // columns.
    std::vector<Node*> titles{Node::create()};
    for (const Text title : {Text::SenderColumn, Text::SubjectColumn, Text::TimeColumn})
        titles.push_back(ShopWidgets::tinted(title, kFontSize, kMuted));
    // The width isn't known yet, and 0 leaves the subject column -720 wide; the constructor's call
    // to setContentSize brings the real columns.
    titles_ = Grid::create(nullptr, columnsFor(0));
    titles_->addCells(titles);
    addChild(titles_->getNode());
    addChild(titlesRule_ = ShopWidgets::separator(0));
}

void VipInbox::addList()
{
    addChild(listArea_ = Node::create());
    TTableView* table = TTableView::create();
    listArea_->addChild(table);

    list_ = GridViewBase::create(table);
    list_->setRowHeight(kRowHeight);
    list_->onCountCells([this] { return static_cast<int>(mails_.size()); });
    list_->onCreateCell([this](TableCell* cell, int index) { createMailInfoItem(cell, index); });
    list_->onUpdateCell([this](TableCell* cell, int index) { updateMailInfoItem(cell, index); });
}

void VipInbox::addButtons()
{
    ButtonBase* untick = named("untick", Buttons::cyan(Text::Untick, [this] { untickAll(); }));
    ButtonBase* remove = named("deleteMails", Buttons::yellow(Text::DeleteMails, [this] { deleteTicked(); }));
    addChild(buttons_ = ShopWidgets::row({untick->getNode(), remove->getNode()}, kButtonGap));
    TUI::hide(buttons_);
}

void VipInbox::createMailInfoItem(TableCell* cell, int index)
{
    const VipMailData* mail = mails_[index];
    const float width = TUI::width(cell);
    CheckboxBase* box = named("tick" + std::to_string(index), Checkboxes::check("", isTicked(mail), {}));
    // Ticks go by mail id, which still fits when a deletion shifts the indexes.
    box->onChange([this, id = mail->mailId](bool ticked) { tick(id, ticked); });

    place(cell,
          inColumns(width, {box->getNode(), mailLabel(mail, mail->sender, kSenderWidth),
                            mailLabel(mail, mail->title, titleWidth(width), kTitleLines),
                            mailLabel(mail, Formats::date(mail->time, R::text(Token::TimePattern)), kTimeWidth)}),
          Align::MiddleLeft);
    place(cell, ShopWidgets::separator(width), Align::BottomCenter);

    Node* touchArea = named("mail" + std::to_string(index), Node::create());
    // Stops short of the tick column, so a tap on the box doesn't open the mail: in a row of 1920
    // it covers the right 1780.
    touchArea->setContentSize({width - kTickWidth, kRowHeight});
    Buttons::create(place(cell, touchArea, Align::MiddleRight), {}, {}, [this, index] { openMail(index); });
}

void VipInbox::updateMailInfoItem(TableCell* cell, int index)
{
    // The cell is rebuilt whole, since its callbacks carry the index and its labels' style depends
    // on whether the mail is read.
    cell->removeAllChildren();
    createMailInfoItem(cell, index);
}

void VipInbox::load()
{
    NotificationManager::getInstance()->clear(Notification::VipMail);
    Loadings::lockNode(listArea_);
    // A notice left from an empty list must not stand while the new one is on its way.
    TUI::hide(emptyLabel_);
    GetVipInboxCommand::send(guarded(this, [this](VipInboxData* inbox) {
        Loadings::unlockNode(listArea_);
        showMails(inbox->mails);
    }));
}

void VipInbox::showMails(RecordList<VipMailData> mails)
{
    mails_ = std::move(mails);
    // Old ticks go before the refresh, as new cells ask isTicked for their boxes.
    tickedIds_.clear();
    list_->refresh();
    emptyLabel_->setVisible(mails_.empty());
    showInboxButton(false);
}

void VipInbox::showInboxButton(bool show)
{
    buttons_->setVisible(show);
    onButtons_(show);
}

bool VipInbox::isTicked(const VipMailData* mail) const
{
    return std::ranges::count(tickedIds_, mail->mailId) > 0;
}

void VipInbox::tick(int32_t mailId, bool ticked)
{
    // Erasing first keeps an id from being listed twice: ticking 7 again leaves one 7.
    std::erase(tickedIds_, mailId);
    if (ticked)
        tickedIds_.push_back(mailId);
    showInboxButton(!tickedIds_.empty());
}

void VipInbox::untickAll()
{
    // Lets VIPScene call this on tab switches without rebuilding cells for nothing.
    if (tickedIds_.empty())
        return;
    // Cleared before the cells are updated, or they would be drawn ticked again.
    tickedIds_.clear();
    for (int index = 0; index < std::ssize(mails_); ++index)
        list_->updateCell(index);
    showInboxButton(false);
}

void VipInbox::deleteTicked()
{
    if (tickedIds_.empty())
        return;
    Loadings::lockScreen();
    // `ids` is a copy of what was sent, so the rows removed match it even if the ticks have
    // changed by the time of the answer.
    DeleteMailCommand::send(tickedIds_, guarded(this, [this, ids = tickedIds_] {
                                Loadings::unlockScreen();
                                removeMail(ids);
                                Toasts::top(Text::MailsDeleted);
                            }));
}

void VipInbox::removeMail(const std::vector<int32_t>& ids)
{
    // Works on a copy, as showMails replaces mails_ and redraws: deleting 5 from 4, 5, 6 shows 4
    // and 6 without asking the server again.
    RecordList<VipMailData> kept = mails_;
    std::erase_if(kept, [&](const VipMailData* mail) { return std::ranges::count(ids, mail->mailId) > 0; });
    showMails(std::move(kept));
}

void VipInbox::openMail(int index)
{
    VipMailData* mail = mails_[index];
    // std::exchange gives the old value, so the cell is redrawn just the first time, when bold
    // turns to muted.
    if (!std::exchange(mail->isRead, true))
        list_->updateCell(index);

    SceneState* thread = SceneState::create(SceneId::VipMail);
    thread->getParams()->set(Key::MailId, mail->mailId);
    thread->getParams()->set(Key::MailTitle, mail->title);
    SceneManager::getInstance()->switchScene(thread);
}

} // namespace tolvy
