#pragma once

#include "platform/engine/scene/Node.h"

namespace tolvy {

/// Four bars that show how good the connection is, or light up in turn while it is being sought.
class WifiIcon : public Node {
public:
    static WifiIcon* create() { return make<WifiIcon>(); }
    WifiIcon();

    /// Shows the bars up to the level or, with `single`, only that one.
    void setLevel(int level, bool single);
    void nextLevel();
    void start(float interval);
    void stop();

private:
    std::vector<Node*> bars_;
    int level_ = 0;
};

} // namespace tolvy
