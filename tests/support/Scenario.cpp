/*
 * Runs the client and the loopback server in one process and on one clock: the server is polled
 * before each frame, so stepping the app moves both. The settings are pointed at the server's
 * ports before launch, and a login hook shapes the account as the client arrives. The waiting
 * helpers then watch what either side has received.
 */
#include "support/Scenario.h"

#include "core/settings/AppSettings.h"
#include "network/commands/Request.h"
#include "network/connection/ServerAPI.h"
#include "platform/engine/base/Clock.h"
#include "server/Table.h"
#include "ui/scene/SceneManager.h"

#include <memory>

namespace tolvy {
namespace {

constexpr std::string_view kUsualWebPort = ":19091";

} // namespace

Scenario::ServedApp::ServedApp(loopback::Server& server) : server_(server)
{
    AppSettings* settings = AppSettings::getInstance();
    settings->set(Setting::ServerPort, server.port());
    const std::string webPort = ":" + std::to_string(server.web.port());
    // Defaults that mention the usual web port are redirected: if the server got port 40123,
    // ":19091/a" becomes ":40123/a". Other defaults stay as they are.
    for (const auto& [key, usual] : settings->getLayer(AppSettings::Layer::Defaults)) {
        if (const size_t at = usual.find(kUsualWebPort); at != std::string::npos)
            settings->set(key, std::string(usual).replace(at, kUsualWebPort.size(), webPort));
    }
    server.poll(Clock::now());
}

void Scenario::ServedApp::beforeFrame()
{
    server_.poll(Clock::now());
}

void Scenario::launchAs(const std::function<void(loopback::Account&)>& prepare, SceneId arrival)
{
    server.onLogin = [prepare](loopback::Account& player) {
        player.features.clear();
        if (prepare)
            prepare(player);
    };
    app.launch();
    app.waitForScene(arrival);
    // Cleared so that a later login, as after a lost link, does not strip the account's features
    // or prepare it a second time.
    server.onLogin = {};
}

loopback::Account& Scenario::logIn(std::function<void(loopback::Account&)> prepare)
{
    launchAs(prepare, SceneId::MainLobby);
    return server.player();
}

loopback::Table& Scenario::sitDown(const loopback::TableSetup& setup)
{
    // The table must exist before the launch, because the player is seated during login and that
    // is what brings the client straight to the table scene.
    loopback::Table& table = server.openTable(setup);
    launchAs([&](loopback::Account& player) { table.sit(player); }, SceneId::Table);
    // The scene can be up before the server has heard from it, so the seat has to go live first;
    // `settle` then waits for the state sent in reply.
    app.waitUntil([&] { return table.seatOf(server.player()).isLive; }, 30, "the client to ask for the table");
    settle();
    return table;
}

std::string Scenario::showInTheFinder(const loopback::Table& table)
{
    // The reply has to be in place before the tap that makes the client ask for it.
    server.answer(Op::WaitingTables, table.describe(Message(Op::WaitingTables).i16(1)));
    const std::string row = "table" + std::to_string(table.id);
    app.tap("findTable");
    app.waitForDialog();
    app.waitFor(row);
    return row;
}

void Scenario::open(SceneId id)
{
    SceneManager::getInstance()->switchScene(id);
    app.waitForScene(id);
}

void Scenario::settle()
{
    // The link keeps its order, so once the client has served this, it has served all that went before.
    const auto isServed = std::make_shared<bool>(false);
    // The handler may outlive this call, for instance when the wait throws, so it shares the flag
    // instead of referring to a local.
    ServerAPI::global(Event::Reserved241, [isServed](BufferReader*) { *isServed = true; });
    server.push(Message(static_cast<Op>(241)));
    app.waitUntil([&] { return *isServed; }, 30, "the client to serve its events");
}

void Scenario::waitUntilIdle()
{
    // A ping is sent behind whatever the client still has to send.
    const size_t pings = server.received(Op::Ping).size();
    app.step();
    Request(Event::Ping).send();
    // If 4 pings had come before, this waits for the fifth. `settle` then makes sure that the
    // client has served the answers, too.
    waitForRequest(Op::Ping, pings + 1);
    settle();
    app.runFor(0.1);
}

void Scenario::restartServer()
{
    // The client knows no other ports, and a port given back could be taken meanwhile.
    loopback::Options options = server.options;
    options.gamePort = server.port();
    options.webPort = server.web.port();
    loopback::Server::Records records = server.records();
    server.save();
    // Rebuilt in the same storage because the app holds a reference to this object. The old server
    // must be gone first to free its ports, so its options and records are taken out above.
    // References obtained from it earlier must not be used afterwards.
    std::destroy_at(&server);
    std::construct_at(&server, std::move(options), std::move(records));
}

loopback::Reader Scenario::waitForRequest(Op op, size_t count)
{
    app.waitUntil([&] { return server.received(op).size() >= count; }, 30,
                  "request " + std::to_string(static_cast<int>(op)));
    // `count` starts at 1: a count of 2 reads index 1.
    return server.received(op).at(count - 1);
}

loopback::PlainClient& Scenario::companion()
{
    // A list keeps earlier companions where they are when another is added. The callback steps the
    // app, and with it the server.
    return companions_.emplace_back(server, [this] { app.step(); });
}

} // namespace tolvy
