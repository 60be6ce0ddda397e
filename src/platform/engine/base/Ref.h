#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace tolvy {

/// An object that counts its holders and destroys itself when the last one lets go. It starts with a count of one,
/// which belongs to whoever called `new`. The count is not atomic: an object is used by one thread at a time.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) {}
    // A copy is a new object with holders of its own, so neither copying nor assigning touches the count.
    Ref& operator=(const Ref&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Ref();

    void retain() { ++count_; }
    void release();
    /// Gives one count to the pool that is drained at the end of the frame. Main thread only.
    void autorelease();
    int getReferenceCount() const { return count_; }

private:
    template <class T>
    friend class Weak;

    const std::shared_ptr<bool>& lifeFlag() const;

    int count_ = 1;
    mutable std::shared_ptr<bool> alive_;
};

/// Holds the counts given up by `Ref::autorelease` until the frame ends.
class AutoreleasePool {
public:
    static void drain();
};

/// A new object that lives until the end of the frame, and longer if something holds it.
template <class T, class... Args>
T* make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// A pointer that keeps its object alive. It can be copied and destroyed where `T` is only declared.
template <class T>
class Retained {
public:
    Retained() = default;
    Retained(std::nullptr_t) {}
    Retained(T* object) : object_(object), counted_(object) { hold(); }
    Retained(const Retained& other) : object_(other.object_), counted_(other.counted_) { hold(); }
    Retained(Retained&& other) noexcept { swap(other); }

    template <class U>
    Retained(const Retained<U>& other, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0) : Retained(other.get())
    {}

    ~Retained()
    {
        if (counted_)
            counted_->release();
    }

    Retained& operator=(Retained other) noexcept
    {
        swap(other);
        return *this;
    }

    /// Takes over the count of an object fresh from `new`; no pool is involved, so any thread may do it.
    static Retained adopt(T* object)
    {
        Retained handle;
        handle.object_ = object;
        handle.counted_ = object;
        return handle;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    void reset() { *this = Retained(); }

private:
    void hold()
    {
        if (counted_)
            counted_->retain();
    }

    void swap(Retained& other) noexcept
    {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    Ref* counted_ = nullptr;
};

/// A pointer that does not keep its object alive, and reads as null from the moment its destruction begins.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), alive_(object ? object->Ref::lifeFlag() : nullptr) {}
    Weak(const Retained<T>& object) : Weak(object.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    Retained<T> lock() const { return get(); }
    void reset() { *this = Weak(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// A callback that does nothing once `owner` is gone, and keeps it alive while it runs.
template <class Function>
auto guarded(Ref* owner, Function function)
{
    return [weak = Weak<Ref>(owner), function = std::move(function)]<class... Args>(
               Args&&... args) mutable -> std::enable_if_t<std::is_invocable_v<Function&, Args...>> {
        if (const Retained<Ref> held = weak.lock())
            function(std::forward<Args>(args)...);
    };
}

} // namespace tolvy
