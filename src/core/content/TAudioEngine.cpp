/*
 * Applies the player's settings to each request to play and passes it on to Audio, after
 * ResourceManager has turned the file name into one that can be opened. Switches and volumes are
 * read when a sound starts, so a changed setting does not by itself touch what is already playing.
 */
#include "core/content/TAudioEngine.h"

#include "core/settings/AppSettings.h"
#include "core/storage/ResourceManager.h"
#include "platform/engine/services/Audio.h"

namespace tolvy {
namespace {

std::string resolve(const std::string& file)
{
    return ResourceManager::getInstance()->getFile(file);
}

} // namespace

void TAudioEngine::playBackgroundMusic(const std::string& file, bool loop, float volume)
{
    // Comes before the switch is checked, so that old music ends even if no new music may start.
    stopMusic();
    const AppSettings* settings = AppSettings::getInstance();
    if (!settings->getBool(Setting::MusicOn))
        return;
    // The player's volume scales the sound's own: 0.5 times 0.4 gives 0.2.
    Audio::setMusicVolume(settings->getFloat(Setting::MusicVolume) * volume);
    Audio::playMusic(resolve(file), loop);
}

unsigned TAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    const AppSettings* settings = AppSettings::getInstance();
    if (!settings->getBool(Setting::SoundOn))
        return 0;
    // Sets the volume of effects as a whole; the sound's own share travels separately as gain.
    Audio::setEffectsVolume(settings->getFloat(Setting::SoundVolume));
    return Audio::playEffect(resolve(file), loop, pitch, pan, gain);
}

void TAudioEngine::preload(const std::string& file)
{
    Audio::preloadEffect(resolve(file));
}

void TAudioEngine::stopMusic()
{
    Audio::stopMusic();
}

void TAudioEngine::stopEffect(unsigned id)
{
    Audio::stopEffect(id);
}

void TAudioEngine::stopEffects()
{
    Audio::stopAllEffects();
}

void TAudioEngine::pauseMusic()
{
    Audio::pauseMusic();
}

void TAudioEngine::pauseEffects()
{
    Audio::pauseAllEffects();
}

void TAudioEngine::pauseAll()
{
    pauseEffects();
    pauseMusic();
}

void TAudioEngine::resumeAll()
{
    Audio::resumeAllEffects();
    Audio::resumeMusic();
}

void TAudioEngine::end()
{
    Audio::end();
}

} // namespace tolvy
