#pragma once
// Base of everything that lives in a scene. Each object owns one slot of a handle table; a Ref<T>
// stores the slot and its generation, so it reads as null once the object is gone instead of
// pointing at freed memory.
#include <cstdint>
#include <string>
#include <type_traits>

namespace eng {

class GameObject;

class Object {
public:
    Object();
    virtual ~Object();
    // Copies get a fresh identity; the handle never travels with the bytes.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }

    virtual std::string GetName() const { return {}; }
    // Unique among live objects of this process run, stable for an object's life.
    uint32_t GetInstanceID() const { return slot_; }
    uint32_t handleSlot() const { return slot_; }
    uint32_t handleGeneration() const { return generation_; }
    // False from the moment Destroy was asked for (the object itself goes at the end of the frame).
    bool alive() const { return !destroyRequested_; }

    // Deferred: takes effect at the end of the current frame (or after `delay` seconds of game time).
    static void Destroy(Object* obj, float delay = 0.0f);
    // Immediate. Never call it on an object whose code is running further up the stack.
    static void DestroyImmediate(Object* obj);
    static void DontDestroyOnLoad(Object* obj);

protected:
    friend class GameObject;
    friend class Engine;
    bool destroyRequested_ = false;

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

namespace detail {
Object* ResolveHandle(uint32_t slot, uint32_t generation);
size_t LiveHandleCount();
}  // namespace detail

// Weak handle: the only way game code keeps an object across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) {             // NOLINT: handles are made freely from pointers
        if (p) {
            const Object* o = p;
            slot_ = o->handleSlot();
            gen_ = o->handleGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    T* get() const {
        if (gen_ == 0) return nullptr;
        Object* o = detail::ResolveHandle(slot_, gen_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { slot_ = gen_ = 0; }
    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

private:
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

}  // namespace eng
