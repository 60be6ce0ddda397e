#include "devtools/Debugger.h"

#include "core/settings/AppSettings.h"
#include "core/util/Formats.h"
#include "core/util/GameTime.h"
#include "host/Native.h"
#include "ids/Key.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "platform/engine/Director.h"
#include "platform/engine/base/EngineLog.h"
#include "ui/layout/TUI.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Toasts.h"

#include <mutex>
#include <numbers>

namespace tolvy {
namespace {

constexpr int kTapsToActivate = 50;
constexpr float kMaxTapGapSeconds = 2;
constexpr size_t kMaxLogLines = 101;

constexpr float kMinStrokeLength = 270;
constexpr float kMaxStrokeGapSeconds = 1;
constexpr float kSlashDegrees = 45;
constexpr float kBackslashDegrees = 135;
constexpr float kStrokeToleranceDegrees = 15;

constexpr Margins kBadgeCaps{40, 0, 40, 0};
constexpr Size kBadgePadding{30, 10};
constexpr Vec2 kBadgeOffset{-20, -20};
constexpr float kBadgeOpacity = 0.73f;
constexpr float kBadgeFontSize = 35;
constexpr float kBadgeRefreshSeconds = 2;

std::atomic<Debugger*> instance = nullptr;
std::mutex logMutex;

void addMemoryBadge(Node* scene)
{
    NineSlice* badge = TSprite::scaleSprite(kBadgeCaps, Picture::Pill);
    TUI::opacity(badge, kBadgeOpacity);
    scene->addChild(badge);
    Label* label = Labels::text("", kBadgeFontSize);
    badge->addChild(label);

    auto refresh = guarded(label, [badge, label] {
        const Native* host = Native::getInstance();
        label->setText(Formats::format(Text::MemoryBadge, host->getFreeMem(), host->getTotalMem()));
        TUI::size(badge, TUI::size(label) + kBadgePadding);
        TUI::center(label);
        TUI::alignBottomRight(badge, kBadgeOffset);
    });
    refresh();
    Director::getInstance()->setShowsStatistics(true);
    scene->schedule(R::text(Key::MemoryBadgeRefresh), kBadgeRefreshSeconds, refresh);
}

} // namespace

Debugger* Debugger::getIntance()
{
    if (!instance) {
        instance = new Debugger;
        instance.load()->init();
    }
    return instance;
}

bool Debugger::initialized()
{
    return instance != nullptr;
}

void Debugger::init()
{
    active_ = AppSettings::getInstance()->getBool(Setting::DeveloperMode);
}

void Debugger::setActive(bool active)
{
    active_ = active;
    gesture_ = {};
    AppSettings::getInstance()->set(Setting::DeveloperMode, active);
    AppSettings::getInstance()->save();
}

void Debugger::countTapsOn(Node* node)
{
    TUI::onClick(node, [](Node*) {
        if (getIntance()->activate())
            Toasts::top(Text::DeveloperModeOn);
    });
}

bool Debugger::activate()
{
    if (active_)
        return false;
    const float now = GameTime::getTime();
    if (now - lastTapTime_ > kMaxTapGapSeconds)
        tapCount_ = 0;
    lastTapTime_ = now;
    if (++tapCount_ < kTapsToActivate)
        return false;
    setActive(true);
    return true;
}

void Debugger::log(const std::string& line)
{
    engineLog(line);
    if (!active_)
        return;
    const std::lock_guard lock(logMutex);
    if (logs_.size() >= kMaxLogLines)
        logs_.erase(logs_.begin());
    logs_.push_back(line);
}

std::vector<std::string> Debugger::getLogs() const
{
    const std::lock_guard lock(logMutex);
    return logs_;
}

void Debugger::clearLogs()
{
    const std::lock_guard lock(logMutex);
    logs_.clear();
}

void Debugger::initTrigger(Node* scene)
{
    if (active_ && AppSettings::getInstance()->getBool(Setting::MemoryBadge))
        addMemoryBadge(scene);
    TUI::onScreenTouch(
        scene, [this](Vec2 point, bool) { return beginStroke(point); }, [this](Vec2 point, bool) { endStroke(point); });
}

bool Debugger::beginStroke(Vec2 point)
{
    if (!active_ || SceneManager::getInstance()->getActiveSceneId() == SceneId::Debug)
        return false;
    const float now = GameTime::getTime();
    if (now > gesture_.lastTouchTime + kMaxStrokeGapSeconds)
        gesture_ = {};
    gesture_.swipeStart = point;
    gesture_.lastTouchTime = now;
    return true;
}

void Debugger::endStroke(Vec2 point)
{
    Vec2 stroke = point - gesture_.swipeStart;
    if (stroke.length() < kMinStrokeLength)
        return;
    // A stroke counts whichever end it starts from.
    if (stroke.y < 0)
        stroke = -stroke;
    const float degrees = std::atan2(stroke.y, stroke.x) * 180 / std::numbers::pi_v<float>;
    gesture_.slashSeen |= std::abs(degrees - kSlashDegrees) <= kStrokeToleranceDegrees;
    gesture_.backslashSeen |= std::abs(degrees - kBackslashDegrees) <= kStrokeToleranceDegrees;
    if (gesture_.slashSeen && gesture_.backslashSeen)
        SceneManager::getInstance()->switchScene(SceneId::Debug);
}

} // namespace tolvy
