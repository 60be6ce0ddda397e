/*
 * Checks that preferences and credentials outlive the process that wrote them, and what reads back
 * when their files are damaged or cannot be written. Steps run through inOtherProcess, so a value
 * set in one process and read in another has to come from disk and not from memory. The tests
 * damage the files directly, at the paths that the helpers below build from the sandbox.
 */
#include "platform/credentials/CredentialStore.h"
#include "platform/engine/services/Files.h"
#include "platform/engine/services/Preferences.h"
#include "support/OtherProcess.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace tolvy {
namespace {

using namespace std::string_literals;

// A NUL inside and a byte that is no UTF-8 at the end.
const std::string kPassword = "mật khẩu\0\xFF"s;

std::string preferencesFile()
{
    return Sandbox::writableFolder() + "preferences.json";
}

std::string storeFile()
{
    return Sandbox::writableFolder() + "credentials";
}

std::string keyFile()
{
    return Sandbox::root() + "/config/tolvy.key";
}

// The mask drops the file type: a regular file's 0100600 becomes 0600.
mode_t permissionsOf(const std::string& path)
{
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 0777;
}

TEST(Preferences, SurviveARestartWithTheirTypes)
{
    inOtherProcess([] {
        Preferences::setInt("version", -7);
        Preferences::setBool("badge", true);
        Preferences::setDouble("ratio", 0.1);
        Preferences::setString("place", "Hà Nội \xFF");
    });
    EXPECT_EQ(Preferences::getInt("version"), -7);
    EXPECT_TRUE(Preferences::getBool("badge"));
    EXPECT_EQ(Preferences::getDouble("ratio"), 0.1);
    EXPECT_EQ(Preferences::getString("place"), "Hà Nội \uFFFD");
    // A value stored as a string does not convert: asked for as an int, it yields the fallback.
    EXPECT_EQ(Preferences::getInt("place", 3), 3);
    EXPECT_EQ(Preferences::getString("absent", "fallback"), "fallback");
}

TEST(Preferences, ADamagedFileReadsAsEmptyAndIsReplaced)
{
    // The brackets balance, so this is well-formed JSON, but 50,000 levels could exhaust the stack
    // of a parser that recurses.
    const std::string deep = "{\"version\":" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
    for (const std::string& content : {std::string("{\"version\": 4"), std::string("[4]"), deep}) {
        Files::write(preferencesFile(), content);
        inOtherProcess([] {
            EXPECT_EQ(Preferences::getInt("version", -1), -1);
            Preferences::setInt("other", 5);
        });
        inOtherProcess([] { EXPECT_EQ(Preferences::getInt("other"), 5); });
    }
}

TEST(Preferences, AFailedWriteIsReportedAndTriedAgain)
{
    // A folder in the file's place makes the write fail. The value must stay pending, since the
    // second flush has to write it without another setInt.
    Files::createFolder(preferencesFile());
    Preferences::setInt("version", 2);
    EXPECT_FALSE(Preferences::flush());

    Files::removeFolder(preferencesFile());
    EXPECT_TRUE(Preferences::flush());
    EXPECT_THAT(Files::readText(preferencesFile()), testing::HasSubstr("version"));
}

TEST(CredentialStore, KeepsSecretsAcrossARestartButNotInTheClear)
{
    inOtherProcess([] {
        EXPECT_TRUE(CredentialStore::set("password", kPassword));
        EXPECT_TRUE(CredentialStore::set("token", "an-access-token"));
        EXPECT_TRUE(CredentialStore::set("forgotten", "soon"));
        EXPECT_TRUE(CredentialStore::set("forgotten", ""));
    });
    EXPECT_EQ(CredentialStore::get("password"), kPassword);
    EXPECT_EQ(CredentialStore::get("token"), "an-access-token");
    EXPECT_EQ(CredentialStore::get("forgotten"), "");

    const std::string stored = Files::readText(storeFile());
    // One search covers both the entry's name and its value, as "an-access-token" contains "token"
    // too.
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr("token")));
    EXPECT_EQ(permissionsOf(storeFile()), 0600u);
    EXPECT_EQ(permissionsOf(keyFile()), 0600u);

    // Storing the same value again must still change the file, because equal bytes would mean that
    // the encryption repeated its nonce.
    CredentialStore::set("token", "an-access-token");
    EXPECT_NE(Files::readText(storeFile()), stored) << "a nonce was used twice";
}

TEST(CredentialStore, ALostKeyOrADamagedStoreReadsAsEmpty)
{
    // In turn: no key, a key of 5 bytes, another key of 32 bytes, a store cut to 30 bytes, and one
    // flipped bit in the store's last byte.
    const std::function<void()> damages[] = {
        [] { Files::removeFile(keyFile()); },
        [] { Files::write(keyFile(), "short"); },
        [] { Files::write(keyFile(), std::string(32, 'k')); },
        [] { Files::write(storeFile(), Files::readText(storeFile()).substr(0, 30)); },
        [] {
            Bytes bytes = Files::read(storeFile());
            bytes.back() ^= 1;
            Files::write(storeFile(), bytes);
        },
    };
    for (const auto& damage : damages) {
        // Each round also proves recovery, as this write meets the files that the previous round
        // damaged. The read after it shows that the password was there before the new damage.
        inOtherProcess([] { EXPECT_TRUE(CredentialStore::set("password", kPassword)); });
        inOtherProcess([] { EXPECT_EQ(CredentialStore::get("password"), kPassword); });
        damage();
        inOtherProcess([] { EXPECT_EQ(CredentialStore::get("password"), ""); });
    }
}

TEST(CredentialStore, StoresNothingWhenTheKeyCannotBeKept)
{
    // A folder at the key's path keeps the key from being written. Set must then report failure
    // and leave no store file, yet this process can still read the password.
    Files::createFolder(keyFile());
    EXPECT_FALSE(CredentialStore::set("password", kPassword));
    EXPECT_FALSE(Files::isFile(storeFile()));
    EXPECT_EQ(CredentialStore::get("password"), kPassword);
}

} // namespace
} // namespace tolvy
