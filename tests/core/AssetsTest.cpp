/*
 * Checks how packaged pictures and sounds get from the database to the caller, and how the
 * player's settings govern music and effects. Reads go through the ResourceManager singleton,
 * which can also put a picture into a cache file, while TextureCache keeps the decoded textures.
 * This state outlives a single call, so the tests clear the texture cache or start another process
 * where a fresh start matters.
 */
#include "core/content/SoundMap.h"
#include "core/settings/AppSettings.h"
#include "core/storage/PathUtil.h"
#include "core/storage/ResourceManager.h"
#include "ids/Picture.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/services/Audio.h"
#include "platform/engine/services/Preferences.h"
#include "support/OtherProcess.h"

#include <gmock/gmock.h>

namespace tolvy {
namespace {

using namespace testing;

Texture* avatar(bool cacheToDisk = false)
{
    return ResourceManager::getInstance()->getTexture(R::text(Picture::AvatarRat), cacheToDisk);
}

TEST(AssetFormat, DescramblesAndSkipsFiller)
{
    using Blob = std::vector<uint8_t>;
    // The result is shorter than the blob: in the second case 13 bytes go in and 5 come out. Three
    // bytes alone give an empty result.
    const std::pair<Blob, Blob> cases[] = {
        {{9, 0xF0, 0, 3, 0xF2, 0x0F}, {2, 0xFF}},
        {{9, 0, 5, 3, 2, 7, 7, 7, 81, 0x82, 0, 7, 4}, {2, 81, 0x82, 0, 4}},
        {{9, 0, 5, 0xFD, 2, 1}, {2, 1}},
        {{9, 0, 5}, {}},
    };
    for (const auto& [blob, bytes] : cases)
        EXPECT_EQ(ResourceManager::gm(blob), bytes);
}

TEST(AssetFormat, NamesCacheFilesByASignedHash)
{
    // Only the last part of the name is hashed, the folders stay readable: for "ab", 97 * 31 + 98
    // = 3105.
    EXPECT_EQ(ResourceManager::getCachedPath("x/y/ab", true), PathUtil::getDataFile("assets/x/y/3105.d"));
    // The byte counts as signed, so 0xFB enters the hash as 251 - 256 = -5.
    EXPECT_EQ(ResourceManager::getCachedPath("\xFB", true), PathUtil::getDataFile("assets/-5.d"));
    EXPECT_EQ(ResourceManager::getCachedPath("../../x", false), "");
}

// An extracted picture does not wait for the disk, so after a crash it may be cut short.
TEST(Assets, PicturesComeOutOfTheDatabaseEvenPastADamagedCacheFile)
{
    ResourceManager* resources = ResourceManager::getInstance();
    const std::vector<uint8_t> whole = resources->readData(R::text(Picture::AvatarRat));
    ASSERT_FALSE(whole.empty());
    const Texture* shipped = avatar();
    ASSERT_TRUE(shipped);
    // Copied before the loop, so that the comparisons need no texture from before
    // TextureCache::clear().
    const Size size = shipped->getSize();
    for (const std::string& damaged : {std::string("damaged"), std::string(whole.begin(), whole.end() - 200)}) {
        // With the decoded texture still in memory, the damaged file might never be read.
        TextureCache::clear();
        PathUtil::write(ResourceManager::getCachedPath(R::text(Picture::AvatarRat), true), damaged);
        const Texture* texture = avatar(true);
        ASSERT_TRUE(texture) << damaged.size();
        EXPECT_EQ(texture->getSize(), size) << damaged.size();
        EXPECT_EQ(TextureCache::find(R::text(Picture::AvatarRat)), texture) << "decoded from the database";
    }
    EXPECT_GT(avatar()->getSize().width, 1);
    EXPECT_THAT(resources->getText(R::text(Picture::AvatarRat)), StartsWith("\x89PNG"));

    EXPECT_FALSE(resources->getTexture("avatars/nobody.png"));
    EXPECT_EQ(resources->getFile("avatars/nobody.png"), "");
    EXPECT_EQ(resources->getFile("r.txt"), "r.txt");
}

TEST(Assets, AreInstalledAgainOnlyForAnotherVersionOrADamagedDatabase)
{
    const std::string marker = PathUtil::getDataFile("assets/marker");
    const std::string database = PathUtil::getDataFile("assets/hieu-ung.fps");
    // Tells a reinstall by a marker in the assets folder, which a new install wipes. The picture
    // is asked for in another process because this one may already hold its ResourceManager.
    const auto restartReinstalls = [&] {
        PathUtil::write(marker, std::string("x"));
        inOtherProcess([] { EXPECT_TRUE(avatar()); });
        return !PathUtil::exists(marker);
    };
    EXPECT_TRUE(restartReinstalls());
    EXPECT_FALSE(restartReinstalls());

    inOtherProcess([] { Preferences::setInt("db-version", Preferences::getInt("db-version") - 1); });
    EXPECT_TRUE(restartReinstalls());

    const std::string whole = PathUtil::readText(database);
    for (const std::string& damaged : {std::string(), std::string("no database"), whole.substr(0, whole.size() / 2)}) {
        PathUtil::write(database, damaged);
        EXPECT_TRUE(restartReinstalls()) << damaged.size();
    }
    EXPECT_FALSE(restartReinstalls());
}

TEST(Sounds, AllComeOutOfTheDatabase)
{
    // Stops on a wrong count, as the loop below would pass on an empty map.
    ASSERT_THAT(SoundMap::getInstance()->getAll(), SizeIs(119));
    for (const auto& [id, sound] : SoundMap::getInstance()->getAll()) {
        const std::vector<uint8_t> bytes = ResourceManager::getInstance()->readData(sound.file);
        ASSERT_TRUE(std::string(bytes.begin(), bytes.end()).starts_with("OggS")) << sound.file;
    }
}

TEST(Sounds, MusicFollowsThePlayersSwitchAndVolume)
{
    // The setting is scaled before it reaches the engine: 0.5 comes out as 0.2.
    AppSettings::getInstance()->set(Setting::MusicVolume, 0.5);
    SoundMap::play(Sound::LobbyMusic);
    EXPECT_TRUE(Audio::isMusicPlaying());
    EXPECT_FLOAT_EQ(Audio::getMusicVolume(), 0.2f);

    // The lobby music is still on here, so the last check covers both the old piece and the new
    // one.
    AppSettings::getInstance()->set(Setting::MusicOn, false);
    SoundMap::play(Sound::SceneMusic);
    EXPECT_FALSE(Audio::isMusicPlaying());
}

TEST(Sounds, AnEffectCutsItsLastPlayingShortAndFollowsThePlayersSwitch)
{
    // The engine numbers the playings from 1.
    SoundData* deal = SoundMap::getInstance()->get(Sound::Deal);
    // The numbers 1 and 2 hold only if no effect was played earlier in this process.
    deal->play(true);
    deal->play(true);
    EXPECT_FALSE(Audio::isEffectPlaying(1));
    EXPECT_TRUE(Audio::isEffectPlaying(2));

    AppSettings::getInstance()->set(Setting::SoundOn, false);
    deal->play(true);
    EXPECT_FALSE(Audio::isEffectPlaying(2));
    EXPECT_FALSE(Audio::isEffectPlaying(3));
}

} // namespace
} // namespace tolvy
