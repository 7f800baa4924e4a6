#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace quorvale {

// The flags and numbers of the creature operations, named at the call:
//     Explode({.playSound = true, .radius = 1.6f});

struct AttackOptions {
    bool playHitSound = false;
    bool triggerAnimation = false;
};

struct PhysicsBodyOptions {
    // Mass 100: barely shifted by the hero.
    bool fakeKinematic = false;
    // With fakeKinematic, the largest finite mass: not shifted at all.
    bool extraHeavy = false;
    // Off for a creature too slow to pass through anything in a step.
    bool continuousCollision = true;
};

struct BoxShapeOptions {
    bool isTrigger = false;
    engine::Vec2 size{1.0f, 1.0f};
    engine::Vec2 offset;
    // The object that carries the box; the creature's own when null.
    engine::GameObject* customObject = nullptr;
};

struct CircleShapeOptions {
    bool isTrigger = false;
    float radius = 0.0f;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
};

struct ExplosionOptions {
    bool flickerBefore = false;
    bool playSound = false;
    // The creature's scale during the blast.
    float radius = 1.0f;
    bool deleteAfter = false;
};

} // namespace quorvale
