/*
 * Names the one-byte codes that tell a receiver which fields follow. Message::frame writes the
 * code right after the length, and Message::take casts that byte back unchecked, so a number
 * without a name here can also arrive. The numbers are the protocol: both ends must agree on them,
 * and a new one has to be unused and fit a byte.
 */
#pragma once

#include <cstdint>

namespace tolvy::loopback {

/// The event codes. A request and its reply share one, unless the reply is named too.
// clang-format off
enum class Op : uint8_t {
    // The session
    Login = 3, Logout = 4, LoginFailed = 5, LoggedOut = 16, Reconnect = 18, ReconnectFailed = 19, Kicked = 20,
    // Register is answered with Login, whose first field is the new account's id.
    NewConnection = 58, Register = 86, ForgotPassword = 102, Entities = 126, SwitchScene = 134, ServerSettings = 137,
    LoginFacebook = 157, Ping = 168, UpdatePasswordFailed = 181, UpdatePassword = 182, NewConnectionFailed = 196,
    SessionRefused = 216, Resumed = 9, ResumeFailed = 21, Resume = 24, SetUpAccount = 27,

    // The rooms
    JoinTable = 7, JoinTableFailed = 10, RoomTables = 22, CreateTable = 30, RoomVips = 31, SwitchRoom = 35,
    // GetRoomTables is answered with RoomTables, as GetRoomVips is with RoomVips.
    JoinRoom = 42, RoomTableSize = 46, RoomTable = 48, AutoFindTable = 56, GetRoomTables = 63, WaitingPlayers = 64,
    // QuickPlay and AutoFindTable do the same, and a seat found is answered with JoinTable.
    Invite = 66, Invitation = 67, QuickPlay = 68, LeaveRoom = 71, RoomVipsChanged = 111, WaitingTables = 140,
    // FindTable is answered with RoomTable or FindTableFailed.
    FindTable = 141, FindTableFailed = 142, GetRoomVips = 144, RoomTableStatus = 214, CreateTableFailed = 226,

    // The table
    LeaveTable = 8, Deal = 25, Discard = 28, Chop = 34, Finish = 36, PlayerStatus = 43, SetupTable = 47,
    // TableInfo asks for the state that comes as TableSync.
    TableSync = 51, Sync = 53, TableInfo = 59, TimeoutLeave = 74, InstantWin = 77, JackpotWin = 98, Jackpot = 100,
    Idle = 119, Countdown = 143, PrepareGame = 189, Continue = 190, BetChanged = 205, TableLimit = 206,
    StartSync = 213, MoneyChanged = 223,

    // Chat, friends and profiles
    Chat = 23, SearchName = 26, ChatContacts = 37, ChatHistory = 39, AddFriend = 88, Friends = 89, UpdateProfile = 95,
    UpdateProfileFailed = 96, Profile = 99, Caption = 114, Richest = 115, ShareBonus = 117, FacebookFriends = 121,
    // InvitedFriends only asks which names are new; InviteFriends records them and pays.
    ClearUnread = 123, DeleteChatHistory = 139, SearchNearby = 145, InvitedFriends = 152, InviteFriends = 153,
    FriendAdded = 207, FriendRemoved = 220, RemoveFriend = 233, ProfileOverview = 238, SelectAvatar = 251,

    // The shop, gift codes, VIP and mail
    GiftCode = 32, GiftCodeFailed = 33, BuyItem = 127, VipLevelUp = 131, BuyByText = 138, GiftCodes = 146,
    ClaimGift = 147, ClaimGiftFailed = 148, VerifyReceipt = 158, Inbox = 169, SendMailFailed = 170, DeleteMail = 171,
    SendMail = 172, MailContent = 173, ReplyMail = 174, VipRanking = 175, RateAdmin = 176, CardTopUp = 202,
    Promotion = 6, ContentProvider = 204, ValidatePurchase = 246, VerifyPurchase = 247, BuyItemFailed = 252,

    // The mini-games
    FlipCoin = 49, FlipCoinInfo = 50, Matches = 103, OwnBets = 104, LatestBets = 105, WinningBets = 106,
    PlaceBet = 107, PlayerBets = 108, ClaimBet = 109, BetInfo = 110, ClaimBetFailed = 112, PlaceBetFailed = 113,

    // Pushes for any screen
    FreeGold = 118, SimpleTheme = 125, WebDialog = 135, Notifications = 136, InvitationByte = 151, Toast = 164,
    AdminMoneyChange = 177, Banner = 185, Maintenance = 192, MoneyCredited = 249,
};
// clang-format on

} // namespace tolvy::loopback
