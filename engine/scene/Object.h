#pragma once

#include <memory>
#include <string>

namespace engine {

// Shared between an object and every Weak<T> that refers to it; outlives the object.
struct ObjectLife {
    bool alive = true;
};

// Base of everything the scene owns. Its life block lets Weak<T> notice the destruction.
class Object {
public:
    Object() : life_(std::make_shared<ObjectLife>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectLife>& life() const { return life_; }
    // True from the moment destruction was requested; the object stays usable until the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

protected:
    void MarkDestroyRequested() { destroyRequested_ = true; }
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<ObjectLife> life_;
    bool destroyRequested_ = false;
};

// A reference kept across frames: get() is null once the object has been destroyed.
template <class T> class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) {
        if (object != nullptr) {
            life_ = object->life();
            ptr_ = object;
        }
    }
    Weak(T& object) : Weak(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other) : Weak(static_cast<T*>(other.get())) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Weak& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

private:
    std::shared_ptr<ObjectLife> life_;
    T* ptr_ = nullptr;
};

} // namespace engine
