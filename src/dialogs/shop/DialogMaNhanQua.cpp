/*
 * Lets the player type a gift code or pick an offered one, look up its reward and claim it. The
 * offers are requested in onInit and reach the table through updateMaNhanQuaList; picking one
 * writes its code into the box and runs the same lookup as a typed code. Each request first locks
 * panel_, and the callbacks for its answer take the lock off while the dialog is open. A lookup's
 * result or a refusal appears in the one info line that showInfo replaces, while a paid claim
 * closes the dialog and is announced through the scene manager.
 */
#include "dialogs/shop/DialogMaNhanQua.h"

#include "core/session/Global.h"
#include "core/util/Formats.h"
#include "dialogs/shop/ShopWidgets.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "network/commands/ShopCommands.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/layout/Placing.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/GeneralErrorMessages.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kPanelTop = 130;
constexpr float kMargin = 80;
constexpr float kFontSize = 50;

constexpr float kInputTop = 350;
// The code field uses the same x, so the field and the info line share a left edge.
constexpr Vec2 kInfoCorner{240, 450};
constexpr float kBoxWidth = 572;
constexpr Margins kBoxCaps = allRound(15);
constexpr Margins kBoxInsets{10, 0, 10, 0};
constexpr Color kCodeColor{222, 179, 226};
constexpr float kIconScale = 0.8f;
constexpr float kRewardGap = 15;
constexpr float kClaimDrop = 130;

constexpr float kListTitleTop = 8;
constexpr float kEmptyLabelTop = 110;
constexpr float kListShortfall = 290;
constexpr float kListRise = 220;
constexpr float kRowHeight = 72;
constexpr float kTitleWidth = 280;
constexpr float kCodeLeft = 310;
constexpr float kCodeWidth = 590;

Label* cutLabel(const std::string& text, float width)
{
    return Labels::text(Formats::shortenString(text, kFontSize, width, "…"), kFontSize);
}

/// For money, the server sends the amount as a text.
int64_t amountOf(const MaNhanQuaData* gift)
{
    return Formats::toLong(gift->message);
}

} // namespace

DialogMaNhanQua::DialogMaNhanQua() : DialogCommon(Text::GiftCodeTitle) {}

void DialogMaNhanQua::initContent(Node* frame)
{
    panel_ = place(frame, TSprite::sprite(Picture::GiftPanel), Align::TopCenter, {0, kPanelTop});
    createInputGiftTab();
    createListGiftTab();
}

void DialogMaNhanQua::createInputGiftTab()
{
    Node* label = place(panel_, Labels::text(Text::GiftCodeLabel, kFontSize), Align::TopLeft, {kMargin, kInputTop});

    NineSlice* field = TSprite::scaleSprite(kBoxCaps, Picture::GiftCodeField);
    TUI::width(field, kBoxWidth);
    codeBox_ = named("giftCodeBox", Textboxes::create(field, kBoxInsets, Text::GiftCodePlaceholder));
    codeBox_->getEditBox()->setFontColor(kCodeColor);
    // Only x counts in this placing: alignMiddle then takes the height from the label, and the
    // check button below takes its own from the field.
    TUI::alignMiddle(place(panel_, field, Align::TopLeft, {kInfoCorner.x, 0}), label);

    ButtonBase* check = named("checkGift", Buttons::simple(Picture::GiftCheckButton, [this] { onGetGiftInfo(); }));
    TUI::alignMiddle(place(panel_, check->getNode(), Align::TopRight, {-kMargin, 0}), field);

    ButtonBase* claim = named("claimGift", Buttons::simple(Picture::GiftClaimButton, [this] { onClaimGift(); }));
    place(panel_, claim->getNode(), Align::BottomCenter, {0, kClaimDrop});
}

void DialogMaNhanQua::createListGiftTab()
{
    listTitle_ = place(panel_, ShopWidgets::tinted(Text::GiftListTitle, kFontSize, Color::Yellow), Align::TopLeft,
                       {kMargin, kListTitleTop});
    emptyLabel_ = place(panel_, Labels::text(Text::NoGiftCodes, kFontSize), Align::TopCenter, {0, kEmptyLabelTop});
    TUI::hide(listTitle_);
    TUI::hide(emptyLabel_);

    // The table's size follows the panel's: 1100 by 900 gives 1100 - 160 = 940 by 900 - 290 = 610.
    TTableView* table = TTableView::create(nullptr, TUI::size(panel_) - Size(2 * kMargin, kListShortfall));
    panel_->addChild(table);
    table->setPosition(kMargin, kListRise);
    list_ = GridViewBase::create(table);
    list_->setRowHeight(kRowHeight);
    // Both callbacks read offers_ when they are called, so a new offers_ has to be in place before
    // list_->refresh() runs.
    list_->onCountCells([this] { return static_cast<int>(offers_.size()); });
    list_->onCreateCell([this](TableCell* cell, int index) { createTableItem(cell, index); });
}

