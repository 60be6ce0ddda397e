#include "platform/engine/services/Audio.h"

#include "platform/engine/base/EngineLog.h"
#include "platform/engine/services/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace tolvy {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr size_t kFrameBytes = kStereo * sizeof(int16_t);
constexpr int kEffectChannels = 32;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
constexpr float kLowestPitch = 0.5f;
constexpr float kHighestPitch = 2;
constexpr int kFullSide = 255;

/// Scales a fraction to a level of the mixer. Settings come from outside, so it may be anything, even not a number.
int level(float fraction, int full = MIX_MAX_VOLUME)
{
    return fraction > 0 ? static_cast<int>(std::min(fraction, 1.f) * static_cast<float>(full)) : 0;
}

/// The mixer has no pitch of its own, so the samples are read faster or slower.
Bytes resample(const Mix_Chunk& sound, float pitch)
{
    Bytes samples;
    // Whole frames only: a partial one at the end would be read past the samples.
    const size_t wholeFrames = sound.alen / kFrameBytes;
    const auto frames = static_cast<double>(wholeFrames);
    for (double frame = 0; frame < frames; frame += pitch) {
        const uint8_t* source = sound.abuf + static_cast<size_t>(frame) * kFrameBytes;
        samples.insert(samples.end(), source, source + kFrameBytes);
    }
    return samples;
}

/// The sound library below SDL writes every step of a failed search for a sound card to standard error. What it found
/// is in SDL's own error, which is logged, so its lines would only fill the log.
void ignoreSoundLibraryError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                             const char* /*format*/, ...)
{}

void quietenSoundLibrary()
{
    // SDL has loaded the library once its driver is chosen; this asks for no other copy.
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    if (void* setHandler = dlsym(library, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&ignoreSoundLibraryError))>(setHandler)(ignoreSoundLibraryError);
    dlclose(library);
}

/// An open sound device with what has been loaded for it.
class Mixer {
public:
    struct Playing {
        unsigned id = 0;
        float gain = 1;
    };

    static Mixer* open()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            quietenSoundLibrary();
            // The mixer marks a paused channel with the time, and takes a time of 0 for not paused.
            while (SDL_GetTicks() == 0)
                SDL_Delay(1);
            if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0)
                return new Mixer;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        engineLog(std::string("Audio: there is no sound device, so the game is silent (") + SDL_GetError() + ")");
        return nullptr;
    }

    ~Mixer()
    {
        Mix_HaltChannel(kEveryChannel);
        effects_.clear();
        music_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Only the last piece of music stays loaded.
    Mix_Music* music(const std::string& path)
    {
        if (std::exchange(musicPath_, path) != path || !music_)
            music_.reset(Files::isFile(path) ? Mix_LoadMUS(Files::fullPath(path).c_str()) : nullptr);
        return loaded(music_.get(), path);
    }

    Mix_Chunk* effect(const std::string& path, float pitch)
    {
        Effect& effect = effects_[{path, pitch}];
        if (!effect.sound && Files::isFile(path)) {
            effect.sound.reset(Mix_LoadWAV(Files::fullPath(path).c_str()));
            if (effect.sound && pitch != 1) {
                effect.samples = resample(*effect.sound, pitch);
                effect.sound.reset(
                    Mix_QuickLoad_RAW(effect.samples.data(), static_cast<Uint32>(effect.samples.size())));
            }
        }
        return loaded(effect.sound.get(), path);
    }

    std::map<int, Playing> channels;

private:
    struct Effect {
        Bytes samples;
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> sound{nullptr, Mix_FreeChunk};
    };

    Mixer() { Mix_AllocateChannels(kEffectChannels); }

    template <class Sound>
    static Sound* loaded(Sound* sound, const std::string& path)
    {
        if (!sound)
            engineLog("Audio: can't load " + path);
        return sound;
    }

    std::map<std::pair<std::string, float>, Effect> effects_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::string musicPath_;
};

Mixer* mixer = nullptr;
bool triedDevice = false;
float musicVolume = 1;
float effectsVolume = 1;
unsigned lastEffectId = 0;

bool openDevice()
{
    if (!std::exchange(triedDevice, true)) {
        mixer = Mixer::open();
        // The device's thread must not mix on while the process is taken apart.
        [[maybe_unused]] static const int registered = std::atexit(Audio::end);
    }
    return mixer;
}

std::optional<int> channelOf(unsigned id)
{
    if (mixer) {
        for (const auto& [channel, playing] : mixer->channels) {
            if (playing.id == id)
                return channel;
        }
    }
    return {};
}

} // namespace

void Audio::playMusic(const std::string& path, bool loop)
{
    stopMusic();
    if (Mix_Music* music = openDevice() ? mixer->music(path) : nullptr) {
        Mix_VolumeMusic(level(musicVolume));
        Mix_PlayMusic(music, loop ? kForever : 0);
    }
}

void Audio::stopMusic()
{
    if (mixer)
        Mix_HaltMusic();
}

void Audio::pauseMusic()
{
    if (mixer)
        Mix_PauseMusic();
}

void Audio::resumeMusic()
{
    if (mixer)
        Mix_ResumeMusic();
}

bool Audio::isMusicPlaying()
{
    return mixer && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void Audio::setMusicVolume(float volume)
{
    musicVolume = volume;
    if (mixer)
        Mix_VolumeMusic(level(volume));
}

float Audio::getMusicVolume()
{
    return musicVolume;
}

unsigned Audio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain)
{
    Mix_Chunk* sound = openDevice() ? mixer->effect(path, std::clamp(pitch, kLowestPitch, kHighestPitch)) : nullptr;
    const int channel = sound ? Mix_GroupAvailable(kEveryChannel) : -1;
    if (channel < 0)
        return 0;
    Mix_Volume(channel, level(effectsVolume * gain));
    Mix_SetPanning(channel, static_cast<Uint8>(level(1 - pan, kFullSide)),
                   static_cast<Uint8>(level(1 + pan, kFullSide)));
    if (Mix_PlayChannel(channel, sound, loop ? kForever : 0) < 0)
        return 0;
    mixer->channels[channel] = {++lastEffectId, gain};
    return lastEffectId;
}

void Audio::preloadEffect(const std::string& path)
{
    if (openDevice())
        mixer->effect(path, 1);
}

void Audio::stopEffect(unsigned id)
{
    if (const auto channel = channelOf(id))
        Mix_HaltChannel(*channel);
}

void Audio::stopAllEffects()
{
    if (mixer)
        Mix_HaltChannel(kEveryChannel);
}

void Audio::pauseAllEffects()
{
    if (mixer)
        Mix_Pause(kEveryChannel);
}

void Audio::resumeAllEffects()
{
    if (mixer)
        Mix_Resume(kEveryChannel);
}

bool Audio::isEffectPlaying(unsigned id)
{
    const auto channel = channelOf(id);
    return channel && Mix_Playing(*channel) && !Mix_Paused(*channel);
}

void Audio::setEffectsVolume(float volume)
{
    effectsVolume = volume;
    if (!mixer)
        return;
    for (const auto& [channel, playing] : mixer->channels)
        Mix_Volume(channel, level(volume * playing.gain));
}

float Audio::getEffectsVolume()
{
    return effectsVolume;
}

void Audio::end()
{
    delete std::exchange(mixer, nullptr);
    triedDevice = false;
}

} // namespace tolvy
