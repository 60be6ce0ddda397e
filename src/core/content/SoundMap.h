#pragma once

#include "core/content/Sound.h"

#include <map>
#include <string>

namespace tolvy {

/// One file of a sound. Playing it again cuts its last playing short.
class SoundData {
public:
    SoundData(Sound id, std::string file, float length, float volume);

    void play(bool loop = false);
    void stop();
    void preload();
    bool isBackgroundMusic() const { return length == 0; }

    const Sound id;
    const std::string file;
    /// The seconds that an animation waits for it; 0 marks music.
    const float length;
    const float volume;

private:
    unsigned lastEffect_ = 0;
};

/// The catalogue of sounds, some of them with several variants.
class SoundMap {
public:
    static SoundMap* getInstance();

    /// Plays a variant once; nothing for a sound that has none.
    static void play(Sound id);

    /// One of the variants, at random; null when there is none.
    SoundData* get(Sound id);
    const std::multimap<Sound, SoundData>& getAll() const { return sounds_; }

private:
    SoundMap();

    std::multimap<Sound, SoundData> sounds_;
};

} // namespace tolvy
