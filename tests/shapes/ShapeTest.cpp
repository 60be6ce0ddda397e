// A new shape of the screen moves and sizes what is on it, and nothing else.

#include "core/settings/AppSettings.h"
#include "game/table/TableScene.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "minigames/flipcoin/FlipCoinScene.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/widgets/EditBox.h"
#include "platform/engine/widgets/ScrollView.h"
#include "server/Mailboxes.h"
#include "server/MiniGames.h"
#include "support/OtherProcess.h"
#include "support/Sandbox.h"
#include "table/TableScenario.h"
#include "ui/components/BitmapLabel.h"
#include "ui/dialog/TDialog.h"
#include "ui/scene/TScene.h"

#include <fmt/format.h>
#include <fmt/ostream.h>
#include <fmt/ranges.h>
#include <fstream>
#include <limits>

namespace tolvy {
namespace {

constexpr Size kNarrowest{1080, 720};
constexpr Size kWidest{1560, 720};
constexpr Size kUsual{1280, 720};

/// The own first turn of the short game, and the pair that answers the one on the table.
constexpr int kOwnFirstTurn = 3;
constexpr const char* kOwnAnswer = "Jb Jn";
constexpr int kHandAfterAnswer = 11;
constexpr int kDealtBeforeShape = 4;
constexpr double kCardsSettleSeconds = 0.6;
/// Until the marks over the seats at the result have bounced in.
constexpr double kMarksSettleSeconds = 1.5;
constexpr double kCoinRiseSeconds = 0.2;
/// As long as the coin's whole flight.
constexpr double kStalledFrameSeconds = 1.5;
/// A flight ends within a frame or two of its time.
constexpr int kLandingFrames = 2;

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

/// Where a piece whose place carries state lies on screen: a card and its row, a mark over a seat, the coin.
struct Piece {
    std::string what;
    Rect box;
    float rotation = 0;
    int opacity = 0;
    /// How far an own card stands above the lowest of the hand.
    float rise = 0;

    bool operator==(const Piece& other) const
    {
        constexpr float kPixel = 1;
        const auto near = [](float one, float other, float by) { return std::abs(one - other) <= by; };
        return what == other.what && near(box.minX(), other.box.minX(), kPixel) &&
               near(box.minY(), other.box.minY(), kPixel) && near(box.size.width, other.box.size.width, kPixel) &&
               near(box.size.height, other.box.size.height, kPixel) && near(rotation, other.rotation, 1) &&
               near(static_cast<float>(opacity), static_cast<float>(other.opacity), 2) &&
               near(rise, other.rise, kPixel);
    }
    friend std::ostream& operator<<(std::ostream& out, const Piece& piece)
    {
        return out << piece.box.minX() << ' ' << piece.box.minY() << ' ' << piece.box.size.width << ' '
                   << piece.box.size.height << ' ' << piece.rotation << ' ' << piece.opacity << ' ' << piece.rise << ' '
                   << piece.what;
    }
    friend std::istream& operator>>(std::istream& in, Piece& piece)
    {
        in >> piece.box.origin.x >> piece.box.origin.y >> piece.box.size.width >> piece.box.size.height >>
            piece.rotation >> piece.opacity >> piece.rise;
        std::getline(in >> std::ws, piece.what);
        return in;
    }
};

bool isNear(const std::vector<Rect>& some, const std::vector<Rect>& others)
{
    const auto near = [](const Rect& one, const Rect& other) { return Piece{"", one} == Piece{"", other}; };
    return std::ranges::equal(some, others, near);
}

/// Names the file into which a run of a test writes where its pieces came to rest, and makes it that run.
constexpr const char* kFreshRun = "TOLVY_TEST_FRESH_PIECES";

/// The same test once more, in a process and a sandbox of its own that is launched at another shape, so that it reaches
/// the state there with nothing resized. It writes where the pieces came to rest.
class FreshRun {
public:
    explicit FreshRun(Size shape) : file_(fmt::format("{}/fresh-{}x{}", Sandbox::root(), shape.width, shape.height))
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::vector<std::string> settings = {fmt::format("TOLVY_TEST_SCREEN={}x{}", shape.width, shape.height),
                                             fmt::format("{}={}.txt", kFreshRun, file_)};
        for (std::string& setting : currentSettings()) {
            // The other run makes a sandbox of its own.
            if (!setting.starts_with("TOLVY_TEST_SANDBOX=") && !setting.starts_with("TOLVY_TEST_SCREEN="))
                settings.push_back(std::move(setting));
        }
        pid_ = startThisProgram(
            {"/proc/self/exe", fmt::format("--gtest_filter={}.{}", test->test_suite_name(), test->name())},
            std::move(settings), file_ + ".log");
    }
    FreshRun(const FreshRun&) = delete;
    ~FreshRun()
    {
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
    }

