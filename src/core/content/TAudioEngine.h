#pragma once

#include <string>

namespace tolvy {

/// The engine's audio under the player's switches and volumes, with files taken from the asset database.
class TAudioEngine {
public:
    /// Stops the music that is playing, even when music is switched off.
    static void playBackgroundMusic(const std::string& file, bool loop, float volume);
    /// The id for `stopEffect`; 0 when nothing plays.
    static unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                               float gain = 1);
    static void preload(const std::string& file);

    static void stopMusic();
    static void stopEffect(unsigned id);
    static void stopEffects();
    static void pauseMusic();
    static void pauseEffects();
    static void pauseAll();
    static void resumeAll();
    static void end();
};

} // namespace tolvy
