#pragma once

#include "platform/engine/base/Geometry.h"

#include <atomic>
#include <string>
#include <vector>

namespace tolvy {

class Node;

/// The hidden developer mode. Fifty quick taps switch it on; it then keeps the newest log lines, and an X drawn on any
/// screen opens the debug scene. Any thread may log; all else belongs to the main thread.
class Debugger {
public:
    static Debugger* getIntance();
    static bool initialized();

    bool isActivated() const { return active_; }
    /// One hidden tap. True only for the tap that switches the mode on.
    bool activate();
    /// Makes every click on the node a hidden tap.
    static void countTapsOn(Node* node);
    void deactivate() { setActive(false); }

    void log(const std::string& line);
    /// Oldest first.
    std::vector<std::string> getLogs() const;
    void clearLogs();

    /// Has the scene watch for the X, and gives it the memory badge when that is switched on.
    void initTrigger(Node* scene);

private:
    /// The strokes of an X that have been seen so far.
    struct Gesture {
        Vec2 swipeStart;
        float lastTouchTime = 0;
        bool slashSeen = false;
        bool backslashSeen = false;
    };

    Debugger() = default;

    void init();
    void setActive(bool active);
    bool beginStroke(Vec2 point);
    void endStroke(Vec2 point);

    std::vector<std::string> logs_;
    std::atomic<bool> active_ = false;
    int tapCount_ = 0;
    float lastTapTime_ = 0;
    Gesture gesture_;
};

} // namespace tolvy
