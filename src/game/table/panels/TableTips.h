#pragma once

#include "ui/richtext/RichText.h"

namespace tolvy {

/// A line of advice that changes now and then, for a player who is only watching.
class TableTips : public Node {
public:
    static TableTips* create() { return make<TableTips>(); }
    TableTips();

    void start();
    void stop();
    void nextTip();
    void showTip(const std::string& tip);
    /// Wraps the tip so that the line is no wider.
    void fitTip(float width);
    void onTipChanged(Callback hook) { tipChanged_ = std::move(hook); }

private:
    void updateLayout();

    Retained<Node> background_;
    Retained<RichText> text_;
    Callback tipChanged_;
};

} // namespace tolvy
