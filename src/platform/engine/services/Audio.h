#pragma once

#include <string>

namespace tolvy {

/// One channel of music and up to 32 effects at a time. With no sound device, or a file that does not load, it stays
/// silent. Paths are those of `Files`; volumes run from 0 to 1. Main thread only.
class Audio {
public:
    static void playMusic(const std::string& path, bool loop);
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();
    static bool isMusicPlaying();
    static void setMusicVolume(float volume);
    static float getMusicVolume();

    /// The id of this playing of the effect, or 0 when nothing plays. A pitch of 2 is an octave up; pan runs from -1
    /// (left) to 1 (right).
    static unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0,
                               float gain = 1);
    static void preloadEffect(const std::string& path);
    static void stopEffect(unsigned id);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();
    static bool isEffectPlaying(unsigned id);
    /// Also applies to the effects that are playing.
    static void setEffectsVolume(float volume);
    static float getEffectsVolume();

    /// Closes the device and unloads everything; the next sound opens it again.
    static void end();
};

} // namespace tolvy
