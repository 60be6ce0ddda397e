#pragma once

namespace tolvy {

/// The sounds of `SoundMap`. A "call" announces what a player does, on top of the effect that goes with it.
enum class Sound {
    None = -1,
    LobbyMusic = 1,
    SceneMusic = 2,
    PlayerJoins = 3,
    PlayerLeaves = 4,
    Ready = 5,
    Coins = 6,
    Warning = 7,
    /// A hand of more than four cards is beaten: another player's, or one's own.
    LongHandBeaten = 8,
    OwnLongHandBeaten = 9,
    /// Twos, a four of a kind or a run of pairs.
    BigPlay = 10,
    Play = 11,
    NewLead = 12,
    Deal = 13,
    OpenChat = 14,
    Click = 15,
    DialogOpen = 16,
    DialogOpenAtTable = 17,
    EnterTable = 18,
    Jackpot = 19,
    LeaveRequested = 20,
    LeaveWithdrawn = 21,
    GameResult = 22,
    Screenshot = 23,
    Shuffle = 24,
    Tick = 25,
    Win = 26,
    Lose = 27,
    SelectCards = 28,
    TopStraight = 29,
    DialogClose = 30,
    Chat = 31,
    CoinFlip = 32,
    CoinFlipEnd = 33,
    CoinFlipLose = 34,
    CoinFlipWin = 35,
    Firework = 36,

    // The first of a run with one call for each card number; see `callOf`.
    CallSingle = 101,
    CallPair = 201,
    CallTriple = 301,

    CallDeal = 500,
    CallLeave = 501,
    CallJoin = 502,
    CallBigHand = 503,
    CallHurry = 504,
    CallBeat = 505,
    CallStraight = 506,
    CallHigherStraight = 507,
    CallPass = 508,
    CallPassBigHand = 509,
    CallWin = 510,
    CallLose = 511,
};

/// The call for a single, pair or triple of a card number from 1 (ace) to 13 (king). Twos have `CallBigHand` instead.
constexpr Sound callOf(Sound run, int cardNumber)
{
    return static_cast<Sound>(static_cast<int>(run) + cardNumber - 1);
}

} // namespace tolvy
