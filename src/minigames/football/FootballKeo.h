#pragma once

#include "platform/engine/scene/Node.h"

namespace tolvy {

/// A bet option's name beside its two ratios, one over the other. It is for show: its buttons do nothing.
class FootballKeo : public Node {
public:
    static FootballKeo* create(int id, const std::string& name, float ratio1, float ratio2)
    {
        auto* keo = make<FootballKeo>();
        return keo->init(id, name, ratio1, ratio2) ? keo : nullptr;
    }

    virtual bool init(int id, const std::string& name, float ratio1, float ratio2);
};

} // namespace tolvy