    /// Waits for the run; empty when it failed, whose output is then printed.
    std::vector<Piece> pieces()
    {
        int status = -1;
        if (pid_ > 0)
            waitpid(std::exchange(pid_, -1), &status, 0);
        if (status != 0) {
            std::ifstream log(file_ + ".log");
            ADD_FAILURE() << "the run launched at the shape failed:\n" << log.rdbuf();
            return {};
        }
        std::vector<Piece> read;
        std::ifstream in(file_ + ".txt");
        for (Piece piece; in >> piece;)
            read.push_back(piece);
        return read;
    }

private:
    std::string file_;
    pid_t pid_ = -1;
};

std::string labelOf(Node* node)
{
    return node->getName().empty() ? "unnamed" : node->getName();
}

/// The pieces that differ, one to a line; empty when all lie alike.
std::string differences(const std::vector<Piece>& shown, const std::vector<Piece>& fresh)
{
    std::string lines;
    for (size_t index = 0; index < std::max(shown.size(), fresh.size()); ++index) {
        const auto text = [index](const std::vector<Piece>& pieces) {
            return index < pieces.size() ? fmt::format("{}", fmt::streamed(pieces[index])) : std::string("nothing");
        };
        if (index >= shown.size() || index >= fresh.size() || !(shown[index] == fresh[index]))
            lines += fmt::format("\n  shown {}\n  fresh {}", text(shown), text(fresh));
    }
    return lines;
}

/// The pieces, in drawing order, that lie among the cards of the table or on the coin's stage.
std::vector<Piece> piecesOf(TScene* scene)
{
    Node* layer = nullptr;
    std::function<std::string(Node*)> describe = labelOf;
    CardViews held;
    float lowest = std::numeric_limits<float>::max();
    if (auto* tableScene = dynamic_cast<TableScene*>(scene)) {
        GameTable* table = tableScene->getTable();
        layer = table->getDeck();
        const TableSeats* seats = table->getSeats();
        held = seats->getMySeat()->getCards()->getCards();
        for (const TableCard* card : held)
            lowest = std::min(lowest, card->getWorldBox().minY());
        describe = [table, seats](Node* node) {
            auto* card = dynamic_cast<TableCard*>(node);
            if (!card)
                return labelOf(node);
            std::string row = "loose";
            for (TableSeat* seat : seats->getSeats()) {
                const CardViews& held = seat->getCards()->getCards();
                if (const auto found = std::ranges::find(held, card); found != held.end())
                    row = fmt::format("{} #{}", seat->getName(), found - held.begin());
            }
            const CardViews& played = table->getDeck()->getLastPlay();
            if (const auto found = std::ranges::find(played, card); found != played.end())
                row = fmt::format("played #{}", found - played.begin());
            return fmt::format("card {} {}", row, card->isFaceUp() ? TableCard::toString(card) : "face down");
        };
    } else if (Node* heads = Driver::findNamed(scene, "headsUp", Driver::Hidden::Searched)) {
        layer = heads->getParent();
    }
    std::vector<Piece> pieces;
    if (!layer)
        return pieces;
    for (Node* node : layer->getChildren()) {
        if (!node->isVisible())
            continue;
        const Rect box = node->getWorldBox();
        const bool isOwnCard = std::ranges::count(held, dynamic_cast<TableCard*>(node)) > 0;
        pieces.push_back(
            {describe(node), box, node->getRotation(), node->getOpacity(), isOwnCard ? box.minY() - lowest : 0});
    }
    return pieces;
}

class Shapes;

/// A state in which the player may be when the screen changes shape, and the steps that lead there.
struct State {
    const char* name;
    void (*reach)(Shapes&);
    /// Waits until the pieces whose place carries state have come to rest, to be held against a run that reached the
    /// state at that shape. Without it they are not compared.
    void (*rest)(Shapes&) = nullptr;
    /// Whether the pieces are on their way when the first new shape comes, so that the client is not waited for.
    bool moves = false;
    /// Checks what the player can do with the state once the screen has taken every shape.
    void (*after)(Shapes&) = nullptr;
    /// Follows the pieces on their way from the first new shape on.
    void (*onTheWay)(Shapes&) = nullptr;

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
             },
             [](Shapes& test) { test.restAtTable(); }},
            {"table-four-of-a-kind",
             [](Shapes& test) {
                 test.sitDown();
                 test.dealShortGame();
                 test.playShortGame(0, ShortGame::kChop + 1);
                 test.app.waitFor("specialHand");
             },
             [](Shapes& test) {
                 test.restAtTable();
                 // The gold that the chop moved shows for a while.
                 test.app.waitUntilGone("moneyChange");
             }},
            {"table-result",
             [](Shapes& test) {
                 test.sitDown();
                 test.dealShortGame();
                 test.playShortGame();
                 test.waitForResult();
             },
             [](Shapes& test) { test.app.runFor(kMarksSettleSeconds); }},
            {"table-cards-selected",
             [](Shapes& test) {
                 test.reachOwnTurn();
                 test.select(parseCards(kOwnAnswer));
             },
             [](Shapes& test) { test.restAtTable(); }, false, [](Shapes& test) { test.playWhatIsRaised(); }},
            {"table-dealing",
             [](Shapes& test) {
                 test.sitDown();
                 Table& table = test.server.table();
                 table.isPaused = true;
                 table.setDeal(ShortGame::kHands, ShortGame::kLeader);
                 table.deal();
                 // Some cards have landed, and the rest are in the air or still to come.
                 test.app.waitUntil([&] { return test.seatAt(1).getCards()->size() >= kDealtBeforeShape; });
             },
             [](Shapes& test) { test.restAtTable(); }, true},
            {"table-play-in-flight",
             [](Shapes& test) {
                 test.reachOwnTurn();
                 test.move(parseCards(kOwnAnswer));
                 test.app.waitUntil([&] { return std::ssize(test.ownCards()) == kHandAfterAnswer; });
             },
             [](Shapes& test) {
                 test.restAtTable();
                 // The cards land where they rest, and do not have to be moved there afterwards.
                 if (!test.landed_.empty())
                     EXPECT_TRUE(isNear(std::exchange(test.landed_, {}), test.placesOfThePlay()))
                         << "the play landed away from where it rests";
             },
             true, nullptr, [](Shapes& test) { test.landed_ = test.whereThePlayLands(); }},
            {"table-chat-typed",
             [](Shapes& test) {
                 test.sitDown();
                 test.dealShortGame();
                 test.app.tap("openChat");
                 test.app.runFor(0.5);
                 test.app.type("chatBox", "Chào cả bàn");
             }},
            {"flip-ready", [](Shapes& test) { test.openFlipCoin({true}); }},
            {"flip-coin-in-the-air",
             [](Shapes& test) {
                 test.openFlipCoin({true});
                 test.server.delay(Op::FlipCoin, 2);
                 // The coin lands the same way in the run that is launched at the shape.
                 Random::seed(1);
                 test.app.tap("heads");
                 test.app.waitUntil([&] { return test.flipState() == FlipCoinGameState::Flipping; });
                 test.app.runFor(kCoinRiseSeconds);
             },
             [](Shapes& test) { test.waitForFlip(FlipCoinGameState::Won); }, true, nullptr,
             [](Shapes& test) {
                 // A window may stall for a moment as it takes its new size.
                 test.app.step(kStalledFrameSeconds);
                 EXPECT_EQ(test.flipState(), FlipCoinGameState::Flipping) << "the coin's flight was cut short";
                 EXPECT_TRUE(test.app.isVisible("flyingCoin"));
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

    /// Until the table has played out what it heard, and the cards have settled.
    void restAtTable()
    {
        waitUntilInStep();
        app.waitUntil([&] { return !game().isAnimating(); }, 30, "the table's steps");
        app.runFor(kCardsSettleSeconds);
    }

    std::vector<Rect> placesOfThePlay() const
    {
        std::vector<Rect> boxes;
        for (const TableCard* card : game().getDeck()->getLastPlay())
            boxes.push_back(card->getWorldBox());
        return boxes;
    }

    /// Where the cards of the last play lie once the time of their flight is up.
    std::vector<Rect> whereThePlayLands()
    {
        const auto cards = static_cast<float>(game().getDeck()->getLastPlay().size());
        const AppSettings* settings = AppSettings::getInstance();
        app.runFor(settings->getFloat(Setting::PlaySeconds) + settings->getFloat(Setting::PlayStagger) * (cards - 1) +
                   kLandingFrames * Driver::kFrame);
        return placesOfThePlay();
    }

    /// The cards that stand raised in the own hand, and "Đánh" plays them.
    void playWhatIsRaised()
    {
        std::string raised;
        const CardViews& held = hand().getCards();
        const auto lowest = std::ranges::min(held, {}, [](TableCard* card) { return card->getWorldBox().minY(); });
        for (TableCard* card : held) {
            if (card->getWorldBox().minY() > lowest->getWorldBox().minY() + 1)
                raised += TableCard::toString(card) + " ";
        }
        loopback::Cards shown = parseCards(raised);
        std::ranges::sort(shown);
        EXPECT_EQ(shown, parseCards(kOwnAnswer)) << "the cards that stand raised";
        EXPECT_EQ(selectedCards(), shown);
        const size_t plays = server.received(Op::Discard).size();
        app.tap("discard");
        EXPECT_EQ(waitForRequest(Op::Discard, plays + 1).cards(), shown);
    }

    /// Where the cards of a play that was in flight at the first new shape lay when their flight was over.
    std::vector<Rect> landed_;

    /// Where the pieces of a state rest, written for the run that waits for them.
    void writePieces(const State& state, const char* file)
    {
        state.reach(*this);
        app.screenshot(fmt::format("shape-{}-fresh", state.name));
        state.rest(*this);
        app.screenshot(fmt::format("shape-{}-fresh-at-rest", state.name));
        std::ofstream out(file);
        for (const Piece& piece : piecesOf(app.scene()))
            out << piece << '\n';
    }

protected:
    /// The short game up to the own first turn, with a pair to beat.
    void reachOwnTurn()
    {
        sitDown();
        dealShortGame();
        playShortGame(0, kOwnFirstTurn);
        app.waitFor("discard");
        app.runFor(kCardsSettleSeconds);
    }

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

    /// Changes the shape in each of the states, and each time compares what shows and what the server heard, and
    /// where the pieces come to rest with where they rest in a run that reached the state at that shape.
    void changeShapes(const State& state, const std::string& name, const std::vector<Size>& shapes,
                      std::vector<std::unique_ptr<FreshRun>>& fresh)
    {
        // Whatever the scene still had to ask for on its way in goes first, so that what comes later is the shapes'.
        // What moves would have come to rest by then; it has asked for all before it set out.
        app.waitUntil(
            [&] {
                server.forgetTraffic();
                if (!state.moves)
                    app.runFor(0.5);
                return requestsSent().empty();
            },
            30, "the client to fall quiet");
        // As it was built, to hold the shots of the new shapes against.
        app.screenshot("shape-" + name + "-as-built");
        expectButtonsWithin("as built");
        for (size_t index = 0; index < shapes.size(); ++index) {
            const std::string shapeName = nameOf(shapes[index]);
            const Standing before = standing();
            server.forgetTraffic();
            app.resize(shapes[index]);
            if (state.onTheWay && index == 0)
                state.onTheWay(*this);
            // What moves may have changed a count on the way.
            if (!state.moves || index > 0)
                EXPECT_EQ(standing(), before)
                    << name << " at " << shapeName << "; the screen says " << app.screenText();
            expectToFill(shapeName);
            expectButtonsWithin(shapeName);
            app.runFor(0.3);
            app.screenshot("shape-" + name);
            app.runFor(0.7);
            EXPECT_EQ(requestsSent(), std::vector<std::string>()) << name << " at " << shapeName;
            EXPECT_EQ(app.sceneId(), before.scene) << name;
            if (state.rest) {
                state.rest(*this);
                app.screenshot("shape-" + name + "-at-rest");
                EXPECT_EQ(differences(piecesOf(app.scene()), fresh[index]->pieces()), "")
                    << name << " at " << shapeName << " lies otherwise than when reached there";
            }
        }
        if (state.after)
            state.after(*this);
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
    if (const char* file = std::getenv(kFreshRun))
        return writePieces(state, file);
    std::vector<std::unique_ptr<FreshRun>> fresh;
    if (state.rest) {
        for (const Size shape : start.shapes)
            fresh.push_back(std::make_unique<FreshRun>(shape));
    }
    if (start.shape)
        app.resize(*start.shape);
    state.reach(*this);
    changeShapes(state, start.shape ? fmt::format("{}-from-{}", state.name, nameOf(*start.shape)) : state.name,
                 start.shapes, fresh);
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
