// A new shape of the screen moves and sizes what is on it, and nothing else.

#include "ids/Text.h"
#include "minigames/flipcoin/FlipCoinScene.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/widgets/EditBox.h"
#include "platform/engine/widgets/ScrollView.h"
#include "server/Mailboxes.h"
#include "server/MiniGames.h"
#include "table/TableScenario.h"
#include "ui/components/BitmapLabel.h"
#include "ui/dialog/TDialog.h"
#include "ui/scene/TScene.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tolvy {
namespace {

constexpr Size kNarrowest{1080, 720};
constexpr Size kWidest{1560, 720};
constexpr Size kUsual{1280, 720};

/// The shape at which a state is reached, and those that the screen then takes in turn.
struct Start {
    /// None is the shape at which the tests are launched.
    std::optional<Size> shape;
    std::vector<Size> shapes;
};

const Start kStarts[] = {
    {{}, {kNarrowest, kWidest, kUsual}},
    {kWidest, {kNarrowest, kUsual}},
    {kNarrowest, {kWidest, kUsual}},
};

std::string nameOf(Size shape)
{
    return fmt::format("{}x{}", shape.width, shape.height);
}

void PrintTo(const Start& start, std::ostream* out)
{
    *out << (start.shape ? "from " + nameOf(*start.shape) : "as launched");
}

/// What the player chose, typed and looks at, which a new shape must leave as it is. A list may show more or fewer
/// rows in another width, so of a list only how far it is scrolled counts: the share of its length above the view.
struct Standing {
    SceneId scene;
    TDialog* dialog = nullptr;
    std::string text;
    std::vector<std::string> boxes;
    std::vector<float> scrolled;

    bool operator==(const Standing& other) const
    {
        const auto near = [](float one, float other) { return std::abs(one - other) < 0.02f; };
        return std::tie(scene, dialog, text, boxes) == std::tie(other.scene, other.dialog, other.text, other.boxes) &&
               std::ranges::equal(scrolled, other.scrolled, near);
    }
    friend void PrintTo(const Standing& standing, std::ostream* out)
    {
        *out << "scene " << static_cast<int>(standing.scene) << ", dialog " << standing.dialog << ", \""
             << standing.text << "\", boxes \"" << fmt::format("{}", fmt::join(standing.boxes, "|")) << "\", scrolled "
             << fmt::format("{}", fmt::join(standing.scrolled, " "));
    }
};

/// Every box, shown or not, and what shows; the inside of a list only tells how far it is scrolled.
void read(Node* node, Standing& standing, bool shown = true)
{
    shown = shown && node->isVisible();
    if (auto* box = dynamic_cast<EditBox*>(node))
        standing.boxes.push_back(box->getText());
    else if (auto* label = dynamic_cast<Label*>(node); label && shown)
        standing.text += label->getText();
    else if (auto* digits = dynamic_cast<BitmapLabel*>(node); digits && shown)
        standing.text += digits->getString();
    auto* list = dynamic_cast<Scroller*>(node);
    if (list && shown) {
        const float length = list->getContainer()->getContentSize().height;
        standing.scrolled.push_back(length > 0 ? (list->getOffset().y - list->getMinOffset().y) / length : 0);
    }
    for (Node* child : node->getChildren())
        read(child, standing, shown && !list);
}

class Shapes;

/// A state in which the player may be when the screen changes shape, and the steps that lead there.
struct State {
    const char* name;
    void (*reach)(Shapes&);

