/*
 * Tests playback through Audio with small generated WAV files. One test has SDL write the mix to a
 * file and compares the samples; the others ask Audio what is playing after stops, pauses, bad
 * files and missing devices. The environment variables belong to the whole process and SDL reads
 * them when it opens a device, so they are set before the sound that should use them.
 */
#include "platform/engine/services/Audio.h"

#include "platform/engine/services/Files.h"
#include "support/Sandbox.h"

#include <cstring>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tolvy {
namespace {

constexpr int16_t kLevel = 16'000;

/// A stereo WAV file of 44,100 frames a second that holds one constant level.
std::string writeSound(uint32_t frames = 4410)
{
    std::string wav;
    // Each number goes in as its own bytes, so its type decides the width of the field, and the
    // host must be little-endian, as WAV is.
    const auto put = [&](auto... numbers) { (wav.append(reinterpret_cast<char*>(&numbers), sizeof numbers), ...); };
    wav += "RIFF";
    // The size leaves out the first 8 bytes: 36 bytes of headers remain, plus 4 per stereo frame,
    // so 4410 frames give 17,676.
    put(36 + 4 * frames);
    wav += "WAVEfmt ";
    put(16, int16_t{1}, int16_t{2}, 44'100, 4 * 44'100, int16_t{4}, int16_t{16});
    wav += "data";
    put(4 * frames);
    for (uint32_t frame = 0; frame < frames; ++frame)
        put(kLevel, kLevel);
    // Cached sounds have no telling extension.
    std::string path = Sandbox::writableFolder() + "sound.d";
    Files::write(path, wav);
    return path;
}

TEST(Audio, MixesAnEffectWithItsVolumeGainPanAndPitch)
{
    const std::string recording = Sandbox::root() + "/mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    Audio::setEffectsVolume(0.5f);
    const unsigned id = Audio::playEffect(writeSound(4000), false, 2, -1, 0.5f);
    while (Audio::isEffectPlaying(id))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Audio::end();

    const Bytes bytes = Files::read(recording);
    std::vector<std::array<int16_t, 2>> frames(bytes.size() / 4);
    std::memcpy(frames.data(), bytes.data(), frames.size() * 4);
    // Silence around the sound is dropped here. The sound's own frames stay, as their left sample
    // is not 0.
    std::erase(frames, std::array<int16_t, 2>{});
    // Double pitch halves 4000 frames to 2000, the volume and gain of 0.5 each turn 16,000 into
    // 4000, and the pan of -1 leaves the right side silent.
    EXPECT_EQ(frames, decltype(frames)(2000, {kLevel / 4, 0}));
}

TEST(Audio, StopsPausesAndResumesWhatIsMeant)
{
    const std::string sound = writeSound();
    const unsigned first = Audio::playEffect(sound, true);
    Audio::stopEffect(first);
    const unsigned second = Audio::playEffect(sound, true);
    Audio::playMusic(sound, true);
    Audio::stopEffect(first);
    Audio::stopEffect(0);
    EXPECT_FALSE(Audio::isEffectPlaying(first));
    EXPECT_TRUE(Audio::isEffectPlaying(second)) << "an old id stopped the sound that took over its channel";

    Audio::pauseAllEffects();
    Audio::pauseMusic();
    EXPECT_FALSE(Audio::isEffectPlaying(second) || Audio::isMusicPlaying());
    Audio::resumeAllEffects();
    Audio::resumeMusic();
    EXPECT_TRUE(Audio::isEffectPlaying(second) && Audio::isMusicPlaying());

    Audio::stopAllEffects();
    EXPECT_FALSE(Audio::isEffectPlaying(second));
    EXPECT_TRUE(Audio::isMusicPlaying());
}

TEST(Audio, StaysSilentOnABadFileOrWithNoDevice)
{
    const std::string damaged = Sandbox::writableFolder() + "damaged.ogg";
    Files::write(damaged, "OggS and nothing more");
    for (const std::string& path : {damaged, std::string("absent.ogg"), std::string()}) {
        // Good music plays first, so the check shows that a failed start also ends the music
        // before it.
        Audio::playMusic(writeSound(), true);
        Audio::playMusic(path, true);
        EXPECT_FALSE(Audio::isMusicPlaying());
        EXPECT_EQ(Audio::playEffect(path), 0u);
    }

    Audio::end();
    setenv("SDL_AUDIODRIVER", "absent", 1);
    Audio::playMusic(writeSound(), true);
    Audio::setMusicVolume(0.5f);
    Audio::stopAllEffects();
    EXPECT_FALSE(Audio::isMusicPlaying());
    EXPECT_EQ(Audio::playEffect(writeSound()), 0u);
}

TEST(Audio, WithoutASoundCardLogsOneLine)
{
    // A card that no machine has stands for a machine that has none.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CARD", "NoSuchCard", 1);
    const std::string logged = Sandbox::root() + "/stderr.txt";
    std::fflush(stderr);
    // Swapping the descriptor itself also catches what libraries print, not just Audio's own line.
    const int kept = dup(STDERR_FILENO);
    const int file = open(logged.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    Audio::playMusic(writeSound(), true);
    const unsigned effect = Audio::playEffect(writeSound());
    const bool playing = Audio::isMusicPlaying();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(file);
    close(kept);

    EXPECT_FALSE(playing);
    EXPECT_EQ(effect, 0u);
    const Bytes bytes = Files::read(logged);
    const std::string log(bytes.begin(), bytes.end());
    // The pattern has to match the whole log, so a second line from the effect or from a library
    // fails the test.
    EXPECT_THAT(log, testing::MatchesRegex("Audio: there is no sound device, so the game is silent \\([^\n]*\\)\n"));
}

} // namespace
} // namespace tolvy
