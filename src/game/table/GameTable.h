#pragma once

#include "game/table/TableData.h"
#include "game/table/cards/TableDeck.h"
#include "game/table/panels/TableChat.h"
#include "game/table/panels/TableInfo.h"
#include "game/table/panels/TableTimer.h"
#include "game/table/seats/TableSeats.h"
#include "social/chat/ChatManager.h"
#include "ui/widgets/Toasts.h"

#include <optional>

namespace tolvy {

class BKEvent;
class TDialog;
struct RoomTableData;

/// Why a seat is given up. Two of the reasons only say what will happen when the game ends.
enum class LeaveReason : int8_t {
    Left = 0,
    Registered = 1,
    Withdrawn = 2,
    Idle = 3,
    OutOfGold = 4,
    RemovedByOwner = 5
};

/// Runs the card table. Each event from the server becomes a step in one queue, so the animations play in the order of
/// the events, each from the state that the one before has left. Only the player's gold changes on arrival.
///
/// GameTable.cpp has the seating, GameTableScripts.cpp the game, and GameTableRequests.cpp what the player starts.
class GameTable : public Node {
public:
    static GameTable* create() { return make<GameTable>(); }
    GameTable();
    ~GameTable() override;
    /// Once it has its size.
    void initContent();
    void cleanup() override;

    TableData* getData() const { return data_; }
    TableSeats* getSeats() const { return seats_; }
    TableDeck* getDeck() const { return deck_; }
    TableChat* getChat() const { return chat_; }
    bool isWaiting() const { return data_->isWaiting(); }
    bool isStarting() const { return data_->isStarting(); }
    bool isPlaying() const { return data_->isPlaying(); }
    bool isMyselfPlaying() const { return mySeat()->isPlaying(); }
    /// Whether events are still being played out.
    bool isAnimating() const { return scripts_->isRunning(); }

    void sendGetTableInfo();
    /// Moves to another table.
    void joinTableCallback(RoomTableData* table);
    void sendChangeBetMoney(int64_t bet);
    void sendDealCards();
    /// A hand that does not beat the table, or null, is refused with a toast.
    void sendDiscard(const Hand* hand);
    void sendPass();
    void sendChat(const std::string& text);
    void sendLeaveTable();
    /// Tells the player something for a few seconds, across the felt between the seats.
    void notify(const Words& text, float seconds = Toasts::kUsualSeconds);

    /// Hears that the seat is given up, before the scene is left.
    void onSessionEnded(std::function<void(LeaveReason)> ended) { sessionEnded_ = std::move(ended); }
    void onGoldChanged(int64_t) { showOwnGold(); }
    void resumeReconnect();
    void resumePause();
    static void whenKicked(BufferReader* in);

    /// No cards are a pass.
    ScriptAction* play(TableSeat* seat, const RetainedCards& cards);

private:
    using EventList = std::vector<BKEvent*>;

    /// Which of the player's turns of a game the table shows. On each later one the own cards or the hand to beat
    /// differ, since a player who passes sits out until a new lead, and no card is played twice.
    struct OwnTurn {
        int game = -1;
        std::string cards;
        std::string toBeat;
        bool operator==(const OwnTurn&) const = default;
    };
    /// A play or a pass tapped while the link was down, for the turn on which it was tapped.
    struct HeldMove {
        RetainedCards cards;
        OwnTurn turn;
    };

    MySeat* mySeat() const { return seats_->getMySeat(); }
    bool isMine(int8_t position) const { return position >= 0 && position == mySeat()->position; }
    bool mayPlay() const { return isPlaying() && seats_->isMyTurn(); }
    void enqueue(ScriptAction::Done change);
    void cancelScripts();

    // Seating
    void preRegisterEvents();
    void registerEvents();
    void whenTableInfoReturn(BufferReader* in);
    void whenTableSync(BufferReader* in);
    void whenStartSync(BufferReader*) { registerEvents(); }
    void whenPrepareNewGame(BufferReader*);
    void whenTableAutoStart(BufferReader* in);
    void whenTableJoin(BufferReader* in);
    void whenTableLeave(BufferReader* in);
    void whenPlayerStatusChanged(BufferReader* in);
    void whenAssignAsTableOwner(BufferReader* in);
    void whenBetMoneyUpdated(BufferReader* in);
    void whenJackpotUpdate(BufferReader* in);
    void whenContinueGame(BufferReader*) { closeResult(true); }
    void whenIdle(BufferReader*);
    void whenChat(const ChatData* message);
    void changeInfo(std::function<void(TableInfoData&)> change);
    void setJackpot(int64_t amount);
    void unseat(int8_t position);
    ScriptAction* syncTable(TableSyncData* sync);
    void reset();
    void resetTable();
    void resetTurn();

