#pragma once

#include "core/content/AnimationMap.h"
#include "core/content/SoundMap.h"
#include "core/settings/AppSettings.h"
#include "core/util/Formats.h"
#include "ids/Key.h"
#include "ids/Picture.h"
#include "ids/Setting.h"
#include "platform/engine/actions/Actions.h"
#include "ui/actions/DBNode.h"
#include "ui/actions/Effects.h"
#include "ui/actions/ScriptAction.h"
#include "ui/layout/TUI.h"

#include <optional>

namespace tolvy {

/// The words in which the table's scripts are written.
namespace step {

using Name = std::optional<Key>;

inline std::string nameOf(Name name)
{
    return name ? R::text(*name) : "";
}
inline ScriptAction* nothing()
{
    return ScriptAction::create();
}
inline ScriptAction* call(ScriptAction::Done function, Name name = {})
{
    return FuncAction::create(std::move(function), nameOf(name));
}
/// A step that is made when its turn comes, from how things stand then.
inline ScriptAction* later(FutureAction::Factory factory, Name name = {})
{
    return FutureAction::create(std::move(factory), nameOf(name));
}
inline SequenceAction* inTurn(const std::vector<ScriptAction*>& steps, Name name = {})
{
    return SequenceAction::create(steps, nameOf(name));
}
inline SpawnAction* together(const std::vector<ScriptAction*>& steps, Name name = {})
{
    return SpawnAction::create(steps, nameOf(name));
}
inline ScriptAction* sounds(Sound first, Sound second = Sound::None)
{
    return call([=] {
        SoundMap::play(first);
        SoundMap::play(second);
    });
}
/// Lets the eye rest between two moves.
inline ScriptAction* beat(Node* node)
{
    return DelayAction::create(node, 0.05f);
}

inline float seconds(Setting setting)
{
    return AppSettings::getInstance()->getFloat(setting);
}
inline Action* glide(float seconds, Vec2 position)
{
    return act::moveTo(seconds, position)->eased(Effects::settle());
}

} // namespace step

inline DBNode* createAnimation(Animation id, const std::string& clip = {}, bool autoPlay = true)
{
    return AnimationMap::getInstance()->get(id)->create(clip, autoPlay);
}

/// Adds the child, and returns it as what it is.
template <class Child>
Child* addTo(Node* parent, Child* child)
{
    parent->addChild(child);
    return child;
}

template <class Child>
Child* addHidden(Node* parent, Child* child)
{
    child->setVisible(false);
    return addTo(parent, child);
}

} // namespace tolvy
