#include "core/util/References.h"

#include "core/settings/AppSettings.h"
#include "core/util/ExVector.h"
#include "platform/engine/scene/Node.h"

namespace tolvy {
namespace {

// By the shipped key, so that no text from the server can rename these two switches.
bool isOn(Setting key)
{
    return AppSettings::getInstance()->getBool(R::text(key, true));
}

/// Takes over the count, which tells an object that is meant to stay from one that has leaked.
void keepForEver(Ref* object)
{
    static auto* kept = new std::vector<Ref*>;
    kept->push_back(object);
}

} // namespace

void ref::retainObj(Ref* object)
{
    if (object && isOn(Setting::RefCounting))
        object->retain();
}

void ref::releaseObj(Ref* object, bool all)
{
    if (!object || !isOn(Setting::RefCounting))
        return;
    const int count = object->getReferenceCount();
    for (int left = all ? count : std::min(count, 1); left > 0; --left)
        object->release();
}

void ref::autorelease(Ref* object)
{
    if (!object)
        return;
    const bool counting = isOn(Setting::RefCounting);
    const bool isNode = dynamic_cast<Node*>(object) != nullptr;
    if (!counting && !isNode)
        return keepForEver(object);
    object->autorelease();
    if (counting != isNode)
        pool(object);
}

void ref::pool(Ref* object)
{
    if (isOn(Setting::RefPool))
        refpool::getInstance()->add(object);
}

refpool* refpool::getInstance()
{
    static auto* instance = new refpool;
    return instance;
}

void refpool::add(Ref* object)
{
    if (object)
        objects_.emplace_back(object);
}

void refpool::remove(Ref* object)
{
    ExVector::remove(objects_, object);
}

void refpool::clear()
{
    // A destructor may add to the pool, so the list is taken out first.
    for (Retained<Ref>& object : std::exchange(objects_, {}))
        object.reset();
}

void refpool::safeRelease(Ref* object)
{
    if (object && object->getReferenceCount() > 0)
        object->release();
}

} // namespace tolvy