    friend void PrintTo(const State& state, std::ostream* out) { *out << state.name; }
};

class Shapes : public TableScenario, public testing::WithParamInterface<std::tuple<State, Start>> {
public:
    static std::vector<State> states()
    {
        return {
            {"login-choice", [](Shapes& test) { test.signInWithTheChoice(); }},
            {"login-typed",
             [](Shapes& test) {
                 test.logIn();
                 test.app.tap("back");
                 test.app.waitForScene(SceneId::Login);
                 test.waitForRequest(Op::Logout);
                 test.app.tap("account");
                 test.app.type("userName", "ngoclan");
             }},
            {"main-lobby-dialog",
             [](Shapes& test) {
                 test.logIn();
                 test.app.tap("settings");
                 test.app.waitForDialog();
             }},
            {"room-list-chat",
             [](Shapes& test) {
                 test.logIn([](loopback::Account& own) { own.gold = 20'000'000; });
                 test.app.tap("play");
                 test.app.waitForScene(SceneId::GameLobby);
                 test.settle();
                 test.app.waitUntilGone("loading");
                 test.app.tap("openChat", {0.9f, 0.5f});
                 test.app.type("chatBox", "Chào cả nhà");
             }},
            {"table-mid-game",
             [](Shapes& test) {
                 test.sitDown();
                 test.dealShortGame();
                 test.playShortGame(0, 6);
                 test.waitUntilInStep();
             }},
            {"table-result",
             [](Shapes& test) {
                 test.sitDown();
                 test.dealShortGame();
                 test.playShortGame();
                 test.waitForResult();
             }},
            {"table-chat-typed",
             [](Shapes& test) {
                 test.sitDown();
                 test.dealShortGame();
                 test.app.tap("openChat");
                 test.app.runFor(0.5);
                 test.app.type("chatBox", "Chào cả bàn");
             }},
            {"flip-ready", [](Shapes& test) { test.openFlipCoin({true}); }},
            {"flip-flipping",
             [](Shapes& test) {
                 test.openFlipCoin({true});
                 test.server.delay(Op::FlipCoin, 2);
                 test.app.tap("heads");
                 test.app.waitUntil([&] { return test.flipState() == FlipCoinGameState::Flipping; });
             }},
            {"flip-won",
             [](Shapes& test) {
                 test.openFlipCoin({true});
                 test.flip(FlipCoinGameState::Result);
                 test.app.tap("result");
                 test.waitForFlip(FlipCoinGameState::Won);
             }},
            {"football-matches", [](Shapes& test) { test.openFootball(); }},
            {"football-bet",
             [](Shapes& test) {
                 test.openFootball();
                 test.app.tap("match1kind0");
                 test.app.waitForDialog();
                 test.app.type("stake", "100000");
             }},
            {"chat-scene",
             [](Shapes& test) {
                 test.logIn();
                 test.app.tap("chat");
                 test.arrive(SceneId::Chat);
                 test.app.type("message", "Chào cả nhà");
             }},
            {"vip", [](Shapes& test) { test.visit(SceneId::Vip); }},
            {"vip-member",
             [](Shapes& test) { test.visit(SceneId::Vip, [](loopback::Account& own) { own.vipLevel = 3; }); }},
            {"vip-inbox-ticked",
             [](Shapes& test) {
                 test.openVipInbox();
                 test.app.tap("tick1");
                 test.app.drag("mail3", {0, 60}, 1);
                 test.app.runFor(1);
             }},
            {"vip-mail-typed",
             [](Shapes& test) {
                 test.openVipInbox();
                 test.app.tap(R::text(Text::WriteMailTab));
                 test.app.type("mailTitle", "Nạp thẻ chưa có xu");
                 test.app.type("mailContent", "Tôi nạp thẻ 50.000đ lúc 9 giờ sáng mà chưa thấy xu.");
             }},
            {"vip-thread-reply",
             [](Shapes& test) {
                 test.openVipInbox();
                 test.app.tap("mail0");
                 test.arrive(SceneId::VipMail);
                 test.app.type("reply", "Cảm ơn ban quản trị nhé");
             }},
            {"profile", [](Shapes& test) { test.visit(SceneId::Profile); }},
            {"friends", [](Shapes& test) { test.visit(SceneId::Friends); }},
            {"shop-gold", [](Shapes& test) { test.visit(SceneId::Shop); }},
            {"shop-card-typed", [](Shapes& test) { test.openShopCard(); }},
            {"shop-card-waiting",
             [](Shapes& test) {
                 test.openShopCard();
                 test.server.withhold(Op::CardTopUp);
                 test.app.tap("topUp");
                 test.waitForRequest(Op::CardTopUp);
             }},
        };
    }

protected:
    Standing standing() const
    {
        Standing now{app.sceneId(), app.dialog()};
        read(app.scene(), now);
        return now;
    }

    /// Every request that the client sent since the traffic was forgotten, but the pings that keep the link.
    std::vector<std::string> requestsSent() const
    {
        std::vector<std::string> sent;
        for (int code = 0; code <= UINT8_MAX; ++code) {
            const auto op = static_cast<Op>(code);
            if (op != Op::Ping && !server.received(op).empty())
                sent.push_back(fmt::format("{} x{}", code, server.received(op).size()));
        }
        return sent;
    }

    /// The scene covers the screen, and what shows of it lies within the screen's width.
    void expectToFill(const std::string& shape)
    {
        const float width = TUI::screenWidth();
        EXPECT_EQ(app.scene()->getContent()->getContentSize().width, width) << shape;
        for (Node* picture : app.scene()->getBackground()->getChildren()) {
            const Rect box = picture->getWorldBox();
            EXPECT_TRUE(box.minX() <= 0 && box.maxX() >= width) << shape << ": the backdrop ends within the screen";
        }
    }

    /// Every button that shows lies within the screen's width, but those in a list, which may scroll them out of sight.
    void expectButtonsWithin(const std::string& shape)
    {
        constexpr float kRounding = 1;
        const float width = TUI::screenWidth();
        forEachTappable(Director::getInstance()->getRunningScene(), [&](Node* node) {
            const Rect box = node->getWorldBox();
            EXPECT_TRUE(box.minX() >= -kRounding && box.maxX() <= width + kRounding)
                << shape << ": \"" << node->getName() << "\" \"" << app.textOf(node) << "\" lies from " << box.minX()
                << " to " << box.maxX();
        });
    }

    /// The nodes that take touches and show, outside the lists.
    static void forEachTappable(Node* node, const std::function<void(Node*)>& visit)
    {
        if (!node->isVisible() || dynamic_cast<Scroller*>(node))
            return;
        const auto takesTouches = [](const Retained<Listener>& listener) {
            return dynamic_cast<TouchHandler*>(listener.get()) && listener->isListening();
        };
        if (std::ranges::any_of(node->getListeners(), takesTouches))
            visit(node);
        for (Node* child : node->getChildren())
            forEachTappable(child, visit);
    }

