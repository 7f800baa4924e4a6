/*
 * Places objects in a tree: position, rotation and scale are stored relative to the parent, and
 * world values are worked out on demand by walking up the parents. Rotation is a single angle in
 * the xy plane. Changes stamp the transform from one shared clock, so a caller can compare
 * version() to see whether a cached result is out of date. Reparenting and sibling order work on
 * the parent's child list, or on the scene's root list for an object without a parent.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {
unsigned long long gVersionClock = 0;
}

void Transform::Touch() {
    version_ = ++gVersionClock;
}

// Takes the newest stamp on the way up, so moving a parent shows in its children without touching
// them: stamps 5 on the child and 8 on the parent give 8. Counters kept per transform would hide a
// parent going from 2 to 3 behind the child's 5.
unsigned long long Transform::version() const {
    unsigned long long v = version_;
    for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
        v = std::max(v, p->version_);
    }
    return v;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Touch();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
}

// Scales, turns, then shifts, and passes the result up. With scale 2, no rotation and position
// (10, 5, 1), the point (3, 1, 0) becomes (16, 7, 1). z is shifted but not scaled.
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    Vec2 turned = localRotation_ == 0.0f ? scaled : math::Rotate(scaled, localRotation_);
    Vec3 inParent{turned.x + localPosition_.x, turned.y + localPosition_.y, local.z + localPosition_.z};
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, outermost parent first: (16, 7, 1) gives (3, 1, 0)
// again. An axis with scale 0 has no inverse and yields 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec2 offset{inParent.x - localPosition_.x, inParent.y - localPosition_.y};
    Vec2 unturned = localRotation_ == 0.0f ? offset : math::Rotate(offset, -localRotation_);
    auto safeDivide = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {safeDivide(unturned.x, localScale_.x), safeDivide(unturned.y, localScale_.y),
            inParent.z - localPosition_.z};
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

// Angles are summed without wrapping, so 350 under a parent at 20 reads 370.
float Transform::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

Vec3 Transform::lossyScale() const {
    if (!parent_) {
        return localScale_;
    }
    Vec3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

std::vector<Transform*>& Transform::Siblings() {
    return parent_ ? parent_->children_ : owner_->scene().roots_;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // IsChildOf also accepts the object itself. Hanging an object below its own descendant would
    // close a loop, and the walks up the parents would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) {
        return;
    }
    // World values depend on the old parent, so they are read before parent_ changes.
    Vec3 worldPosition = position();
    float worldRotation = rotation();
    Vec3 worldScale = lossyScale();
    auto& oldSiblings = Siblings();
    oldSiblings.erase(std::find(oldSiblings.begin(), oldSiblings.end(), this));
    parent_ = parent;
    Siblings().push_back(this);
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        auto safeDivide = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
        // A world scale of 2 under a parent scale of 4 becomes 0.5 locally.
        localScale_ = {safeDivide(worldScale.x, ps.x), safeDivide(worldScale.y, ps.y),
                       safeDivide(worldScale.z, ps.z)};
    }
    // Needed even without keepWorld: the local values stay, but the world position may differ.
    Touch();
    owner_->RefreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_) {
        if (child->gameObject().name() == childName) {
            return child;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = const_cast<Transform*>(this)->Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal: of four siblings three remain, so 3 means the end, and the 4
    // passed by SetAsLastSibling lands there too.
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
    Touch();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace engine
