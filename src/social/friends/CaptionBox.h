#pragma once

#include "platform/engine/nodes/Label.h"
#include "ui/components/TextboxBase.h"

namespace tolvy {

/// The player's own status line in a footer. A tap lets them write a new one.
class CaptionBox : public Node {
public:
    explicit CaptionBox(Size size);

    void update(float seconds) override;

private:
    void edit();
    void submit(const std::string& text);
    void setEditing(bool editing);

    Retained<Label> label_;
    Retained<TextboxBase> input_;
};

} // namespace tolvy
