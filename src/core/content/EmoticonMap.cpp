/*
 * Builds the list of emoticons from a table of ids and answers lookups by typed code. The
 * constructor resolves code, picture and clip to text once and keeps the table's order, which
 * getAll passes on to whoever replaces codes in a chat. Several codes may share a picture, and
 * getDistinctEmoticons reduces those to one entry each. The pointers handed out lead into the list
 * itself, which is not changed after construction.
 */
#include "core/content/EmoticonMap.h"

#include "core/text/R.h"
#include "ids/Clip.h"
#include "ids/Picture.h"
#include "ids/Token.h"

#include <algorithm>

namespace tolvy {
namespace {

// Holds ids instead of text, so that the table can be constexpr; the text is fetched when the map
// is built.
struct Entry {
    Token code;
    // Codes for the same face repeat this id, and that is what makes them one face for
    // getDistinctEmoticons.
    Picture image;
    // Runs from One to Twenty, the clips that AnimationMap lists for Animation::Emoticon. A clip
    // outside that list would have no counterpart there.
    Clip clip;
};

// A chat replaces the codes in this order, so a code comes before any shorter one that it holds.
constexpr Entry kEmoticons[] = {
    {Token::EmoticonLaugh, Picture::EmoticonLaugh, Clip::Eleven},
    {Token::EmoticonSmile, Picture::EmoticonSmile, Clip::Seventeen},
    {Token::EmoticonSmile2, Picture::EmoticonSmile, Clip::Seventeen},
    {Token::EmoticonCry, Picture::EmoticonCry, Clip::Fourteen},
    {Token::EmoticonCry, Picture::EmoticonCry, Clip::Fourteen},
    {Token::EmoticonSad, Picture::EmoticonSad, Clip::Thirteen},
    {Token::EmoticonSad2, Picture::EmoticonSad, Clip::Thirteen},
    {Token::EmoticonGrin, Picture::EmoticonGrin, Clip::Twelve},
    {Token::EmoticonGrin2, Picture::EmoticonGrin, Clip::Twelve},
    {Token::EmoticonKiss, Picture::EmoticonKiss, Clip::Ten},
    {Token::EmoticonCool, Picture::EmoticonCool, Clip::Fifteen},
    {Token::EmoticonConfused, Picture::EmoticonConfused, Clip::Three},
    {Token::EmoticonTongue, Picture::EmoticonTongue, Clip::Six},
    {Token::EmoticonTongue2, Picture::EmoticonTongue, Clip::Six},
    {Token::EmoticonTongue3, Picture::EmoticonTongue, Clip::Six},
    {Token::EmoticonAngry, Picture::EmoticonAngry, Clip::Five},
    {Token::EmoticonSurprised, Picture::EmoticonSurprised, Clip::Eight},
    {Token::EmoticonSurprised2, Picture::EmoticonSurprised, Clip::Eight},
    {Token::EmoticonSleepy, Picture::EmoticonSleepy, Clip::Four},
    {Token::EmoticonMoney, Picture::EmoticonMoney, Clip::Nine},
    {Token::EmoticonLove, Picture::EmoticonLove, Clip::Twenty},
    {Token::EmoticonLove2, Picture::EmoticonLove, Clip::Twenty},
    {Token::EmoticonBlank, Picture::EmoticonBlank, Clip::Sixteen},
    {Token::EmoticonBlank2, Picture::EmoticonBlank, Clip::Sixteen},
    {Token::EmoticonWink, Picture::EmoticonWink, Clip::Eighteen},
    {Token::EmoticonWink2, Picture::EmoticonWink, Clip::Eighteen},
    {Token::EmoticonHappy, Picture::EmoticonHappy, Clip::Two},
    {Token::EmoticonHappy2, Picture::EmoticonHappy, Clip::Two},
    {Token::EmoticonDizzy, Picture::EmoticonDizzy, Clip::Seven},
    {Token::EmoticonDizzy2, Picture::EmoticonDizzy, Clip::Seven},
    {Token::EmoticonThinking, Picture::EmoticonThinking, Clip::Nineteen},
    {Token::EmoticonRolling, Picture::EmoticonRolling, Clip::One},
};

} // namespace

EmoticonMap* EmoticonMap::getInstance()
{
    static auto* instance = new EmoticonMap;
    return instance;
}

EmoticonMap::EmoticonMap()
{
    // The fields are filled by position, so their order here must match EmoticonData: code, image,
    // clip. All three are strings, and the compiler would not notice a swap.
    for (const Entry& entry : kEmoticons)
        emoticons_.push_back({R::text(entry.code), R::text(entry.image), R::text(entry.clip)});
}

const EmoticonData* EmoticonMap::get(const std::string& code) const
{
    // The whole code must match, including case; text that merely contains a code gives null.
    const auto found = std::ranges::find(emoticons_, code, &EmoticonData::code);
    return found == emoticons_.end() ? nullptr : &*found;
}

std::vector<const EmoticonData*> EmoticonMap::getDistinctEmoticons() const
{
    std::vector<const EmoticonData*> distinct;
    // Must iterate by reference: the addresses are kept, and those of loop copies would dangle.
    for (const EmoticonData& emoticon : emoticons_) {
        // EmoticonSmile and EmoticonSmile2 share a picture, so the first is taken and the second
        // is skipped.
        if (!contain(distinct, &emoticon))
            distinct.push_back(&emoticon);
    }
    return distinct;
}

bool EmoticonMap::contain(const std::vector<const EmoticonData*>& list, const EmoticonData* entry)
{
    // Compares the resolved picture names only; code and clip play no part. The entry must not be
    // null.
    return std::ranges::find(list, entry->image, &EmoticonData::image) != list.end();
}

} // namespace tolvy
