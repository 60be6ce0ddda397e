#pragma once

#include "platform/skeleton/Armature.h"
#include "ui/components/ComponentBase.h"

namespace tolvy {

/// An armature whose files come out of the asset store.
class DBAnim : public Armature {
public:
    /// Null when the armature cannot be built.
    static DBAnim* create(const std::string& directory, const std::string& armature);

    void play(const std::string& clip);
    /// Plays on, and calls back when the loops since the last `play` reach that number.
    void loop(const std::string& clip, int times, Callback done);
    void stop(const std::string& clip) { gotoAndStop(clip); }
    void onCompleted(Callback completed) { setCompleteListener(std::move(completed)); }
    void onLoopCompleted(std::function<void(int loops)> looped) { looped_ = std::move(looped); }

private:
    bool init(const std::string& directory, const std::string& armature);

    std::function<void(int)> looped_;
    int loops_ = 0;
};

} // namespace tolvy
