#pragma once

#include "platform/engine/nodes/NineSlice.h"
#include "ui/components/TextboxBase.h"
#include "ui/grid/Grid.h"
#include "ui/richtext/RichText.h"

namespace tolvy {

/// The player's own status line, which a pen turns into a text box.
class MyStatus : public Node {
public:
    static MyStatus* create(float width, Margins insets) { return make<MyStatus>(width, insets); }
    MyStatus(float width, Margins insets);

    /// Also ends the editing. Nothing shows before the first call.
    void setText(const std::string& text);
    void startEdit();
    void endEdit(const std::string& text);
    void onEndEdit(TextboxBase::TextCallback ended) { ended_ = std::move(ended); }

private:
    void setEditing(bool editing);

    Retained<NineSlice> background_;
    Retained<Grid> line_;
    Retained<RichText> display_;
    Retained<TextboxBase> box_;
    float textWidth_ = 0;
    TextboxBase::TextCallback ended_;
};

} // namespace tolvy
