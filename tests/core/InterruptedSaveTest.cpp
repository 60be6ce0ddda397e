#include "core/cache/FacebookCache.h"
#include "core/cache/FileCache.h"
#include "core/settings/AppSettings.h"
#include "core/storage/PathUtil.h"
#include "core/storage/ResourceManager.h"
#include "ids/FileName.h"
#include "ids/Picture.h"
#include "network/entities/ServerEntities.h"
#include "network/wire/BufferReader.h"
#include "network/wire/BufferWriter.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/engine/services/Preferences.h"
#include "support/OtherProcess.h"
#include "support/Sandbox.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <variant>

namespace tolvy {
namespace {

// Every store that the client keeps in its writable folder is saved again and again, each time as one generation:
// its number beside a payload made from it, so that a file which mixes two saves or was cut short shows. A client
// that starts afterwards has to find, in each file, the last generation saved or the one that was being saved.

constexpr const char* kKey = "interrupted_save";
constexpr const char* kUrl = "http://127.0.0.1:19091/avatar/interrupted";
constexpr int kMaxFriends = 300;
/// The roughly 20 KB of a save take long enough that a kill often lands inside one.
constexpr size_t kPayloadBytes = 16 * 1024;

int fromEnvironment(const char* name, int usual)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : usual;
}

std::string encode(int generation)
{
    const auto filler = static_cast<char>('a' + generation % 26);
    return std::to_string(generation) + ":" + std::string(kPayloadBytes + generation * 7919 % 4096, filler);
}

/// 0 for nothing stored yet; none for anything but a whole save.
std::optional<int> decode(const std::string& text)
{
    if (text.empty())
        return 0;
    const int generation = std::atoi(text.c_str());
    return generation > 0 && text == encode(generation) ? std::optional(generation) : std::nullopt;
}

std::string invitedFile()
{
    return PathUtil::getDataFile(R::text(FileName::InvitedFriends));
}

/// Long enough that a few of them fill more than a full disk has room for.
std::string friendId(int generation)
{
    return fmt::format("{:0>40}", generation);
}

/// The friends are invited one for each generation, as 1, 2 and so on, and the file has to hold a run from 1.
std::optional<int> readInvited()
{
    std::set<int> friends;
    const std::unique_ptr<BufferReader> in = PathUtil::readBuffer(invitedFile());
    while (in && in->isReadable()) {
        friends.insert(std::atoi(in->readString().c_str()));
        in->readLong();
    }
    const int highest = friends.empty() ? 0 : *friends.rbegin();
    if (std::ssize(friends) != highest || (highest > 0 && *friends.begin() != 1))
        return std::nullopt;
    for (int generation = 1; generation <= highest; ++generation) {
        if (!FacebookCache::getInstance()->isInvited(friendId(generation)))
            return std::nullopt;
    }
    return highest;
}

struct Store {
    const char* name;
    /// False when the store's own call reports a failure; stores without such a call answer true.
    bool (*save)(int generation);
    std::optional<int> (*load)();
    bool reportsFailure = true;
    int highest = std::numeric_limits<int>::max();
};

const Store kStores[] = {
    {
        .name = "user settings",
        .save =
            [](int generation) {
                AppSettings::getInstance()->set(kKey, encode(generation));
                return AppSettings::getInstance()->save();
            },
        .load = [] { return decode(AppSettings::getInstance()->getString(kKey)); },
    },
    {
        .name = "preferences",
        .save =
            [](int generation) {
                Preferences::setString(kKey, encode(generation));
                return Preferences::flush();
            },
        .load = [] { return decode(Preferences::getString(kKey)); },
    },
    {
        .name = "credentials",
        .save =
            [](int generation) {
                return CredentialStore::set(R::text(Setting::LoginPassword, true), encode(generation));
            },
        .load = [] { return decode(AppSettings::getInstance()->getString(Setting::LoginPassword)); },
    },
    {
        .name = "server texts",
        .save =
            [](int generation) {
                Messages* texts = Messages::create();
                texts->version = static_cast<int8_t>(generation % 100 + 1);
                texts->texts[kKey] = encode(generation);
                BufferWriter push;
                push.writeByte(1);
                push.writeByte(static_cast<int8_t>(EntityType::Messages));
                texts->write(&push);
                BufferReader in(push.getPayload(), 0);
                ServerEntities::whenPushed(&in);
                return true;
            },
        .load =
            [] {
                const auto* texts = static_cast<Messages*>(ServerEntities::getInstance()->get(EntityType::Messages));
                const auto found = texts ? texts->texts.find(kKey) : std::map<std::string, std::string>::iterator();
                return decode(texts && found != texts->texts.end() ? found->second : "");
            },
        .reportsFailure = false,
    },
    {
        .name = "invited friends",
        .save =
            [](int generation) {
                if (generation <= kMaxFriends)
                    FacebookCache::getInstance()->addInvited(friendId(generation));
                return FacebookCache::getInstance()->save();
            },
        .load = readInvited,
        .highest = kMaxFriends,
    },
    {
        .name = "downloads",
        .save =
            [](int generation) {
                const std::string bytes = encode(generation);
                return FileCache::getInstance()->add(kUrl, FileCache::AVATAR,
                                                     {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
            },
        .load =
            [] {
                FileCache* cache = FileCache::getInstance();
                return decode(PathUtil::readText(cache->getPath(kUrl, FileCache::AVATAR)));
            },
    },
};

using Generations = std::vector<int>;

/// Starts the client's stores as a new launch does, and reads each one's generation. A message on failure.
/// Without it the invitations of an earlier second would be dropped while loading.
void keepInvitations()
{
    AppSettings::getInstance()->set(Setting::InviteExpiryDays, 7);
}

std::variant<Generations, std::string> start()
{
    keepInvitations();
    Generations found;
    for (const Store& store : kStores) {
        const std::optional<int> generation = store.load();
        if (!generation)
            return std::string(store.name) + " holds no whole save";
        found.push_back(*generation);
    }
    return found;
}

/// Each file holds the newest generation or the one before, and none went back.
std::string judge(const Generations& now, const Generations& before)
{
    const int newest = *std::ranges::max_element(now);
    for (size_t at = 0; at < now.size(); ++at) {
        const int highest = kStores[at].highest;
        if (now[at] != std::min(newest, highest) && now[at] != std::min(newest - 1, highest))
            return fmt::format("{} holds generation {} beside {}", kStores[at].name, now[at], newest);
        if (now[at] < before[at])
            return fmt::format("{} went back from generation {} to {}", kStores[at].name, before[at], now[at]);
    }
    return "";
}

/// Where the saves go on: a store that was behind catches up first.
int oldest(const Generations& generations)
{
    int oldest = std::numeric_limits<int>::max();
    for (size_t at = 0; at < generations.size(); ++at) {
        if (generations[at] < kStores[at].highest)
            oldest = std::min(oldest, generations[at]);
    }
    return oldest;
}

void saveForEver(int generation)
{
    for (;; ++generation) {
        for (const Store& store : kStores)
            store.save(generation);
    }
}

/// One launch: the report of its start, then saves until it is killed. Without a delay it only starts.
void launch(const Generations& before, std::optional<std::chrono::microseconds> killAfter, Generations& after)
{
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        const auto started = start();
        const auto* found = std::get_if<Generations>(&started);
        const std::string verdict = found ? judge(*found, before) : std::get<std::string>(started);
        std::string line = verdict.empty() ? "ok" : verdict;
        for (const int generation : found ? *found : Generations())
            line += " " + std::to_string(generation);
        line += "\n";
        (void)!write(report[1], line.data(), line.size());
        if (killAfter && verdict.empty())
            saveForEver(oldest(*found) + 1);
        _exit(0);
    }
    close(report[1]);
    FILE* in = fdopen(report[0], "r");
    char line[512] = {};
    const bool heard = std::fgets(line, sizeof line, in) != nullptr;
    if (heard && killAfter) {
        std::this_thread::sleep_for(*killAfter);
        kill(child, SIGKILL);
    }
    std::fclose(in);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(heard) << "the launch ended before it had started";
    ASSERT_THAT(std::string(line), testing::StartsWith("ok"));
    ASSERT_TRUE(killAfter ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL : status == 0) << status;
    std::istringstream generations(line + 2);
    after.clear();
    for (int generation; generations >> generation;)
        after.push_back(generation);
}

/// The temporary files of saves that were cut short.
int countUnfinished()
{
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Sandbox::writableFolder()))
        count += entry.path().filename().string().find(".new-") != std::string::npos;
    return count;
}

