/*
 * Builds the catalogue of sounds and plays them through TAudioEngine. The constructor gives each
 * sound its file by counting, so the order of the add calls decides which file belongs to which
 * sound. SoundMap::play picks a variant with get, and the SoundData then goes either to the single
 * music channel or to an effect of its own.
 */
#include "core/content/SoundMap.h"

#include "core/content/TAudioEngine.h"
#include "core/text/R.h"
#include "core/util/Rnd.h"
#include "ids/SoundFile.h"

namespace tolvy {
namespace {

constexpr float kMusicVolume = 0.4f;
constexpr float kEffectVolume = 0.6f;
constexpr float kCallVolume = 1;

constexpr int kAce = 1;
constexpr int kTwo = 2;
constexpr int kKing = 13;

// Each count is also the number of files consumed, so a change here shifts the files of all calls
// that follow in this list.
constexpr std::pair<Sound, int> kCallVariants[] = {
    {Sound::CallDeal, 4},  {Sound::CallLeave, 4},       {Sound::CallJoin, 4},     {Sound::CallBigHand, 4},
    {Sound::CallHurry, 3}, {Sound::CallBeat, 4},        {Sound::CallStraight, 3}, {Sound::CallHigherStraight, 5},
    {Sound::CallPass, 4},  {Sound::CallPassBigHand, 3}, {Sound::CallWin, 3},      {Sound::CallLose, 5},
};

float lengthOf(Sound id)
{
    // Returning 0 also routes the sound: isBackgroundMusic tests for it, and the file is then
    // played and stopped as music.
    switch (id) {
    case Sound::LobbyMusic:
    case Sound::SceneMusic: return 0;
    case Sound::Deal: return 0.81f;
    case Sound::Jackpot: return 5;
    default: return 1;
    }
}

} // namespace

SoundData::SoundData(Sound id, std::string file, float length, float volume)
    : id(id), file(std::move(file)), length(length), volume(volume)
{}

void SoundData::play(bool loop)
{
    if (isBackgroundMusic())
        return TAudioEngine::playBackgroundMusic(file, loop, volume);
    // Stops this file's previous effect while its id is still known; the next line overwrites it.
    stop();
    lastEffect_ = TAudioEngine::playEffect(file, loop, 1, 0, volume);
}

void SoundData::stop()
{
    // The music channel takes no id, so this stops whatever music is playing, even if another
    // entry started it.
    if (isBackgroundMusic())
        TAudioEngine::stopMusic();
    else if (lastEffect_ != 0)
        TAudioEngine::stopEffect(lastEffect_);
}

void SoundData::preload()
{
    TAudioEngine::preload(file);
}

SoundMap* SoundMap::getInstance()
{
    static auto* instance = new SoundMap;
    return instance;
}

SoundMap::SoundMap()
{
    // The files follow one another in the text table, in the order in which they are added here.
    const auto add = [this](Sound id, float volume, int variants = 1) {
        for (; variants > 0; --variants) {
            // The number of entries so far is the file's offset. The two files of Shuffle take 23
            // and 24, so Tick gets 25, Firework 36 and CallSingle, the ace, 37.
            const SoundFile file = idAfter(SoundFile::LobbyMusic, static_cast<int>(sounds_.size()));
            sounds_.emplace(id, SoundData(id, R::text(file), lengthOf(id), volume));
        }
    };

    add(Sound::LobbyMusic, kMusicVolume);
    add(Sound::SceneMusic, kMusicVolume);
    for (auto id = Sound::PlayerJoins; id <= Sound::Firework; id = static_cast<Sound>(static_cast<int>(id) + 1))
        add(id, kEffectVolume, id == Sound::Shuffle ? 2 : 1);
    for (const Sound run : {Sound::CallSingle, Sound::CallPair, Sound::CallTriple}) {
        // The two gets 0 variants and uses up no file: the ace of singles has offset 37 and the
        // three has 38.
        for (int number = kAce; number <= kKing; ++number)
            add(callOf(run, number), kCallVolume, number == kTwo ? 0 : 1);
    }
    for (const auto& [id, variants] : kCallVariants)
        add(id, kCallVolume, variants);
}

void SoundMap::play(Sound id)
{
    if (SoundData* sound = getInstance()->get(id))
        sound->play();
}

SoundData* SoundMap::get(Sound id)
{
    const int variants = static_cast<int>(sounds_.count(id));
    // Equal keys lie side by side in a multimap, so a random step from the first one reaches a
    // variant. CallHigherStraight has five, at steps 0 to 4.
    return variants == 0 ? nullptr : &std::next(sounds_.lower_bound(id), Rnd::getInt(0, variants - 1))->second;
}

} // namespace tolvy
