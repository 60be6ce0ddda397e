/*
 * Handles the server messages that matter on any scene, such as wallet changes, notices, settings
 * and forced logouts. registerAll binds each event to a handler, which reads its fields from the
 * buffer in the order they were sent and then updates shared state or the screen. Wallet changes
 * take effect at once, while the dialogs that explain them are queued with the scene manager as
 * pending actions. Chat messages and web pages go to callbacks that other code installs.
 */
#include "ui/scene/GlobalHandlers.h"

#include "core/cache/FileCache.h"
#include "core/session/Features.h"
#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/util/ExString.h"
#include "core/util/Formats.h"
#include "ids/Event.h"
#include "ids/Markup.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "network/commands/VipUpgrade.h"
#include "network/connection/NetworkManager.h"
#include "network/connection/ServerAPI.h"
#include "network/connection/Wallet.h"
#include "network/data/account/NoticeRecords.h"
#include "network/data/social/ChatRecords.h"
#include "network/entities/ServerEntities.h"
#include "network/wire/BufferReader.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/scene/NotificationManager.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/RunningText.h"
#include "ui/widgets/Toasts.h"

#include <algorithm>

namespace tolvy {
namespace {

SceneManager* scenes()
{
    return SceneManager::getInstance();
}

// Builds one notice for both currencies. With 5 coins and -200 gold, the title gets a gain mark
// and then a loss mark, and both lists hold the coin entry before the gold entry.
std::string moneyChangeMessage(int64_t gold, int32_t coins)
{
    std::string title;
    std::vector<std::string> changes;
    std::vector<std::string> amounts;
    const auto describe = [&](int64_t amount, Text change, Text line, Markup gainFont) {
        // A currency that did not change leaves no mark and no entry, so the separator appears
        // only between two real changes.
        if (amount == 0)
            return;
        const std::string number = Formats::number(amount);
        title += R::text(amount > 0 ? Text::MoneyGainMark : Text::MoneyLossMark);
        changes.push_back(Formats::format(change, R::text(amount > 0 ? Text::MoneyAdded : Text::MoneyTaken), number));
        // Gains take the font of their currency; losses of either kind are silver.
        amounts.push_back(Formats::format(line, R::text(amount > 0 ? gainFont : Markup::SilverFont), number));
    };
    describe(coins, Text::CoinChange, Text::CoinChangeAmount, Markup::GreenFont);
    describe(gold, Text::GoldChange, Text::GoldChangeAmount, Markup::GoldFont);
    const std::string separator = R::text(Text::MoneyChangeSeparator);
    return Formats::format(Text::MoneyChangeNotice, ExString::join(separator, changes), title,
                           ExString::join(separator, amounts));
}

void explainMoneyChange(int64_t gold, int32_t coins)
{
    // The amounts are captured by value, because the action may run after the handler has
    // returned.
    scenes()->addPendingAction([=] { DialogNotice::alert(moneyChangeMessage(gold, coins)); });
}

void whenMoneyCredited(BufferReader* in)
{
    // The reads follow the layout of the message, 8 bytes of gold and then 4 of coins, so they
    // cannot change places.
    const int64_t gold = in->readLong();
    const int32_t coins = in->readInt();
    Wallet::credit(gold, coins);
    explainMoneyChange(gold, coins);
}

void whenAdminMoneyChange(BufferReader* in)
{
    // The first byte is not used, but it must be read to reach the amounts.
    in->readByte();
    const int64_t gold = in->readLong();
    const int32_t coins = in->readInt();
    Wallet::credit(gold, coins);
    // A change of nothing opens no dialog.
    if (gold != 0 || coins != 0)
        explainMoneyChange(gold, coins);
}

void whenFacebookBonus(BufferReader* in)
{
    // Skips a leading byte that is not used here, as the gold comes after it.
    in->readByte();
    const int64_t gold = in->readLong();
    Wallet::credit(gold);
    // Without a bonus a toast is enough and shows right away; a real bonus waits in the queue for
    // its dialog.
    if (gold == 0)
        Toasts::top(Text::ShareWithoutBonus);
    else
        scenes()->addPendingAction(
            [gold] { DialogNotice::alert(Formats::format(Text::ShareBonus, Formats::number(gold))); });
}

void whenFreeGold(BufferReader* in)
{
    const int64_t gold = in->readLong();
    // Credited before the dialog is queued, so the balance does not depend on when the dialog is
    // shown.
    Wallet::credit(gold);
    scenes()->addPendingAction([gold] {
        const auto openShop = [] { scenes()->switchScene(SceneId::Shop); };
        DialogNotice::alert(Text::FreeGoldTitle, Formats::format(Text::FreeGold, Formats::number(gold)), openShop, {},
                            Text::GoToShop);
    });
}

void whenServerSettings(BufferReader* in)
{
    AppSettings* settings = AppSettings::getInstance();
    // Must come first, as the announced version below is read from the settings it updates.
    settings->updateServerSettings(in->readString());
    // The logos are thrown away only when a newer version is announced. With 3 in use and 4
    // announced, the cache is cleared and 4 is stored; the next message compares 4 with 4 and
    // leaves the cache alone.
    if (const int announced = settings->getInt(Setting::TeamLogoVersion);
        settings->getInt(Setting::TeamLogoVersionInUse) < announced) {
        FileCache* cache = FileCache::getInstance();
        cache->clear(FileCache::FOOTBALL);
        // Stored after the clearing, so if that is cut short the next message tries again.
        settings->set(Setting::TeamLogoVersionInUse, announced);
    }
}

void whenDisconnect(BufferReader*)
{
    // The connection is closed before the disconnect is raised, so whoever hears of it finds it
    // already down.
    NetworkManager::getInstance()->disconnect();
    NetworkManager::getInstance()->raiseDisconnect();
}

void whenChat(BufferReader* in)
{
    // No message may come of the data, and then the callback is not called.
    if (ChatData* message = ChatData::create(in))
        callIfSet(GlobalHandlers::onChat, message);
}

Handler toLogin(Text reason)
{
    // The reason is turned into text when the message arrives, not when the handler is registered.
    return [reason](BufferReader*) { scenes()->switchSceneToast(SceneId::Login, R::text(reason)); };
}

} // namespace

void GlobalHandlers::registerAll()
{
    using In = BufferReader*;
    // The handlers look up onChat and onWebPage when a message arrives, so these may be installed
    // after registration. The minutes-like byte of the maintenance notice is widened to int so
    // that it is formatted as a number and not as a character.
    const std::pair<Event, Handler> handlers[] = {
        {Event::ServerToast, [](In in) { Toasts::top(in->readString()); }},
        {Event::MaintenanceNotice,
         [](In in) { DialogNotice::alert(Formats::format(Text::MaintenanceNotice, int{in->readByte()})); }},
        {Event::InformPlayer, [](In in) { RunningText::show(InformPlayerData::read(in)->text); }},
        {Event::Disconnect, whenDisconnect},
        {Event::LoggedOutByServer, toLogin(Text::ConnectionLost)},
        {Event::Kicked, toLogin(Text::LoggedInElsewhere)},
        {Event::ServerSettings, whenServerSettings},
        {Event::MoneyCredited, whenMoneyCredited},
        {Event::FacebookBonus, whenFacebookBonus},
        {Event::AdminMoneyChange, whenAdminMoneyChange},
        {Event::InvitationByte, [](In in) { Global::getInstance()->setInvitationByte(in->readByte()); }},
        {Event::EntitiesUpdate, ServerEntities::whenPushed},
        {Event::VipLevelUp, VipUpgrade::apply},
        {Event::TextMessage, whenChat},
        {Event::FreeGold, whenFreeGold},
        {Event::Notifications,
         [](In in) { NotificationManager::getInstance()->sync(NotificationData::read(in)->counters); }},
        {Event::DialogWebview, [](In in) { callIfSet(onWebPage, DialogWebviewData::read(in)); }},
        {Event::SimpleTheme,
         [](In in) { in->readBool() ? Features::setSimpleThemeOn() : Features::setSimpleThemeOff(); }},
    };
    for (const auto& [event, handler] : handlers)
        ServerAPI::global(event, handler);
}

} // namespace tolvy
