/*
 * Plays a lying server and a careless player against the client, and brings the client back to a
 * working game afterwards. Random choices come from one generator, so a seed replays a run as long
 * as the draws keep their number and order. `forge` builds damaged messages from honest samples;
 * they reach the client through `inject`, or through the handlers that `forgeReplies` wraps around
 * the server's own. The flag `isHonest_` turns those wrappers off without removing them, and the
 * login path relies on this.
 */
#include "hostile/Mischief.h"

#include "core/session/Global.h"
#include "network/connection/NetworkHandlerDefault.h"
#include "network/wire/ApiVersion.h"
#include "network/wire/BKEvent.h"
#include "platform/engine/nodes/Label.h"
#include "protocol/RecordCase.h"
#include "support/Environment.h"
#include "ui/scene/SceneManager.h"

namespace tolvy {
namespace {

constexpr int kCodes = 256;
/// The table has the most state to confuse, so it gets more than its share.
constexpr Op kTableEvents[] = {Op::JoinTable,   Op::LeaveTable, Op::Deal,         Op::Discard,      Op::Discard,
                               Op::Chop,        Op::Finish,     Op::PlayerStatus, Op::TableSync,    Op::TableInfo,
                               Op::InstantWin,  Op::JackpotWin, Op::Jackpot,      Op::Idle,         Op::Countdown,
                               Op::PrepareGame, Op::BetChanged, Op::StartSync,    Op::MoneyChanged, Op::Chat};

bool endsSession(Op op)
{
    return op == Op::LoggedOut || op == Op::Kicked || op == Op::SessionRefused;
}

// Collects depth first, a parent before its children, so a named panel and the label inside it can
// both end up in the list.
void collectTargets(Node* node, std::vector<Node*>& targets)
{
    // An invisible node hides its whole subtree, whatever the children say of themselves.
    if (!node->isVisible())
        return;
    if (!node->getName().empty() || dynamic_cast<Label*>(node))
        targets.push_back(node);
    for (Node* child : node->getChildren())
        collectTargets(child, targets);
}

} // namespace

std::vector<SceneId> playersScenes()
{
    using enum SceneId;
    return {Login,   MainLobby, GameLobby, Table,  Shop,     Profile,     Vip,    VipMail,
            Friends, Promotion, Chat,      Nearby, FlipCoin, FootballBet, WebView};
}

Mischief::Mischief() : random_(fromEnvironment("TOLVY_TEST_SEED", 1))
{
    // A link that is tapped must find no browser to open.
    setenv("PATH", "/nonexistent", 1);
    // Several records may share a code. The multimap keeps them all, and `forge` later picks among
    // them.
    for (const RecordCase& record : wellFormedRecords()) {
        const Bytes payload = hex(record.payload);
        samples_.emplace(Op{record.code}, std::string(payload.begin(), payload.end()));
    }
}

int Mischief::rounds(int usual)
{
    return fromEnvironment("TOLVY_TEST_ROUNDS", usual);
}

std::string Mischief::nonsense()
{
    static const std::vector<std::string> pieces = {
        "",         "0",          "-1", "1e38", "nan", "2147483647", "-9223372036854775808", "true",
        "{0}",      "{9}",        "{",  "%s%n", "%d",  "<text",      "<img src=\"../x\"/>",  "<br/>",
        "\xff\xc3", "Nguyễn Ánh", "\n", ",",    "(",   "../../x",    std::string(300, 'W')};
    std::string text = pieces[pick(pieces.size())];
    // Each further piece has one chance in three, so two texts in three are a single piece and the
    // rest are joined from several.
    while (oneIn(3))
        text += pieces[pick(pieces.size())];
    return text;
}

// Overwrites bytes in place and never changes the length; cutting is left to `forge`. A third of
// the non-empty payloads come back untouched, since the loop may end before its first change.
std::string Mischief::mutate(std::string payload)
{
    static constexpr uint8_t kEdges[] = {0, 1, 2, 3, 4, 5, 0x7f, 0x80, 0xff};
    while (!payload.empty() && !oneIn(3)) {
        const size_t at = pick(payload.size());
        // The run is clipped at the end of the payload: with 10 bytes and a start at 7, a run of 8
        // becomes 3.
        const size_t length = std::min<size_t>(oneIn(4) ? 8 : 1, payload.size() - at);
        payload.replace(at, length, length, static_cast<char>(kEdges[pick(std::size(kEdges))]));
        // Giving the first byte a value of its own makes patterns such as 7f ff ff or 80 00 00,
        // the extremes of a signed integer written high byte first.
        if (length > 1)
            payload[at] = static_cast<char>(kEdges[pick(std::size(kEdges))]);
    }
    return payload;
}

Message Mischief::forge(Op op)
{
    // The samples are what the server has really sent in this run, and to them are added the
    // well-formed records of the same code.
    std::vector<Message> honest = server.sent(op);
    for (auto [sample, end] = samples_.equal_range(op); sample != end; ++sample)
        honest.emplace_back(op, sample->second);
    std::string payload;
    if (honest.empty() || oneIn(6)) {
        payload.resize(oneIn(4) ? 0 : pick(80));
        // Half of the draws are limited to 0 to 3, so that small counts and flags turn up often
        // among the noise.
        std::ranges::generate(payload, [&] { return static_cast<char>(oneIn(2) ? pick(4) : pick(256)); });
    } else {
        payload = mutate(honest[pick(honest.size())].payload);
        // The `+ 1` lets the full length be drawn as well, and keeps `pick` from dividing by zero
        // when the payload is empty.
        if (oneIn(5))
            payload.resize(pick(payload.size() + 1));
    }
    return {op, payload};
}

Op Mischief::anyEvent()
{
    // At a table two draws in three come from the table's own list; the third falls through to the
    // whole range of codes.
    if (app.sceneId() == SceneId::Table && !oneIn(3))
        return kTableEvents[pick(std::size(kTableEvents))];
    Op op = static_cast<Op>(pick(kCodes));
    // A code that ends the session is kept with one chance in twenty and is otherwise drawn again,
    // so it stays possible but rare.
    while (endsSession(op) && !oneIn(20))
        op = static_cast<Op>(pick(kCodes));
    return op;
}

void Mischief::inject(const Message& message)
{
    // The frame has to take the form that the client currently expects, or it would be misread
    // from its header on.
    const std::string frame =
        message.frame(ApiVersion::hasEventIndex() ? loopback::FrameForm::Indexed : loopback::FrameForm::Short);
    NetworkHandlerDefault::enqueue(BKEvent::fromFrame({frame.begin(), frame.end()}));
}

void Mischief::forgeReplies()
{
    isHonest_ = false;
    for (int code = 0; code < kCodes; ++code) {
        // `on` returns the handler that it replaces, but the new one must already refer to it. The
        // shared pointer gives the lambda a place that is filled in after the registration.
        const auto honest = std::make_shared<loopback::Handler>();
        *honest = server.on(static_cast<Op>(code), [this, honest](loopback::Request& in) {
            // Requests that open a session are never forged, so a login stays possible while the
            // server lies.
            const bool opensSession = in.op == Op::Register || in.op == Op::Login;
            if (!isHonest_ && !opensSession && oneIn(2))
                in.reply(forge(in.op));
            // The real handler runs even after a forged reply, so the server's own state moves on
            // as usual. It is empty for codes that had no handler.
            if (*honest)
                (*honest)(in);
        });
    }
}

Vec2 Mischief::somewhereThatListens()
{
    std::vector<Node*> targets;
    // An open dialog takes the place of the scene, so the targets are then the dialog's nodes
    // alone.
    collectTargets(app.dialog() ? static_cast<Node*>(app.dialog()) : app.scene(), targets);
    // The empty list must be caught before `pick`, which takes a remainder by the count. The point
    // is then any whole percentage of the screen, from 0 to 99.
    if (targets.empty() || oneIn(4))
        return {TUI::screenWidth() * pick(100) / 100, TUI::screenHeight() * pick(100) / 100};
    Node* node = targets[pick(targets.size())];
    return node->toWorld({TUI::width(node) / 2, TUI::height(node) / 2});
}

void Mischief::actAtRandom()
{
    // The point is drawn even when text is typed instead. Moving this line would change what a
    // given seed replays.
    const Vec2 point = somewhereThatListens();
    if (TextInput::focused() && oneIn(2)) {
        TextInput::focused()->insertText(nonsense());
        app.step();
    } else if (oneIn(8)) {
        app.dragAt(point, Vec2(pick(800) - 400, pick(800) - 400), 3 * App::kFrame);
    } else if (oneIn(25) && app.sceneId() != SceneId::Login) {
        app.pressBack();
    } else {
        app.tapAt(point);
    }
    app.step(oneIn(4) ? 0.25 : App::kFrame);
}

void Mischief::logInAgain()
{
    // The login needs truthful answers, so forging is suspended here, and the former state is put
    // back at the end.
    const bool wasHonest = std::exchange(isHonest_, true);
    server.cut();
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Switches to a scene other than the present one first: from Login the way goes through
        // Loading and back.
        SceneManager::getInstance()->switchScene(app.sceneId() == SceneId::Login ? SceneId::Loading : SceneId::Login);
        app.runFor(1);
        open(SceneId::Login);
        app.runFor(1);
        // A dialog or a missing button uses up the attempt. After five the method returns without
        // a login, and it is left to the caller's next wait to notice.
        if (app.dialog() || !app.isVisible("quickLogin"))
            continue;
        app.tap("quickLogin");
        app.waitUntil([&] { return app.sceneId() != SceneId::Login && app.scene()->isReady(); }, 30, "the login");
        break;
    }
    isHonest_ = wasHonest;
}

