#pragma once

#include <concepts>
#include <cstdint>
#include <utility>
#include <vector>

namespace Zorvane {

// Names one object for as long as it lives, and nothing afterwards.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[index] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;

    static inline std::vector<uint32_t> generations;
    static inline std::vector<uint32_t> freeIndices;
};

// Whatever a `Ref` can point to or an event handler can belong to. Main thread only, and never a global.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return handle; }

private:
    Handle handle;
};

// A pointer that reads as null once its target is destroyed. Whatever outlives a call holds one of these.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), handle(object ? object->GetHandle() : Handle()) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return handle.IsAlive() ? object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* object = nullptr;
    Handle handle;
};

// Wraps a callback so that it does nothing once `owner` is gone. That makes capturing `this` safe:
//     Core::WaitBefore(2, Guarded(this, [this] { undead = false; }));
template <class Callback>
auto Guarded(const Object* owner, Callback callback) {
    return [ handle = owner->GetHandle(), callback = std::move(callback) ]<class... Args>(
        Args && ... args) mutable requires std::invocable<Callback&, Args...> {
        if (handle.IsAlive()) callback(std::forward<Args>(args)...);
    };
}

}  // namespace Zorvane
