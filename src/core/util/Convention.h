#pragma once

#include <functional>
#include <string>

namespace tolvy {

class Label;

/// Fits texts into the room that they have, ending what was cut with the continuation mark.
class Convention {
public:
    static void setText(Label* label, const std::string& text, int maxLines);
    /// The label wraps only when the text is wider than `maxWidth`.
    static void setText(Label* label, const std::string& text, float maxWidth, int maxLines);
    /// Leaves the label as it is.
    static void setTextFit(Label*, const std::string&, float) {}

    static std::string shortenName(const std::string& name);

    /// Hears of each label whose text was cut, so that the debug frames can mark it.
    static inline std::function<void(Label*)> onTextCut;
};

} // namespace tolvy