void DialogMaNhanQua::createTableItem(TableCell* cell, int index)
{
    const MaNhanQuaData* offer = offers_[index];
    // The lambda copies the full code: the label may show a shortened one, and the press must not
    // depend on what offers_ holds by then.
    ButtonBase* use = Buttons::simple(Picture::GiftUseButton, [this, code = offer->giftCode] {
        codeBox_->val(code);
        onGetGiftInfo();
    });
    place(cell, cutLabel(offer->title, kTitleWidth), Align::MiddleLeft);
    place(cell, cutLabel(offer->giftCode, kCodeWidth), Align::MiddleLeft, {kCodeLeft, 0});
    place(cell, named("useGift" + std::to_string(index), use)->getNode(), Align::MiddleRight);
    place(cell, TSprite::sprite(Picture::GiftSeparator), Align::BottomCenter);
}

void DialogMaNhanQua::onInit()
{
    // This is the same lock that onClaimGift tests, so no claim can start until the list has
    // arrived.
    Loadings::lockNode(panel_);
    GetMaNhanQuaListCommand::send(whileOpen([this](const RecordList<MaNhanQuaData>& offers) {
        Loadings::unlockNode(panel_);
        updateMaNhanQuaList(offers);
    }));
}

void DialogMaNhanQua::updateMaNhanQuaList(const RecordList<MaNhanQuaData>& offers)
{
    offers_ = offers;
    listTitle_->setVisible(!offers.empty());
    emptyLabel_->setVisible(offers.empty());
    list_->refresh();
}

void DialogMaNhanQua::onGetGiftInfo()
{
    // An empty box gets a notice only; nothing is locked or sent.
    if (codeBox_->val().empty())
        return showInfo(Text::GiftCodeRequired);
    Loadings::lockNode(panel_);
    GetMaNhanQuaCommand::send(codeBox_->val(), whileOpen([this](MaNhanQuaData* gift) { showMaNhanQuaInfo(gift); }),
                              whileOpen([this](MaNhanQuaInvalidData* refusal) { showMaNhanQuaError(refusal); }));
}

void DialogMaNhanQua::onClaimGift()
{
    // The button hangs below the panel, where the overlay does not cover it.
    if (codeBox_->val().empty() || Loadings::isLockingNode(panel_))
        return;
    Loadings::lockNode(panel_);

    // This half touches the dialog and so is wrapped in whileOpen; paid, below, captures nothing
    // of the dialog and needs no wrapper.
    const auto shown = whileOpen([this](MaNhanQuaData*) {
        Loadings::unlockNode(panel_);
        close(true);
    });
    // The server has paid, whether the dialog is still there or not.
    const auto paid = [](MaNhanQuaData* gift) {
        // The action can run after this callback has returned, so it holds the record through a
        // Retained of its own.
        SceneManager::getInstance()->addPendingAction(
            [gift = Retained<MaNhanQuaData>(gift)] { showMaNhanQuaResult(gift); });
    };
    // While the dialog is open a refusal goes to its info line, otherwise to a toast.
    const auto refused =
        whileOpenOr([this](MaNhanQuaInvalidData* refusal) { showMaNhanQuaError(refusal); },
                    [](MaNhanQuaInvalidData* refusal) { Toasts::answer(GeneralErrorMessages::get(refusal)); });
    ClaimMaNhanQuaCommand::send(codeBox_->val(), settled(paid, shown), refused,
                                // The balances now say whether the gift was paid; left open, the dialog would invite
                                // the same claim again.
                                whileOpen([this] {
                                    Loadings::unlockNode(panel_);
                                    close(true);
                                }));
}

void DialogMaNhanQua::showInfo(const Words& text)
{
    // The reward row is a child of info_, so removing the old line takes its reward away too.
    TUI::remove(info_);
    info_ = place(panel_, cutLabel(text, TUI::width(panel_) - kInfoCorner.x - kRewardGap), Align::TopLeft, kInfoCorner);
    info_->setName("giftInfo");
}

void DialogMaNhanQua::showMaNhanQuaInfo(MaNhanQuaData* gift)
{
    Loadings::unlockNode(panel_);
    // showInfo makes the label that the reward is hung on, so it has to run first; the reward then
    // starts 15 to the right of the text.
    showInfo(Text::GiftRewardLabel);
    Node* reward = ShopWidgets::row({ShopWidgets::moneyIcon(gift->giftType, kIconScale),
                                     ShopWidgets::tinted(Formats::number(gift->message), kFontSize, Color::Yellow)});
    place(info_, reward, Align::MiddleLeft, {TUI::width(info_) + kRewardGap, 0});
}

void DialogMaNhanQua::showMaNhanQuaError(MaNhanQuaInvalidData* refusal)
{
    Loadings::unlockNode(panel_);
    showInfo(GeneralErrorMessages::get(refusal));
}

// Static, because it may run when the dialog is gone. The text receives the amount twice, and a
// kind other than gold or coins brings no notice.
void DialogMaNhanQua::showMaNhanQuaResult(const MaNhanQuaData* gift)
{
    const std::string amount = Formats::number(amountOf(gift));
    if (gift->giftType == MoneyKind::Gold)
        DialogNotice::alert(Formats::format(Text::GiftGoldClaimed, amount, amount));
    else if (gift->giftType == MoneyKind::Coins)
        DialogNotice::alert(Formats::format(Text::GiftCoinsClaimed, amount, amount));
}

} // namespace tolvy
