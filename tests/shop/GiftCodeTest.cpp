/*
 * Drives the gift code dialog against the loopback server and checks both what the player is told
 * and what the balances become. The fixture signs in and opens the dialog before each gift test,
 * which then claims a code and compares the money with the starting 20,000,000 gold and 10,000
 * coins. Several tests hold back, cut or replace the server's answer, so that it meets a closed
 * dialog or a broken link.
 */
#include "dialogs/Dialogs.h"
#include "shop/ShopScenario.h"

namespace tolvy {
namespace {

class GiftCode : public ShopScenario {
protected:
    void SetUp() override
    {
        logIn();
        openDialog();
    }

    void openDialog()
    {
        app.tap("giftCode");
        app.waitForDialog();
        waitUntilIdle();
    }

    // The dialog has to stay open after the tap, since the text is read from its own label.
    std::string infoAfter(const char* button)
    {
        app.tap(button);
        waitUntilIdle();
        return app.textOf("giftInfo");
    }
};

TEST_F(GiftCode, IsCheckedAndClaimedOnce)
{
    EXPECT_EQ(infoAfter("checkGift"), R::text(Text::GiftCodeRequired));
    EXPECT_EQ(infoAfter("useGift0"), R::text(Text::GiftRewardLabel) + "1.500.000");
    app.screenshot("gift-code");
    // Looking at a gift moves no money; only the claim below adds its 1,500,000 to the 20,000,000.
    expectBalances(20'000'000, 10'000);

    app.tap("claimGift");
    app.waitUntilGone("claimGift");
    app.waitForDialog();
    app.screenshot("gift-claimed");
    answer("1.500.000 vàng");
    expectBalances(21'500'000, 10'000);

    openDialog();
    app.type("giftCodeBox", "CHAOMUNG");
    EXPECT_EQ(infoAfter("claimGift"), R::text(Text::GiftCodeUsed));
    app.type("giftCodeBox", "SAI");
    EXPECT_EQ(infoAfter("checkGift"), R::text(Text::GiftCodeInvalid));
    expectBalances(21'500'000, 10'000);
}

TEST_F(GiftCode, IsCreditedAndAnnouncedWhenTheDialogHasClosed)
{
    app.type("giftCodeBox", "LIXI");
    // Holds the answer back so that the dialog is closed first; the 200 coins must still be
    // counted, giving 10,200.
    server.delay(Op::ClaimGift, 3);
    app.tap("claimGift");
    app.tap("close");
    answer("200 xu");
    expectBalances(20'000'000, 10'200);
}

TEST_F(GiftCode, RefusedAfterTheDialogHasClosedIsToldWhereThePlayerIs)
{
    app.type("giftCodeBox", "SAI");
    // A refusal comes under its own op, so that is the one to delay.
    server.delay(Op::ClaimGiftFailed, 3);
    app.tap("claimGift");
    app.tap("close");
    app.waitForNoDialog();
    app.waitForText(R::text(Text::GiftCodeInvalid));
    EXPECT_EQ(server.received(Op::ClaimGift).size(), 1u);
    expectBalances(20'000'000, 10'000);
}

TEST_F(GiftCode, WhoseClaimIsCutIsMadeOnceAndItsDialogClosesOnceTheBalancesShow)
{
    app.type("giftCodeBox", "LIXI");
    server.cutAt(Op::ClaimGift);
    app.tap("claimGift");
    answer("Mất kết nối khi giao dịch");
    app.waitForNoDialog();
    expectBalances(20'000'000, 10'200);
    // One request with 10,200 coins shows that the claim was credited without being sent again.
    EXPECT_EQ(server.received(Op::ClaimGift).size(), 1u);
}

TEST_F(GiftCode, ThatIsNoMoneyCreditsNothing)
{
    server.answer(Op::ClaimGift, Message(Op::ClaimGift).i8(2).text("500"));
    app.type("giftCodeBox", "AO");
    app.tap("claimGift");
    app.waitForNoDialog();
    expectBalances(20'000'000, 10'000);
}

using MoneyChange = ShopScenario;

TEST_F(MoneyChange, ShowsTheAmountUntilItIsAcknowledged)
{
    logIn();
    // Raised directly rather than by a server push, so no balance is checked here.
    Dialogs::adminMoneyChange("Điều chỉnh số dư", "Ban quản trị đã thu hồi xu bị cộng nhầm.", -15'000,
                              MoneyKind::Coins);
    app.waitForDialog();
    app.screenshot("money-change");
    answer("thu hồi xu");
}

} // namespace
} // namespace tolvy
