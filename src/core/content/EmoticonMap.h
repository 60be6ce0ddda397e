#pragma once

#include <string>
#include <vector>

namespace tolvy {

/// A face: what is typed for it, its picture in a chat and its clip of `Animation::Emoticon` at the table.
struct EmoticonData {
    std::string code;
    std::string image;
    std::string clip;
};

/// The catalogue of emoticons. Several codes can stand for one face.
class EmoticonMap {
public:
    static EmoticonMap* getInstance();

    /// Null when the text is no code.
    const EmoticonData* get(const std::string& code) const;
    const std::vector<EmoticonData>& getAll() const { return emoticons_; }
    /// The first entry of each picture.
    std::vector<const EmoticonData*> getDistinctEmoticons() const;

    /// Whether the list has an entry with the same picture.
    static bool contain(const std::vector<const EmoticonData*>& list, const EmoticonData* entry);

private:
    EmoticonMap();

    std::vector<EmoticonData> emoticons_;
};

} // namespace tolvy
