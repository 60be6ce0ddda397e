#include "platform/engine/base/Ref.h"

#include <vector>

namespace tolvy {
namespace {

// Handles made and dropped by a destructor must not bring the count back to zero.
constexpr int kCountWhileDying = 1 << 30;

std::vector<Ref*>& pool()
{
    static auto* objects = new std::vector<Ref*>;
    return *objects;
}

} // namespace

Ref::~Ref()
{
    if (alive_)
        *alive_ = false;
}

void Ref::release()
{
    if (--count_ > 0)
        return;
    count_ = kCountWhileDying;
    if (alive_)
        *alive_ = false;
    delete this;
}

void Ref::autorelease()
{
    pool().push_back(this);
}

const std::shared_ptr<bool>& Ref::lifeFlag() const
{
    if (!alive_)
        alive_ = std::make_shared<bool>(count_ < kCountWhileDying);
    return alive_;
}

void AutoreleasePool::drain()
{
    // A destructor may autorelease more.
    while (!pool().empty()) {
        for (Ref* object : std::exchange(pool(), {}))
            object->release();
    }
}

} // namespace tolvy