/// The tests of one program share the writable folder.
void forgetEarlierTests()
{
    std::filesystem::remove_all(Sandbox::writableFolder());
}

TEST(InterruptedSave, EveryFileIsTheOldOrTheNewOneAfterAKill)
{
    forgetEarlierTests();
    // TOLVY_TEST_KILLS sets the number of kills, TOLVY_TEST_SEED their moments.
    const int kills = fromEnvironment("TOLVY_TEST_KILLS", 30);
    std::mt19937 random(fromEnvironment("TOLVY_TEST_SEED", 1));
    std::uniform_int_distribution<int> delay(0, 100'000);

    Generations seen(std::size(kStores), 0);
    int unfinished = 0;
    for (int round = 0; round < kills && !HasFatalFailure(); ++round) {
        Generations after;
        launch(seen, std::chrono::microseconds(delay(random)), after);
        seen = after;
        unfinished += countUnfinished();
    }
    // The last kill may have come between two saves.
    std::ofstream(Sandbox::writableFolder() + "TUserDefault.xml.new-a1B2c3") << "<userDefaultRoot><";
    Generations last;
    launch(seen, std::nullopt, last);
    std::printf("%d kills, generation %d reached, %d unfinished files cleared\n", kills,
                *std::ranges::max_element(seen), unfinished);
    EXPECT_EQ(countUnfinished(), 0);
}

TEST(InterruptedSave, AFullDiskFailsTheSaveAndKeepsTheOldFile)
{
    forgetEarlierTests();
    inOtherProcess([] {
        keepInvitations();
        for (const Store& store : kStores)
            EXPECT_TRUE(store.save(1)) << store.name;
    });
    inOtherProcess([] {
        keepInvitations();
        // Room for a part of each save only.
        constexpr rlimit kRoom{64, 64};
        std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &kRoom), 0);
        for (const Store& store : kStores)
            EXPECT_TRUE(!store.save(2) || !store.reportsFailure) << store.name;
    });
    Generations started;
    launch(Generations(std::size(kStores), 1), std::nullopt, started);
    EXPECT_THAT(started, testing::Each(1));
}

TEST(InterruptedSave, AnAssetInstallCutShortIsDoneAgainAtTheNextStart)
{
    forgetEarlierTests();
    std::mt19937 random(fromEnvironment("TOLVY_TEST_SEED", 1));
    std::uniform_int_distribution<int> delay(0, 100'000);
    const int kills = std::max(fromEnvironment("TOLVY_TEST_KILLS", 30) / 8, 1);
    for (int round = 0; round < kills; ++round) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // As a new version of the packaged database would.
            Preferences::setInt(ResourceManager::DB_VERSION_KEY, -1);
            ResourceManager::getInstance();
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    inOtherProcess([] {
        const std::string picture = ResourceManager::getInstance()->getText(R::text(Picture::AvatarRat));
        EXPECT_THAT(picture, testing::StartsWith("\x89PNG"));
    });
}

} // namespace
} // namespace tolvy
