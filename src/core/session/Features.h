/*
 * Gives names to the feature bits of the login record, so that callers need not know their numbers
 * or their sense. Every question goes through hasFeature and every change through set.
 */
#pragma once

namespace tolvy {

/// The bits of the login record's flags.
enum class Feature {
    // The position is the bit number, from 0 here to 16 for NoFacebookAvatar. Inserting or
    // reordering entries would make the later ones read other bits.
    SetupAccount,
    SimpleTheme,
    // A name with No marks a bit that switches something off when it is set.
    NoShareBonus,
    NoGiftCode,
    NoNews,
    NoFlipCoin,
    NoFootballBet,
    NoVip,
    JustRegistered,
    BuyVipGolds,
    Events,
    NoFacebookInvite,
    MinorUpdate,
    MajorUpdate,
    NoIap,
    NoPushNotification,
    NoFacebookAvatar,
};

/// What the server has switched on or off for this player. With nobody signed in every bit is clear; a change lasts
/// until the next login.
class Features {
public:
    static bool hasFeature(Feature feature);

    // These report the bit as it stands, so they are false while nobody is signed in.
    static bool setupAccount() { return hasFeature(Feature::SetupAccount); }
    static bool isSimpleTheme() { return hasFeature(Feature::SimpleTheme); }
    static bool isRegister() { return hasFeature(Feature::JustRegistered); }
    static bool buyVipGolds() { return hasFeature(Feature::BuyVipGolds); }
    static bool events() { return hasFeature(Feature::Events); }
    static bool minorUpdate() { return hasFeature(Feature::MinorUpdate); }
    static bool majorUpdate() { return hasFeature(Feature::MajorUpdate); }

    // These negate the bit, so they are true while nobody is signed in: news() turns false only
    // when NoNews is set.
    static bool shareFacebookBonus() { return !hasFeature(Feature::NoShareBonus); }
    static bool maNhanQua() { return !hasFeature(Feature::NoGiftCode); }
    static bool news() { return !hasFeature(Feature::NoNews); }
    static bool flipCoinGame() { return !hasFeature(Feature::NoFlipCoin); }
    static bool footballBetGame() { return !hasFeature(Feature::NoFootballBet); }
    static bool vip() { return !hasFeature(Feature::NoVip); }
    static bool facebookInvite() { return !hasFeature(Feature::NoFacebookInvite); }
    static bool iap() { return !hasFeature(Feature::NoIap); }
    static bool pushNotification() { return !hasFeature(Feature::NoPushNotification); }
    static bool customFacebookAvatar() { return !hasFeature(Feature::NoFacebookAvatar); }

    // Changes the login record in memory only; nothing is sent from here.
    static void setSetupAccountOff() { set(Feature::SetupAccount, false); }
    static void setSimpleThemeOn() { set(Feature::SimpleTheme, true); }
    static void setSimpleThemeOff() { set(Feature::SimpleTheme, false); }
    static void setRegisterOff() { set(Feature::JustRegistered, false); }
    static void setBuyVipGoldsOn() { set(Feature::BuyVipGolds, true); }
    static void setBuyVipGoldsOff() { set(Feature::BuyVipGolds, false); }
    static void setMinorUpdateOff() { set(Feature::MinorUpdate, false); }
    static void setMajorUpdateOff() { set(Feature::MajorUpdate, false); }

private:
    static void set(Feature feature, bool on);
};

} // namespace tolvy
