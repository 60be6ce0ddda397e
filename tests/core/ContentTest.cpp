/*
 * Checks that the content tables agree with each other and with the packaged file names: sounds
 * with their variants, clips with hand names and emoticons, avatars with pictures. The tables are
 * singletons that the tests only read, so the order of the tests does not matter.
 */
#include "core/content/AnimationMap.h"
#include "core/content/AvatarMap.h"
#include "core/content/EmoticonMap.h"
#include "core/content/SoundMap.h"
#include "core/text/R.h"
#include "ids/Picture.h"
#include "ids/SoundFile.h"
#include "network/data/AvatarData.h"

#include <gmock/gmock.h>

namespace tolvy {
namespace {

using namespace testing;

std::set<std::string> filesDrawnFor(Sound id)
{
    std::set<std::string> files;
    // Each get() may pick another variant. With five equally likely files, 200 draws miss one with
    // a chance of about 5 * 0.8^200, far below one in a billion.
    for (int draw = 0; draw < 200; ++draw) {
        if (const SoundData* sound = SoundMap::getInstance()->get(id))
            files.insert(sound->file);
    }
    return files;
}

TEST(SoundMap, GivesEachSoundItsOwnFilesAndDrawsEveryVariant)
{
    using enum SoundFile;
    const std::pair<Sound, std::vector<SoundFile>> cases[] = {
        {Sound::LobbyMusic, {LobbyMusic}},
        {Sound::Shuffle, {Shuffle1, Shuffle2}},
        {Sound::Firework, {Firework}},
        {callOf(Sound::CallSingle, 2), {}},
        {callOf(Sound::CallTriple, 7), {CallTripleSeven}},
        {Sound::CallLose, {CallLose1, CallLose2, CallLose3, CallLose4, CallLose5}},
        {Sound::None, {}},
    };
    for (const auto& [id, files] : cases) {
        std::set<std::string> expected;
        for (const SoundFile file : files)
            expected.insert(R::text(file));
        EXPECT_EQ(filesDrawnFor(id), expected);
    }
}

TEST(AnimationMap, HasAnIdleClipForEveryHandNameAndAClipForEveryEmoticon)
{
    const std::vector<std::string>& names = AnimationMap::getInstance()->get(Animation::HandName)->clips;
    // Guards the index below, which runs up to 8 + 9 = 17.
    ASSERT_THAT(names, SizeIs(18));
    for (size_t name = 0; name < 9; ++name)
        EXPECT_EQ(names[name + 9], names[name] + "_idle");

    std::vector<std::string> clips;
    for (const EmoticonData* emoticon : EmoticonMap::getInstance()->getDistinctEmoticons())
        clips.push_back(emoticon->clip);
    // Fails both for an emoticon without a clip and for a clip without an emoticon.
    EXPECT_THAT(clips, UnorderedElementsAreArray(AnimationMap::getInstance()->get(Animation::Emoticon)->clips));
}

// A chat replaces the codes one after another, in text that is already escaped.
TEST(EmoticonMap, NoCodeCanBeMistakenForMarkupOrForPartOfALaterCode)
{
    const std::vector<EmoticonData>& all = EmoticonMap::getInstance()->getAll();
    for (auto early = all.begin(); early != all.end(); ++early) {
        // Escaped text contains entities such as &amp;, so a code with one of these characters
        // could match inside them.
        EXPECT_EQ(early->code.find_first_of("<>\"'&;/"), std::string::npos) << early->code;
        EXPECT_EQ(EmoticonMap::getInstance()->get(early->code)->image, early->image);
        for (auto other = all.begin(); other != all.end(); ++other) {
            // The image name lands in the text in place of the code, where a code inside it would
            // be replaced again.
            EXPECT_THAT(other->image, Not(HasSubstr(early->code)));
            // Were ":)" replaced before a ":))" with another picture, the longer code would be
            // broken up. Codes that share a picture may overlap.
            if (other > early && other->image != early->image)
                EXPECT_THAT(other->code, Not(HasSubstr(early->code)));
        }
    }
}

TEST(AvatarMap, FallsBackForAnAvatarThatNamesNoPicture)
{
    AvatarData unknownKind(int8_t{3});
    unknownKind.kind = AvatarKind{9};
    const std::pair<AvatarData, Picture> cases[] = {
        {AvatarData(int8_t{9}), Picture::AvatarDog},
        {AvatarData(int8_t{10}), Picture::AvatarRat},
        {AvatarData(int8_t{-1}), Picture::AvatarRat},
        {AvatarData(std::string()), Picture::AvatarDefault},
        {unknownKind, Picture::AvatarRat},
    };
    for (const auto& [avatar, picture] : cases) {
        MockFunction<void(const std::string&, bool)> ready;
        // The mock is checked when it goes out of scope, so the answer has to come exactly once
        // within this round. False marks a packaged picture, not a file.
        EXPECT_CALL(ready, Call(R::text(picture), false));
        AvatarMap::getInstance()->getAsync(&avatar, ready.AsStdFunction());
    }
}

} // namespace
} // namespace tolvy
