#pragma once

#include "game/logic/CardData.h"
#include "ids/Event.h"
#include "network/connection/Answer.h"

#include <functional>
#include <map>

namespace tolvy {

class BKEvent;
class NetworkCommand;
class NetworkPackage;
class RecordBase;
struct FinishGameData;
struct TableInfoData;
struct TablePlayerData;
struct TableSyncData;

/// Answers chosen requests with canned messages, so that screens can be worked on with no server. A request whose code
/// has a scenario never reaches the network. The shipped client registers none.
class ServerAPIStub {
public:
    /// Reads the request's payload, and responds.
    using Scenario = std::function<void(BufferReader*)>;

    /// From the first call on, every request is offered to the stub.
    static ServerAPIStub* getInstance();

    /// Replaces any earlier scenario of that code.
    void on(int8_t code, Scenario scenario) { scenarios_[code] = std::move(scenario); }
    void on(Event request, Scenario scenario);
    bool hasScenario(int8_t code) const { return scenarios_.contains(code); }
    bool isStubEvent(const NetworkCommand* command) const;
    void process(NetworkCommand* command, Replies replies);

    // A null writer is an empty payload.
    static NetworkPackage* createPackage(int8_t code, const BufferWriter* payload);
    static BKEvent* createEvent(int8_t code, const BufferWriter* payload);
    /// Queues a message, which the active scene serves on a later frame like any from the server.
    static void response(int8_t code, const BufferWriter* payload);

    void initLoginStubs();
    void initHomeStubs();
    void initLobbyStubs();
    void initProfileStubs();
    void initMaNhanQuaStubs();
    void initFriendStubs();
    void initIngameStubs();
    void initLeaderStubs();
    void initFootballBetStub();
    void initVipStub();

    static void sendFinishGame(const FinishGameData* result);
    static void sendTableJoinPush(const TablePlayerData* player);
    static void sendTableAutoStart(int8_t seconds);
    static void sendTableSync(const TableSyncData* state);
    static void sendTableInfo(const TableInfoData* table);
    static void sendDiscard(const CardList& cards);

private:
    ServerAPIStub();

    /// A scenario that ignores the payload and replies with one record.
    void answer(Event request, Event reply, std::function<const RecordBase*()> sample);

    std::map<int8_t, Scenario> scenarios_;
};

} // namespace tolvy
