#pragma once

#include "platform/engine/base/Ref.h"

#include <vector>

namespace tolvy {

/// Reference counting as steered by two settings, `RefCounting` and `RefPool`. They may change in mid-run, so whatever
/// keeps an object holds it in a `Retained`, never through `retainObj`. Main thread only; null is ignored throughout.
namespace ref {

void retainObj(Ref* object);
void releaseObj(Ref* object, bool all = false);

/// Gives up the count of an object fresh from `new`. While counting is off, what is not a node lives for ever.
void autorelease(Ref* object);

/// Keeps the object until the next scene switch.
void pool(Ref* object);

/// A new object, handed to `autorelease`.
template <class T, class... Args>
T* create(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    autorelease(object);
    return object;
}

} // namespace ref

/// Holds objects until the next scene switch.
class refpool {
public:
    static refpool* getInstance();

    void add(Ref* object);
    void remove(Ref* object);
    void clear();
    size_t size() const { return objects_.size(); }

    static void safeRelease(Ref* object);

private:
    std::vector<Retained<Ref>> objects_;
};

} // namespace tolvy
