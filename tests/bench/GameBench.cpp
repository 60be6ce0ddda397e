// The whole client against the loopback server. It can be launched only once in a process, so these benchmarks share
// one session and run in the order in which they stand here.

#include "core/settings/AppSettings.h"
#include "game/table/TableScene.h"
#include "platform/engine/Director.h"
#include "platform/engine/graphics/RenderTexture.h"
#include "support/Scenario.h"
#include "ui/scene/SceneManager.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <malloc.h>

namespace tolvy {
namespace {

using loopback::Status;
using Samples = std::vector<double>;
using Time = std::chrono::steady_clock;

constexpr Size kFullHd{1920, 1080};

/// When the session began to start its JVM.
Time::time_point sessionStart;

double millisecondsSince(Time::time_point start)
{
    return std::chrono::duration<double, std::milli>(Time::now() - start).count();
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = Time::now();
    work();
    return millisecondsSince(start);
}

Samples sample(int times, const std::function<void()>& work)
{
    Samples samples;
    while (times-- > 0)
        samples.push_back(millisecondsOf(work));
    return samples;
}

double percentile(Samples samples, size_t percent)
{
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

/// The milliseconds that the bare program beside this one takes for `what`, or NaN when it fails.
double bareMilliseconds(const std::string& what)
{
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tolvy-bare";
    const std::unique_ptr<FILE, decltype(&pclose)> output(popen((program.string() + ' ' + what).c_str(), "r"), pclose);
    double ms = std::nan("");
    if (!output || std::fscanf(output.get(), "%lf", &ms) != 1)
        return std::nan("");
    return ms;
}

class Session : public Scenario {
public:
    using Counters = benchmark::UserCounters;

    /// From the start of the JVM, through the window, to the first frame of the login screen; the baseline is a
    /// program that only opens the window plus one that only starts the JVM.
    void launch(Counters& figures)
    {
        // The JVM is up by now, and the first frame opens the window; nothing else has happened.
        Director::getInstance()->drawToView();
        barePeak_ = peakMegabytes();
        server.onLogin = [](loopback::Account& player) { player.features.clear(); };
        app.launch();
        app.waitForScene(SceneId::Login);
        Director::getInstance()->drawToView();
        const double launched = millisecondsSince(sessionStart);
        app.waitForScene(SceneId::MainLobby);

        // A launch happens once in a process, but the baselines are cheap to repeat: each is the median of three runs.
        const auto bareMedian = [](const std::string& what) {
            Samples runs;
            for (int run = 0; run < 3; ++run)
                runs.push_back(bareMilliseconds(what));
            return percentile(runs, 50);
        };
        const double bare = bareMedian("window") + bareMedian("jvm");
        figures["ms"] = launched;
        figures["bareMs"] = bare;
        figures["ratio"] = launched / bare;
    }

    void buildScenes(Counters& figures)
    {
        using enum SceneId;
        double slowest = 0;
        for (const bool isTimed : {false, true}) {
            for (const SceneId id :
                 {GameLobby, Shop, Profile, Vip, VipMail, Friends, Chat, Nearby, FlipCoin, FootballBet, MainLobby}) {
                const double ms = millisecondsOf([&] {
                    SceneManager::getInstance()->switchScene(id);
                    frame();
                });
                slowest = isTimed ? std::max(slowest, ms) : 0;
                settle();
                app.runFor(1);
                Director::getInstance()->drawToView();
            }
        }
        figures["slowestMs"] = slowest;
        figures["peakMbOverBare"] = peakMegabytes() - barePeak_;
    }

    void scrollTables(Counters& figures)
    {
        for (const int tables : {20, 4000}) {
            Message list = Message(Op::RoomTables).i16(tables);
            for (int id = 1; id <= tables; ++id)
                list.i32(id).i64(200'000).i16(1 | 4 << 3);
            open(SceneId::GameLobby);
            app.waitFor("table61");
            server.push(list);
            app.waitFor("table1");
            app.runFor(1);
            figures["msWith" + std::to_string(tables)] =
                percentile(sample(200,
                                  [this, turn = 0]() mutable {
                                      app.turnWheel("tables", {0, turn++ % 20 < 10 ? 60.f : -60.f});
                                      Director::getInstance()->collect(kFullHd);
                                  }),
                           50);
            open(SceneId::MainLobby);
        }
    }

    void dealFrames(Counters& figures)
    {
        open(SceneId::GameLobby);
        sit();
        playOneGame([this] { frame(); });
        app.waitUntil([&] { return table()->isPlaying(); });
        const Samples frames = sample(80, [this] { frame(); });
        figures["medianMs"] = percentile(frames, 50);
        figures["p99Ms"] = percentile(frames, 99);
    }

    /// The baseline is the backdrop alone, drawn blended: it is opaque, so as it stands it is drawn without.
    void drawTable(Counters& figures)
    {
        // The driver finishes each frame; what it costs to gather one is taken off all figures.
        RenderTexture target(kFullHd);
        const auto drawn = [&target] {
            return percentile(sample(60, [&target] { target.draw(Director::getInstance()->collect(kFullHd)); }), 50);
        };
        Node* backdrop = app.scene()->getBackground();
        const double whole = drawn();
        app.scene()->getContent()->setVisible(false);
        const double opaque = drawn();
        backdrop->setCascadeOpacity(true);
        backdrop->setOpacity(254);
        const double blended = drawn();
        backdrop->setOpacity(255);
        backdrop->setCascadeOpacity(false);
        backdrop->setVisible(false);
        const double empty = drawn();
        app.scene()->getContent()->setVisible(true);
        backdrop->setVisible(true);
        figures["tableMs"] = whole - empty;
        figures["opaqueBackdropMs"] = opaque - empty;
        figures["blendedQuadMs"] = blended - empty;
        figures["ratio"] = (whole - empty) / (blended - empty);
    }

    /// Each frame is drawn at the size of the screen, and the driver finishes it. The first game drawn at that size
    /// also pays for what the driver does on first use, so the next one is measured too.
    void longestFrame(Counters& figures)
    {
        const Size screen = Director::getInstance()->getView()->getViewport().size;
        RenderTexture target(screen);
        for (const std::string& game : {"", "NextGame"}) {
            Samples frames;
            playOneGame([&] {
                frames.push_back(millisecondsOf([&] {
                    app.step();
                    target.draw(Director::getInstance()->collect(screen));
                }));
            });
            figures["ms" + game] = percentile(frames, 100);
            figures["medianMs" + game] = percentile(frames, 50);
        }
    }

    void growthPerGame(Counters& figures)
    {
        server.pace.countdown = 1;
        measureGrowth(figures, [this] { playOneGame([this] { app.step(0.08); }); });
    }

    /// Each trip adds the table and the lobby to the back stack; the second pair of figures leaves that out.
    void growthPerTrip(Counters& figures)
    {
        leave();
        measureGrowth(
            figures,
            [this] {
                sit();
                leave();
            },
            [this] {
                SceneManager* scenes = SceneManager::getInstance();
                scenes->openScene(scenes->getSceneState());
                app.waitUntil([&] { return app.scene()->isReady(); });
            });
    }

private:
    void TestBody() override {}

    GameTable* table() const { return static_cast<TableScene*>(app.scene())->getTable(); }

    /// The client's own work: no GL is called.
    void frame()
    {
        app.step();
        Director::getInstance()->collect(kFullHd);
    }

    void sit()
    {
        if (!table_)
            table_ = &server.openTable({.bots = 3});
        table_->sit(server.player());
        SceneManager::getInstance()->switchToTable(static_cast<int8_t>(table_->setup.room), table_->id);
        app.waitForScene(SceneId::Table);
        app.waitUntil([&] { return table()->getData()->isReady(); });
    }

    void leave()
    {
        table_->status = Status::Waiting;
        table_->remove(server.player());
        app.waitUntil([&] {
            if (app.dialog())
                app.pressBack();
            return app.sceneId() == SceneId::GameLobby && app.scene()->isReady();
        });
    }

    /// Up to the result dialog and past it. The server moves for the player.
    void playOneGame(const std::function<void()>& step)
    {
        for (const loopback::Seat& seat : table_->seats)
            seat.player->gold = 20'000'000;
        for (const bool showsResult : {true, false}) {
            app.waitUntil(
                [&] {
                    if (table_->isTurnOf(server.player()) && app.isVisible("discard"))
                        table_->play(table_->suggestion());
                    step();
                    return (app.dialog() != nullptr) == showsResult;
                },
                300);
        }
    }

    /// `dropHistory`, where given, empties the back stack before and after the rounds, for a second set of figures.
    void measureGrowth(Counters& figures, const std::function<void()>& round,
                       const std::function<void()>& dropHistory = {})
    {
        constexpr int kRounds = 200;
        const auto heapKilobytes = [this] {
            server.forgetTraffic();
            const auto heap = mallinfo2();
            return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
        };
        const auto growth = [&](const std::string& name) {
            sample(10, round);
            if (dropHistory)
                dropHistory();
            const double before = heapKilobytes();
            sample(kRounds, round);
            figures[name] = (heapKilobytes() - before) / kRounds;
            if (dropHistory) {
                dropHistory();
                figures[name + "NoBackStack"] = (heapKilobytes() - before) / kRounds;
            }
        };
        AppSettings* settings = AppSettings::getInstance();
        const bool counts = settings->getBool(Setting::RefCounting);
        const bool pools = settings->getBool(Setting::RefPool);
        growth("kbByDefault");
        settings->set(Setting::RefCounting, true);
        settings->set(Setting::RefPool, false);
        growth("kbWhenCounting");
        settings->set(Setting::RefCounting, counts);
        settings->set(Setting::RefPool, pools);
    }

    loopback::Table* table_ = nullptr;
    double barePeak_ = 0;
};

const std::pair<const char*, void (Session::*)(Session::Counters&)> kSteps[] = {
    {"launchToLogin", &Session::launch},        {"buildScenes", &Session::buildScenes},
    {"scrollTables", &Session::scrollTables},   {"dealFrames", &Session::dealFrames},
    {"drawTable", &Session::drawTable},         {"longestFrame", &Session::longestFrame},
    {"growthPerGame", &Session::growthPerGame}, {"growthPerTrip", &Session::growthPerTrip},
};

[[maybe_unused]] const bool kRegistered = [] {
    for (const auto& step : kSteps) {
        const auto run = [&step](benchmark::State& state) {
            static auto* session = (sessionStart = Time::now(), new Session);
            for (auto _ : state)
                (session->*step.second)(state.counters);
        };
        benchmark::RegisterBenchmark(step.first, run)->Iterations(1)->Unit(benchmark::kSecond);
    }
    return true;
}();

} // namespace
} // namespace tolvy