    // The game
    void whenDealCards(BufferReader* in);
    void whenDiscard(BufferReader* in);
    void whenSlash(BufferReader* in);
    void whenFinishGame(BufferReader* in);
    void whenAutoWin(BufferReader* in);
    void whenJackpotWin(BufferReader* in);
    void whenPlayerMoneyChanged(BufferReader* in);
    ScriptAction* dealCards(DealCardsData* deal);
    ScriptAction* discard(const RetainedCards& cards, float arrival);
    ScriptAction* pass(TableSeat* seat);
    ScriptAction* throwCards(TableSeat* seat, const CardList& cards);
    ScriptAction* handOverTurn(float arrival);
    ScriptAction* slash(const SlashData* transfer);
    ScriptAction* finishGame(FinishGameData* result);
    ScriptAction* autoWin(const FinishGameData* result);
    ScriptAction* releaseJackpot();
    ScriptAction* jackpotWin(JackpotWinData* win);
    ScriptAction* showGameResult(FinishGameData* result);
    void whenResultClosed(bool continues);
    void closeResult(bool continues);
    /// Closes it with no further effect.
    void dropResult();

    // The own gold. Each reads its event, credits the player's share, and returns the record.
    SlashData* creditSlash(BufferReader* in);
    FinishGameData* creditResult(BufferReader* in);
    JackpotWinData* creditJackpot(BufferReader* in);
    /// The player's id and the amount.
    std::pair<int32_t, int32_t> creditMoneyChange(BufferReader* in);
    void processMoneyEvents(const EventList& events);
    /// The wallet takes the own share of a change when it arrives, and the own seat shows it when its script runs.
    void creditOwn(int64_t amount);
    void showGold(TableSeat* seat, int64_t change);
    /// The wallet's gold, less what the scripts have still to show.
    void showOwnGold();

    // Leaving and coming back
    void sendSync();
    /// Plays or, with no cards, passes; while the link is down, the move waits until the table is back.
    void sendMove(const CardList& cards);
    OwnTurn ownTurn() const;
    /// Once the table has heard where the game stands after the link is back and has played that out: the move goes
    /// if the turn on which it was tapped still stands, on the same cards, and is dropped otherwise.
    void sendHeldMove(const HeldMove& held);
    void sendJoinTable(int32_t tableId, const std::string& password);
    void whenMyLeave(LeaveReason reason);
    void whenTimeoutLeave(BufferReader*);
    void tableLeave(LeaveReason reason);
    void returnToRoom(LeaveReason reason);
    std::optional<LeaveReason> checkMyLeaveStatus(const EventList& events) const;
    static bool checkForNewGame(const EventList& events);

    Retained<ScriptDirector> scripts_ = ScriptDirector::create();
    Retained<TableData> data_ = make<TableData>();
    Retained<TableChat> chat_;
    Retained<TableDeck> deck_;
    Retained<TableInfo> topBar_;
    Retained<TableSeats> seats_;
    Retained<TableTimer> timer_;
    Weak<TDialog> result_;
    bool eventsBound_ = false;
    bool dealing_ = false;
    /// The own gold credited whose scripts have not yet shown it.
    int64_t ownGoldToShow_ = 0;
    /// While credits are taken from events that no script will show.
    bool isCatchingUp_ = false;

    /// The jackpot's news wait while an instant win is shown, since they would give it away.
    struct HeldJackpot {
        int64_t amount = 0;
        Retained<JackpotWinData> win;
    };
    std::optional<HeldJackpot> heldJackpot_;
    std::optional<HeldMove> heldMove_;

    std::function<void(LeaveReason)> sessionEnded_;
    const ChatManager::Handler chatHandler_ = [this](ChatData* message) { whenChat(message); };
};

} // namespace tolvy
