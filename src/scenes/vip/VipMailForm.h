#pragma once

#include "platform/engine/nodes/Label.h"
#include "ui/components/TextboxBase.h"
#include "ui/grid/Grid.h"

namespace tolvy {

/// In characters, for a mail's title and for every message.
constexpr int kMaxMailLength = 120;

/// Writes a new mail to the administrators.
class VipMailForm : public Node {
public:
    explicit VipMailForm(float screenWidth);

    /// Lays the form out for a screen of that width, keeping what is typed.
    void layOut(float screenWidth);

private:
    void onSentMail(const std::string& title, const std::string& content);

    Retained<TextboxBase> titleBox_;
    Retained<TextboxBase> contentBox_;
    Retained<Label> note_;
    Retained<Grid> grid_;
};

} // namespace tolvy
