#pragma once

#include "platform/engine/scene/Layer.h"

namespace tolvy {

/// A pop-up column of emoticons. It starts hidden, and hides again after a choice or a touch anywhere else.
class EmoticonsPicker : public Layer {
public:
    using OnPick = std::function<void(const std::string& code)>;

    static EmoticonsPicker* create(OnPick picked) { return make<EmoticonsPicker>(std::move(picked)); }
    explicit EmoticonsPicker(OnPick picked);

private:
    void addList();

    OnPick picked_;
};

} // namespace tolvy
