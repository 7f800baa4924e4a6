/*
 * Plays an animator controller on a game object: a small state machine whose current state chooses
 * the clip written to the scene. Callers set named parameters, which live as floats in one array
 * indexed like the controller's parameter list. Each late update moves the state's clock, takes
 * the transitions that are due and then applies the clip, so a change made during Update shows in
 * the same frame. The controller is only read here; the parameter values, current state, clock and
 * blend direction belong to the animator. While the state index is negative, advancing and
 * applying do nothing.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatedPropertyTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine {
namespace {

// Bounds the chain of transitions in one frame. Two states whose transitions to each other both
// hold, say on a bool that stays true, would otherwise loop forever.
constexpr int kMaxTransitionsPerFrame = 8;
// The name getters return references, so the empty answer needs an object that outlives the call.
const std::string kNoName;

// The values index a blend state's directionClips, so their order must match that array: up,
// right, down, left.
enum Direction { kUp = 0, kRight = 1, kDown = 2, kLeft = 3 };

// With no input the previous direction stays, so a character that stops keeps facing the way it
// went. For example, (-0.7, 0.2) gives left, and the tie (0.5, -0.5) gives down.
int DominantDirection(float x, float y, int previous) {
    if (x == 0.0f && y == 0.0f) {
        return previous;
    }
    if (std::fabs(x) > std::fabs(y)) {
        return x > 0.0f ? kRight : kLeft;
    }
    return y > 0.0f ? kUp : kDown;
}

Vec2 AsVector(const std::array<float, 4>& v) {
    return {v[0], v[1]};
}

} // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Awake returns early without a controller and leaves the state alone, so it must be cleared
    // here or an index into the old controller would remain.
    state_ = -1;
    Awake();
}

void Animator::Awake() {
    values_.clear();
    if (!controller_) {
        return;
    }
    for (const AnimatorParameter& p : controller_->parameters()) {
        // Filled before the first Apply, because a blend state reads its two parameters from this
        // array.
        values_.push_back(p.defaultValue);
    }
    Enter(controller_->defaultState());
    Apply();
}

// A parameter of the right name but another type counts as absent.
bool Animator::HasParameter(std::string_view name, AnimatorParameterType type) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    return index >= 0 && controller_->parameters()[static_cast<size_t>(index)].type == type;
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    if (!HasParameter(name, type)) {
        Log::Warning("Animator on " + gameObject().name() + " has no such parameter: " + std::string(name));
        return -1;
    }
    return controller_->FindParameter(name);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float); i >= 0) {
        values_[static_cast<size_t>(i)] = value;
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) {
        // Stored as 1 or 0 so that ConditionsHold can test bools, triggers and floats from the
        // same array.
        values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
    }
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) {
        values_[static_cast<size_t>(i)] = 1.0f;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) {
        values_[static_cast<size_t>(i)] = 0.0f;
    }
}

float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}

const std::string& Animator::currentStateName() const {
    return state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].name : kNoName;
}

const std::string& Animator::currentStateTag() const {
    return state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].tag : kNoName;
}

// Not wrapped for looping states: 1.25 s into a 0.5 s clip gives 2.5. A blend state is measured by
// the direction last applied, not by parameters set since. Without a clip, or with one of no
// length, the result is 0 on entry and 1 once time has passed, so an exit time of up to 1 can
// still be reached.
float Animator::currentNormalizedTime() const {
    if (state_ < 0) {
        return 0.0f;
    }
    const AnimatorState& s = controller_->states()[static_cast<size_t>(state_)];
    int clip = s.isBlend() ? s.directionClips[static_cast<size_t>(blendDirection_)] : s.clip;
    float length = clip >= 0 ? controller_->clips()[static_cast<size_t>(clip)].length : 0.0f;
    return length > 0.0f ? stateTime_ / length : (stateTime_ > 0.0f ? 1.0f : 0.0f);
}

void Animator::LateUpdate() {
    float frame =
        updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(frame);
}

void Animator::Advance(float seconds) {
    if (state_ < 0) {
        return;
    }
    // The clock moves before transitions are tried, so an exit time reached in this frame counts
    // at once. The speed used is that of the state being left.
    stateTime_ += seconds * speed_ * controller_->states()[static_cast<size_t>(state_)].speed;
    for (int i = 0; i < kMaxTransitionsPerFrame && TryTransition(); ++i) {
    }
    Apply();
}

// All conditions must hold, and an empty list does, which lets a transition depend on its exit
// time alone. A value equal to the threshold satisfies neither Greater nor Less.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        float v = values_[static_cast<size_t>(c.parameter)];
        bool holds = c.mode == AnimatorCondition::Mode::If        ? v != 0.0f
                     : c.mode == AnimatorCondition::Mode::IfNot   ? v == 0.0f
                     : c.mode == AnimatorCondition::Mode::Greater ? v > c.threshold
                                                                  : v < c.threshold;
        if (!holds) {
            return false;
        }
    }
    return true;
}

bool Animator::TryTransition() {
    // Transitions from any state are looked at first, then those of the current state, each in file order.
    for (bool anyState : {true, false}) {
        for (const AnimatorTransition& t : controller_->transitions()) {
            bool fromHere = anyState ? t.from < 0 : t.from == state_;
            // Without the self check, an any-state transition on a bool that stays true would
            // restart its own target again and again.
            if (!fromHere || (t.to == state_ && !t.canTransitionToSelf)) {
                continue;
            }
            if ((t.exitTime >= 0.0f && currentNormalizedTime() < t.exitTime) || !ConditionsHold(t)) {
                continue;
            }
            // Only the triggers named by the transition taken are used up; others stay set.
            // Clearing them before the next pass keeps one trigger from driving several
            // transitions in a chain.
            for (const AnimatorCondition& c : t.conditions) {
                if (controller_->parameters()[static_cast<size_t>(c.parameter)].type ==
                    AnimatorParameterType::Trigger) {
                    values_[static_cast<size_t>(c.parameter)] = 0.0f;
                }
            }
            Enter(t.to);
            return true;
        }
    }
    return false;
}

void Animator::Enter(int state) {
    state_ = state;
    // Time past the exit point is not carried over: the new state starts at its first moment, also
    // when a state re-enters itself.
    stateTime_ = 0.0f;
}

const AnimationClip* Animator::CurrentClip() {
    const AnimatorState& s = controller_->states()[static_cast<size_t>(state_)];
    int clip = s.clip;
    if (s.isBlend()) {
        // Remembered for the next call and for currentNormalizedTime, which is why this method is
        // not const.
        blendDirection_ = DominantDirection(values_[static_cast<size_t>(s.blendX)],
                                            values_[static_cast<size_t>(s.blendY)], blendDirection_);
        clip = s.directionClips[static_cast<size_t>(blendDirection_)];
    }
    return clip >= 0 ? &controller_->clips()[static_cast<size_t>(clip)] : nullptr;
}

void Animator::Apply() {
    if (state_ < 0) {
        return;
    }
    const AnimationClip* clip = CurrentClip();
    // A state without a clip leaves the object as the previous state left it.
    if (clip == nullptr) {
        return;
    }
    const AnimatorState& s = controller_->states()[static_cast<size_t>(state_)];
    float time = stateTime_;
    if (clip->length > 0.0f) {
        // At 1.25 s, a 0.5 s clip shows 0.25 s when looping and holds at 0.5 s otherwise. The
        // length check above keeps fmod from dividing by zero.
        time = s.loop ? std::fmod(stateTime_, clip->length) : std::min(stateTime_, clip->length);
    }
    if (int frame = clip->FrameAt(time); frame >= 0) {
        if (GameObject* target = Resolve(clip->spritePath)) {
            const Sprite& shown = clip->frames[static_cast<size_t>(frame)];
            // Most frames show the sprite already there, and a copy costs two atomic counts.
            if (auto* renderer = target->GetComponent<SpriteRenderer>();
                renderer && !(renderer->sprite() == shown)) {
                renderer->SetSprite(shown);
            }
        }
    }
    for (const PropertyTrack& track : clip->tracks) {
        ApplyTrack(track, time);
    }
}

// Walks down one child name at a time: "Arm/Hand" finds "Arm", then "Hand" beneath it. An empty
// path gives the animator's own object, and a missing child gives null, which callers skip
// silently.
GameObject* Animator::Resolve(const std::string& path) const {
    Transform* t = &transform();
    size_t start = 0;
    while (t != nullptr && start < path.size()) {
        size_t slash = path.find('/', start);
        t = t->Find(std::string_view(path).substr(start, slash == std::string::npos ? std::string::npos
                                                                                    : slash - start));
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return t ? &t->gameObject() : nullptr;
}

void Animator::ApplyTrack(const PropertyTrack& track, float time) {
    GameObject* target = Resolve(track.path);
    if (target == nullptr) {
        return;
    }
    std::array<float, 4> v = track.Sample(time);
    const std::string& p = track.property;
    // Colliders rebuild their shape on every change, so only real changes go through.
    if (p == "collider.enabled") {
        auto* collider = target->GetComponent<Collider2D>();
        // Track values are floats, so 0.5 and above means enabled.
        if (collider != nullptr && collider->enabled() != (v[0] >= 0.5f)) {
            collider->SetEnabled(v[0] >= 0.5f);
        }
    } else if (p == "box.size" || p == "box.offset" || p == "circle.offset") {
        auto* collider = p == "circle.offset"
                             ? static_cast<Collider2D*>(target->GetComponent<CircleCollider2D>())
                             : static_cast<Collider2D*>(target->GetComponent<BoxCollider2D>());
        // Null for a circle or a missing collider, so a size reaches boxes only, while offsets go
        // through the shared base class.
        auto* box = dynamic_cast<BoxCollider2D*>(collider);
        if (p == "box.size" && box != nullptr && box->size() != AsVector(v)) {
            box->SetSize(AsVector(v));
        } else if (p != "box.size" && collider != nullptr && collider->offset() != AsVector(v)) {
            collider->SetOffset(AsVector(v));
        }
    } else if (p == "circle.radius") {
        auto* circle = target->GetComponent<CircleCollider2D>();
        if (circle != nullptr && circle->radius() != v[0]) {
            circle->SetRadius(v[0]);
        }
    } else if (p == "color") {
        if (auto* renderer = target->GetComponent<SpriteRenderer>()) {
            renderer->SetColor({v[0], v[1], v[2], v[3]});
        }
    } else if (p == "scale") {
        Vec3 s = target->transform().localScale();
        // A one-component track scales x and y alike, so 1.5 gives (1.5, 1.5); z keeps its value.
        target->transform().SetLocalScale({v[0], track.components >= 2 ? v[1] : v[0], s.z});
    } else {
        // Any other property name is offered to the object's components in order until one accepts
        // it. Those already marked for destruction are passed over, and tracks with more than one
        // component send their first two values as a vector.
        for (const auto& component : target->components()) {
            auto* receiver = dynamic_cast<AnimatedPropertyTarget*>(component.get());
            if (receiver != nullptr && !component->destroyRequested() &&
                (track.components == 1 ? receiver->SetAnimatedFloat(p, v[0])
                                       : receiver->SetAnimatedVector(p, AsVector(v)))) {
                break;
            }
        }
    }
}

} // namespace engine