void Mischief::stayLoggedIn()
{
    if (!Global::getInstance()->getPlayerInfo()->isLoggedIn())
        logInAgain();
}

void Mischief::returnTo(SceneId id)
{
    if (app.sceneId() == id)
        return;
    if (id != SceneId::Login)
        stayLoggedIn();
    loopback::Account& player = server.player();
    if (id == SceneId::Table) {
        // Losses from earlier rounds are made good with the gold of a fresh account before the
        // player takes a seat.
        player.gold = loopback::Account().gold;
        if (!player.table)
            server.openTable({.bots = 1 + pick(3)}).sit(player);
        // Room and table are read from the server's account, so the client goes where the server
        // has the player seated.
        SceneManager::getInstance()->switchToTable(static_cast<int8_t>(player.room), player.table->id);
    } else {
        SceneManager::getInstance()->switchScene(id);
    }
    app.runFor(0.5);
}

// The order matters: honesty first, then the old table is left and the new one prepared, and only
// then the login, whose hook seats the player there.
void Mischief::expectAGame()
{
    beHonest();
    loopback::Account& player = server.player();
    player.gold = loopback::Account().gold;
    if (loopback::Table* left = player.table) {
        // Paused before the player is taken out, so that the abandoned game does not go on.
        left->isPaused = true;
        left->remove(player);
    }
    loopback::Table& table = server.openTable({.size = 2, .bots = 1});
    // The rounds may have left every bot of the room at a table of its own, or too poor for the bet.
    if (table.count() == 0) {
        loopback::Account& bot = server.accounts.addBot("Bảo Vy", loopback::Account().gold);
        bot.room = table.setup.room;
        table.sit(bot);
    }
    table.setDeal({"3b"}, 0);
    // A request that the rounds left on its way may have seated the player somewhere else since.
    server.onLogin = [&](loopback::Account& account) {
        if (account.table && account.table != &table)
            account.table->remove(account);
        if (!account.table)
            table.sit(account);
    };
    logInAgain();
    app.waitForScene(SceneId::Table);
    app.waitFor("discard", 60);
    app.runFor(2);
    app.tapAt(app.find("hand")->toWorld({20, 100}));
    app.runFor(0.5);
    app.tap("discard");
    // Thirteen cards are dealt, so a smaller hand on the server's side proves that the card was
    // accepted there and not merely moved on the screen.
    app.waitUntil([&] { return table.seatOf(player).hand.size() < 13; }, 5, "the card to be played");
}

} // namespace tolvy
