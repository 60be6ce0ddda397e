/*
 * Supplies the answer for settings that neither the server, the web nor the user's file gives. Two
 * constant tables hold the switches and the numbers, and a run of single calls adds the texts.
 * `AppSettings` calls this once, from its constructor, and from then on only reads the result.
 * `formatSetting` also takes its replacement for a bad pattern from here.
 */
#include "core/settings/DefaultSettings.h"

#include "core/settings/AppSettings.h"
#include "core/storage/ValueStore.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "ids/Token.h"

namespace tolvy {
namespace {

// A key that no layer has reads as false, so dropping a true entry would switch that feature off
// for players without a value of their own. The false entries read the same as absent ones, but
// they put the key into the listing that `getLayer` gives.
constexpr std::pair<Setting, bool> kSwitches[] = {
    {Setting::MusicOn, true},
    {Setting::SoundOn, true},
    {Setting::VibrationOn, true},
    {Setting::ConnectAsync, true},
    {Setting::IapOn, true},
    {Setting::RefPool, true},
    {Setting::TableResumeMode, false},
    {Setting::ShowWinningsWithoutTax, false},
    {Setting::LastLoginFullTheme, false},
    {Setting::LabelFreeTables, true},
};

// Whole numbers are held as doubles too, and `getInt` and `getFloat` convert them when they are
// read. A missing entry reads as 0, which is rarely harmless: without `InvitationMuteSeconds`, the
// test in `shouldRejectInvitation` would compare the elapsed time with 0, and a refusal would
// lapse at once instead of after 1800 seconds.
constexpr std::pair<Setting, double> kNumbers[] = {
    {Setting::NameByteLimit, 14},
    {Setting::BannerStepSeconds, 0.03},
    {Setting::BannerStep, -2},
    {Setting::BannerPasses, 1},
    {Setting::MusicVolume, 1},
    {Setting::SoundVolume, 1},
    {Setting::FootballMinBet, 100000},
    {Setting::MaxShownRank, 100},
    {Setting::CatchUpSpeed, 10},
    {Setting::ServerPort, 19090},
    {Setting::ConnectTimeout, 8},
    {Setting::ReplyTimeout, 8},
    {Setting::PingInterval, 8},
    {Setting::ReconnectInterval, 8},
    {Setting::ReconnectDelay, 0.5},
    {Setting::ReconnectAttempts, 10},
    {Setting::FacebookPageSize, 25},
    {Setting::FootballMaxShownRank, 100},
    {Setting::LobbyMaxQueuedEvents, 20},
    {Setting::NewLeadDelay, 0.5},
    {Setting::ResultDelay, 4.5},
    {Setting::ResultAutoClose, 7},
    {Setting::ScrollThreshold, 30},
    {Setting::SeatCardsPerLine, 0},
    {Setting::SpreadStagger, 0.02},
    {Setting::SpreadSeconds, 0.3},
    {Setting::EmoticonLoops, 2},
    {Setting::TaxPercent, 6},
    {Setting::DealStagger, 0.03},
    {Setting::DealSeconds, 0.2},
    {Setting::PlayStagger, 0.07},
    {Setting::PlaySeconds, 0.2},
    {Setting::IdleTurnSeconds, 5},
    {Setting::TurnSeconds, 20},
    {Setting::TurnWarningSeconds, 5},
    {Setting::TipInterval, 17},
    {Setting::AutoLoginDelay, 0.2},
    {Setting::SettingsVersion, 1},
    {Setting::ToastSeconds, 2.5},
    {Setting::TeamLogoVersionInUse, 0},
    {Setting::TeamLogoVersion, 0},
    {Setting::ChatHistoryLength, 30},
    {Setting::ListPageSize, 20},
    {Setting::CacheLifetime, 604800},
    {Setting::CacheSizeLimit, -1},
    {Setting::TapDelay, 0.5},
    {Setting::NoticeSeconds, 3},
    {Setting::LoadingTimeout, 8},
    {Setting::ProtocolVersion, 1},
    {Setting::ReconnectBadgeAttempt, 1},
    {Setting::ChatZone, 7},
    {Setting::GameZone, 23},
    {Setting::SecondCardFieldMode, 2},
    {Setting::FirstCardFieldMode, 2},
    {Setting::LowMemoryThreshold, 100},
    {Setting::InvitationMuteSeconds, 1800},
    {Setting::PrivacyVersion, 0},
};

} // namespace

// Adds to the store and does not clear it first.
void initDefaultValues(ValueStore& defaults)
{
    // Separate loops keep the types apart: `set` receives a bool here and a double below. In one
    // table of doubles, true would be stored as the number 1.
    for (const auto& [key, value] : kSwitches)
        defaults.set(key, value);
    for (const auto& [key, value] : kNumbers)
        defaults.set(key, value);

    // This key is a plain text and not a `Setting`, so it cannot stand in the table of numbers.
    defaults.set(AppSettings::kScrambleKey, 90);
    defaults.set(Setting::StoreUrl, Token::DefaultStoreUrl);
    defaults.set(Setting::SupportPhone, Token::DefaultSupportPhone);
    defaults.set(Setting::ServerHost, Token::DefaultServerHost);
    defaults.set(Setting::FallbackHost, Token::DefaultFallbackHost);
    defaults.set(Setting::FacebookAppId, Token::DefaultFacebookAppId);
    defaults.set(Setting::FacebookInviteReward, Text::DefaultInviteReward);
    defaults.set(Setting::FootballHelpUrl, Token::DefaultFootballHelpUrl);
    defaults.set(Setting::TeamLogoUrl, Token::DefaultTeamLogoUrl);
    defaults.set(Setting::ShareMessages, Text::DefaultShareMessage);
    defaults.set(Setting::ShareUrl, Token::DefaultShareUrl);
    defaults.set(Setting::NewsUrl, Token::DefaultNewsUrl);
    // Shares its token with `FallbackHost`, so a change of that token moves both.
    // `ServerHostOverride` has no default, which lets `getFirst` pass on to this source when no
    // other layer sets an override.
    defaults.set(Setting::WebSettingsSource, Token::DefaultFallbackHost);
    // Takes one argument, the source. It has to be a valid positional pattern itself, since it is
    // what replaces a bad one.
    defaults.set(Setting::WebSettingsPattern, Token::DefaultWebSettingsPattern);
    // Split at the source separator; the parts are tried in their order here, after the first
    // source.
    defaults.set(Setting::WebSettingsMoreSources, Token::DefaultWebSettingsSources);
    // Has to be a complete URL, because no pattern is applied to it.
    defaults.set(Setting::WebSettingsLastUrl, Token::DefaultWebSettingsUrl);
    defaults.set(Setting::HomeUrl, Token::DefaultHomeUrl);
    defaults.set(Setting::FanPageUrl, Token::DefaultFanPageUrl);
    defaults.set(Setting::SupportEmail, Token::DefaultSupportEmail);
    defaults.set(Setting::HelpUrl, Token::DefaultHelpUrl);
    defaults.set(Setting::BillingSecret, Token::DefaultBillingSecret);
    defaults.set(Setting::IapSecret, Token::DefaultIapSecret);
    defaults.set(Setting::PushRegistrationUrl, Token::DefaultPushRegistrationUrl);
    defaults.set(Setting::PrivacyUrl, Token::DefaultPrivacyUrl);
}

} // namespace tolvy
