/*
 * Shows a notice about a change to the player's money: the message, the amount beside its icon,
 * and a button that only closes the dialog. The content is read from change_, which must be set
 * before the panel is built.
 */
#include "dialogs/shop/DialogAdminChangeMoney.h"

#include "core/util/Formats.h"
#include "dialogs/shop/ShopWidgets.h"
#include "ids/Text.h"
#include "ui/grid/Grid.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"

namespace tolvy {
namespace {

constexpr float kTop = 200;
constexpr float kRowGap = 50;
constexpr float kMessageFontSize = 50;
constexpr float kMessageWidth = 1000;
constexpr float kAmountScale = 2;
constexpr Size kButtonSize{350, 110};

// The sign is tested before the kind: -500 is silver for either kind of money, 500 coins are
// green, and 500 of another kind are gold. Zero counts as a gain.
Node* amountLabel(const AdminMoneyChangeData& change)
{
    const auto inDigits = change.amount < 0                 ? Labels::silver
                          : change.kind == MoneyKind::Coins ? Labels::green
                                                            : Labels::gold;
    Node* label = inDigits(Formats::number(change.amount));
    label->setScale(kAmountScale);
    return label;
}

} // namespace

void DialogAdminChangeMoney::initContent(Node* panel)
{
    const auto dismiss = [this] { close(false); };
    Grid* grid = Grid::create();
    grid->add(ShopWidgets::wrapped(change_->message, kMessageFontSize, kMessageWidth, TextAlign::Center));
    grid->addSpace(kRowGap);
    // The icon and the amount share one scale, so they grow together.
    grid->add(ShopWidgets::row({ShopWidgets::moneyIcon(change_->kind, kAmountScale), amountLabel(*change_)}));
    grid->addSpace(kRowGap);
    grid->add(Buttons::confirm(Text::Agree, dismiss, kButtonSize.width, kButtonSize.height)->getNode());
    grid->updateLayout();
    place(panel, grid->getNode(), Align::TopCenter, {0, kTop});
}

} // namespace tolvy
