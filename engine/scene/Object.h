#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

// Shared between an object and every Weak<T> that refers to it; outlives the object. Counted by
// hand rather than by a shared_ptr so that an object carries one pointer, not two: the scene walks
// thousands of components each frame and their size is what it pays for.
struct ObjectLife {
    // Atomic: a Weak may be copied or dropped on the path-finding worker.
    std::atomic<uint32_t> references{1};
    bool alive = true;

    void Retain() { references.fetch_add(1, std::memory_order_relaxed); }
    void Release() {
        if (references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete this;
        }
    }
};

// Base of everything the scene owns. Its life block lets Weak<T> notice the destruction.
class Object {
public:
    Object() : life_(new ObjectLife) {}
    virtual ~Object() {
        life_->alive = false;
        life_->Release();
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectLife* life() const { return life_; }
    // True from the moment destruction was requested; the object stays usable until the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

protected:
    void MarkDestroyRequested() { destroyRequested_ = true; }
    void MarkDead() { life_->alive = false; }

private:
    ObjectLife* life_;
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
            life_->Retain();
            ptr_ = object;
        }
    }
    Weak(T& object) : Weak(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other) : Weak(static_cast<T*>(other.get())) {}
    Weak(const Weak& other) : life_(other.life_), ptr_(other.ptr_) {
        if (life_ != nullptr) {
            life_->Retain();
        }
    }
    Weak(Weak&& other) noexcept
        : life_(std::exchange(other.life_, nullptr)), ptr_(std::exchange(other.ptr_, nullptr)) {}
    Weak& operator=(Weak other) noexcept {
        std::swap(life_, other.life_);
        std::swap(ptr_, other.ptr_);
        return *this;
    }
    ~Weak() {
        if (life_ != nullptr) {
            life_->Release();
        }
    }

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Weak& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Weak(); }

private:
    ObjectLife* life_ = nullptr;
    T* ptr_ = nullptr;
};

} // namespace engine
