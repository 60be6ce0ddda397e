/*
 * Builds the tab where a player tops up with a prepaid card, and sends the card to the server. The
 * player picks a provider from a radio group and types the serial and the PIN; checkThe validates
 * them, locks the body and sends the command. The answer is handled in two halves: settleTopUp
 * tells the player and counts the coins without needing the scene, while showNTResult unlocks the
 * body and clears the form. A provider is known by its place in the radio group, and the same
 * number is sent to the server and looked up among the disabled providers.
 */
#include "core/settings/AppSettings.h"
#include "core/util/Formats.h"
#include "ids/Picture.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "network/commands/ShopCommands.h"
#include "scenes/shop/ShopScene.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/layout/Placing.h"
#include "ui/richtext/RichText.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

struct Row {
    float height;
    float spacing;
};

constexpr Row kProviderRow{250, 50};
constexpr Row kPromptRow{70, 0};
constexpr Row kFieldRow{120, 20};
constexpr Row kButtonRow{140, 55};
constexpr float kFontSize = 50;
constexpr float kLabelWidth = 210;
constexpr Margins kFieldCaps = allRound(10);
constexpr Margins kFieldInsets{20, 0, 20, 0};
constexpr Size kButtonSize{362, 119};
constexpr Vec2 kLogoOffset{0, -20};

constexpr Picture kLogos[] = {Picture::CarrierLogo1, Picture::CarrierLogo2, Picture::CarrierLogo3};

// The values are the status codes of the server's answer. The fixed int8_t type makes it valid to
// convert a status that is not listed here, which wordsFor then handles.
enum class CardStatus : int8_t {
    Pending = 10,
    Invalid = -1,
    Used = -2,
    Expired = -3,
    WrongProvider = -4,
    Busy = -12,
    TooManyTries = -100,
};

Text wordsFor(CardStatus status)
{
    // There is no default case, so a compiler can warn when a new status has no words. A code
    // outside the enum leaves the switch and gets the general failure text.
    switch (status) {
    case CardStatus::Pending: return Text::CardPending;
    case CardStatus::Invalid: return Text::CardInvalid;
    case CardStatus::Used: return Text::CardUsed;
    case CardStatus::Expired: return Text::CardExpired;
    case CardStatus::WrongProvider: return Text::CardWrongProvider;
    case CardStatus::Busy: return Text::ShopBusy;
    case CardStatus::TooManyTries: return Text::CardTooManyTries;
    }
    return Text::TopUpFailed;
}

InputMode inputModeOf(Setting setting)
{
    constexpr int kAny = 0, kNumeric = 2, kPhoneNumber = 3;
    // The mode is a number in the settings, so the keyboard of each field can be changed there.
    // Numbers not handled here give a plain single-line field.
    switch (AppSettings::getInstance()->getInt(setting)) {
    case kAny: return InputMode::Any;
    case kNumeric: return InputMode::Numeric;
    case kPhoneNumber: return InputMode::PhoneNumber;
    default: return InputMode::SingleLine;
    }
}

TextboxBase* codeField(Text placeholder, Setting mode)
{
    TextboxBase* box =
        Textboxes::create(TSprite::scaleSprite(kFieldCaps, Picture::TopUpField), kFieldInsets, placeholder);
    box->getEditBox()->setInputMode(inputModeOf(mode));
    return box;
}

/// Both labels are equally wide, so that the fields line up.
Node* fieldLabel(Text text)
{
    return Labels::text(text, kFontSize, FontStyle::Regular, {kLabelWidth, 0});
}

} // namespace

Node* ShopScene::initTheTab()
{
    serialBox_ = named("cardSerial", codeField(Text::CardSerialPlaceholder, Setting::FirstCardFieldMode));
    pinBox_ = named("cardPin", codeField(Text::CardPinPlaceholder, Setting::SecondCardFieldMode));
    const auto clear = [this] { clearCardFields(); };
    // The boxes are read when the button is tapped, not when the form is built. checkThe takes the
    // PIN first and the serial second, the reverse of NTCommand::send; both are strings, so a swap
    // would still compile.
    const auto send = [this] { checkThe(pinBox_->val(), serialBox_->val()); };
    const auto [width, height] = kButtonSize;

    Grid* form = Grid::create();
    const auto addRow = [form](Row row, const std::vector<Node*>& nodes) {
        form->add(nodes, form->getCellFormat()->setHeight(row.height)->setSpacing(row.spacing));
    };
    addRow(kProviderRow, initNhaCCThe());
    addRow(kPromptRow, {RichText::create(Text::TopUpPrompt, kFontSize)->getNode()});
    addRow(kFieldRow, {fieldLabel(Text::CardSerialLabel), serialBox_->getNode()});
    addRow(kFieldRow, {fieldLabel(Text::CardPinLabel), pinBox_->getNode()});
    addRow(kButtonRow, {named("clearCard", Buttons::cancel(Text::ClearForm, clear, width, height))->getNode(),
                        named("topUp", Buttons::confirm(Text::TopUp, send, width, height))->getNode()});
    form->updateLayout();
    return addAndKeepPlaced(body_, form->getNode(), Align::MiddleCenter);
}