    /// Changes the shape in each of the states, and each time compares what shows and what the server heard.
    void changeShapes(const std::string& name, const std::vector<Size>& shapes)
    {
        // Whatever the scene still had to ask for on its way in goes first, so that what comes later is the shapes'.
        app.waitUntil(
            [&] {
                server.forgetTraffic();
                app.runFor(0.5);
                return requestsSent().empty();
            },
            30, "the client to fall quiet");
        // As it was built, to hold the shots of the new shapes against.
        app.screenshot("shape-" + name + "-as-built");
        expectButtonsWithin("as built");
        for (const Size shape : shapes) {
            const std::string shapeName = nameOf(shape);
            const Standing before = standing();
            server.forgetTraffic();
            app.resize(shape);
            EXPECT_EQ(standing(), before) << name << " at " << shapeName << "; the screen says " << app.screenText();
            expectToFill(shapeName);
            expectButtonsWithin(shapeName);
            app.runFor(0.3);
            app.screenshot("shape-" + name);
            app.runFor(0.7);
            EXPECT_EQ(requestsSent(), std::vector<std::string>()) << name << " at " << shapeName;
            EXPECT_EQ(app.sceneId(), before.scene) << name;
        }
    }

    /// Waits for the scene, and for what it asks for on its way in.
    void arrive(SceneId scene)
    {
        app.waitForScene(scene);
        settle();
        app.waitUntilGone("loading");
    }

    void visit(SceneId scene, std::function<void(loopback::Account&)> prepare = {})
    {
        logIn(std::move(prepare));
        open(scene);
        settle();
        app.waitUntilGone("loading");
    }

    /// A member's inbox, with more mails than fit, some long and one read.
    void openVipInbox()
    {
        const int owner = logIn([](loopback::Account& player) { player.vipLevel = 3; }).id;
        auto& mail = server.state<loopback::Mailboxes>();
        // The first is opened, and its title fits the header at every shape.
        for (int mailNo = 1; mailNo <= 12; ++mailNo)
            mail.start(owner,
                       fmt::format("Thư số {}: hỏi về gói vàng ưu đãi{}", mailNo,
                                   mailNo % 2 ? "" : " của cấp VIP và thời hạn nhận vàng trong tuần"),
                       "Xin chào ban quản trị.");
        mail.threads.at(2).isRead = true;
        open(SceneId::Vip);
        settle();
        app.tap(R::text(Text::InboxTab));
        settle();
        app.waitUntilGone("loading");
        app.waitFor("mail0");
    }

    void signInWithTheChoice()
    {
        app.launch();
        EventDispatcher::touchBegan(0, {10, 10});
        app.waitForScene(SceneId::Login);
        app.runFor(1);
    }

    void openFlipCoin(std::deque<bool> sides)
    {
        server.state<loopback::CoinGame>().sides = std::move(sides);
        logIn([](loopback::Account& player) { player.gold = 1'000'000; });
        open(SceneId::FlipCoin);
        waitForFlip(FlipCoinGameState::Ready);
    }

    FlipCoinGameState flipState() const { return static_cast<FlipCoinScene*>(app.scene())->getGameState(); }

    void flip(FlipCoinGameState outcome)
    {
        app.tap("heads");
        waitForFlip(outcome);
    }

    void waitForFlip(FlipCoinGameState wanted)
    {
        app.waitUntil([&] { return flipState() == wanted; });
        settle();
    }

    void openFootball()
    {
        logIn([](loopback::Account& player) { player.gold = 5'000'000; });
        open(SceneId::FootballBet);
        waitForRequest(Op::Matches);
        settle();
        app.waitUntilGone("loading");
    }

    void openShopCard()
    {
        server.answer(Op::ContentProvider, Message(Op::ContentProvider).i8(0).i8(0).i8(0b001));
        logIn();
        open(SceneId::Shop);
        settle();
        app.waitUntilGone("loading");
        app.tap("coins");
        app.type("cardSerial", "7701234567");
        app.type("cardPin", "5550001112");
    }
};

TEST_P(Shapes, KeepWhatWasChosenAndTypedAndAskNothing)
{
    const auto& [state, start] = GetParam();
    if (start.shape)
        app.resize(*start.shape);
    state.reach(*this);
    changeShapes(start.shape ? fmt::format("{}-from-{}", state.name, nameOf(*start.shape)) : state.name, start.shapes);
}

std::string testName(const testing::TestParamInfo<std::tuple<State, Start>>& info)
{
    const auto& [state, start] = info.param;
    std::string name = state.name;
    std::erase(name, '-');
    return start.shape ? name + "From" + nameOf(*start.shape) : name;
}

INSTANTIATE_TEST_SUITE_P(In, Shapes, testing::Combine(testing::ValuesIn(Shapes::states()), testing::ValuesIn(kStarts)),
                         testName);

} // namespace
} // namespace tolvy
