#pragma once

#include "ui/components/TextboxBase.h"

namespace tolvy {

/// In characters, for a mail's title and for every message.
constexpr int kMaxMailLength = 120;

/// Writes a new mail to the administrators.
class VipMailForm : public Node {
public:
    explicit VipMailForm(float screenWidth);

private:
    void onSentMail(const std::string& title, const std::string& content);

    Retained<TextboxBase> titleBox_;
    Retained<TextboxBase> contentBox_;
};

} // namespace tolvy