std::vector<Node*> ShopScene::initNhaCCThe()
{
    std::vector<Node*> cells;
    // The order of the logos fixes the provider numbers, so reordering them changes what is sent
    // to the server. The name uses the size before the cell is added, which starts it at
    // "provider0".
    for (const Picture logo : kLogos)
        cells.push_back(named("provider" + std::to_string(cells.size()), createNhaCCThe(logo)));
    return cells;
}

Node* ShopScene::createNhaCCThe(Picture logo)
{
    Sprite* card = TSprite::sprite(Picture::CarrierCard);
    place(card, TSprite::sprite(logo), Align::MiddleCenter, kLogoOffset);
    // Makes a callback that only swaps the card's texture, one for each look. The logo is a
    // separate sprite on top, so it stays the same in all of them.
    const auto look = [card](Picture picture) -> Callback {
        return [card, picture] { TSprite::updateTexture(card, picture); };
    };
    const Callback selected = look(Picture::CarrierCardSelected);
    cardProviders_->add(
        RadioGeneric::create(card, selected, look(Picture::CarrierCard), selected, look(Picture::CarrierCardDisabled)));
    return card;
}

// Needs providers_, so it runs once the server's answer has been stored. The loop ends at the
// first index without a radio button.
void ShopScene::updateProviderStatus()
{
    for (int provider = 0; RadioBase* radio = cardProviders_->getItemByIndex(provider); ++provider) {
        // Disabled providers are skipped, and the first one left is checked if nothing is selected
        // yet. With provider 0 disabled, 1 is checked and 2 is left alone; a choice the player has
        // already made is not replaced.
        if (providers_->disabledProviders->isOn(provider))
            radio->disable();
        else if (!cardProviders_->getSelectedItem())
            radio->check();
    }
}

void ShopScene::clearCardFields()
{
    serialBox_->val({});
    pinBox_->val({});
}

void ShopScene::checkThe(const std::string& pin, const std::string& serial)
{
    const int provider = cardProviders_->getSelectedIndex();
    // A negative index means that no provider is selected, which can happen while the providers
    // are still unknown or when all are disabled.
    if (provider < 0) {
        Toasts::top(Text::ProviderRequired);
    } else if (pin.empty() || serial.empty()) {
        Toasts::top(Text::CardCodesRequired);
    } else {
        // The body stays locked while the card is on its way. showNTResult unlocks it when an
        // answer comes, and the last callback passed to send does so otherwise. Whatever touches
        // the scene is wrapped in guarded(this), while settleTopUp and ntTimedout use no scene.
        Loadings::lockNode(body_);
        NTCommand::send(serial, pin, static_cast<int8_t>(provider),
                        settled(settleTopUp, guarded(this, [this](NTData* result) { showNTResult(result); })),
                        ntTimedout, guarded(this, [this] { Loadings::unlockNode(body_); }));
    }
}

void ShopScene::settleTopUp(NTData* result)
{
    // A refused card ends here with a toast, so nothing is announced or counted as bought.
    if (!result->isAccepted()) {
        Toasts::top(wordsFor(CardStatus{result->status}));
        return;
    }
    announceSuccess(Formats::format(Text::TopUpSucceeded, Formats::number(result->amount)));
    countBoughtCoins(result->amount);
}

void ShopScene::showNTResult(NTData* result)
{
    Loadings::unlockNode(body_);
    // After a refusal the codes stay in the fields, so the player can correct a mistyped digit
    // without entering everything again.
    if (result->isAccepted())
        clearCardFields();
}

void ShopScene::ntTimedout()
{
    DialogNotice::alert(Text::TopUpTimedOut);
}

} // namespace tolvy
