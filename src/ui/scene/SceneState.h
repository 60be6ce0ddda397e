#pragma once

#include "core/storage/ValueStore.h"
#include "ui/components/ComponentBase.h"
#include "ui/scene/SceneId.h"

namespace tolvy {

/// An entry of the back stack: a scene, its parameters, and what is to be done once it is up.
class SceneState : public Ref {
public:
    static SceneState* create(SceneId id) { return ref::create<SceneState>(id); }
    explicit SceneState(SceneId id) : id_(id) {}

    SceneId getId() const { return id_; }
    ValueStore* getParams() { return &params_; }

    /// Runs only the first time that the state is shown.
    void onInit(Callback hook) { initHook_ = std::move(hook); }
    void setPendingActions(std::vector<Callback> actions) { pendingActions_ = std::move(actions); }
    std::vector<Callback> takePendingActions() { return std::exchange(pendingActions_, {}); }

    void whenInit()
    {
        callIfSet(std::exchange(initHook_, nullptr));
        for (const Callback& action : takePendingActions())
            action();
    }

private:
    SceneId id_;
    ValueStore params_;
    Callback initHook_;
    std::vector<Callback> pendingActions_;
};

} // namespace tolvy
