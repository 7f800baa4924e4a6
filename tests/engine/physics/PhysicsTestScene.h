#pragma once

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine::testing {

// Writes every physics event it hears as "receiver:event:other" into a shared log.
struct PhysicsRecorder : Component {
    EventLog* log;
    std::vector<Collision2D> collisions;
    explicit PhysicsRecorder(EventLog* l) : log(l) {}

    void Note(const std::string& what, const Collider2D& other) {
        log->push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name());
    }
    void OnCollisionEnter(const Collision2D& c) override {
        collisions.push_back(c);
        Note("enter", *c.collider);
    }
    void OnCollisionStay(const Collision2D& c) override { Note("stay", *c.collider); }
    void OnCollisionExit(const Collision2D& c) override { Note("exit", *c.collider); }
    void OnTriggerEnter(Collider2D& other) override { Note("trigger-enter", other); }
    void OnTriggerExit(Collider2D& other) override { Note("trigger-exit", other); }
};

// Moves its body by a fixed amount every step the way creatures walk: velocity zero, then a move.
struct Walker : Component {
    Vec2 perStep;
    explicit Walker(Vec2 step) : perStep(step) {}
    void FixedUpdate() override {
        auto* body = gameObject().GetComponent<Rigidbody2D>();
        body->SetVelocity({});
        body->MovePosition(body->position() + perStep);
    }
};

inline long Count(const EventLog& log, const std::string& entry) {
    return std::count(log.begin(), log.end(), entry);
}

// A scene stepped in frames of one fixed step each, with helpers to place bodies and walls.
class PhysicsScene : public HeadlessApp {
public:
    explicit PhysicsScene(float frameSeconds = 0.02f) : HeadlessApp(frameSeconds) {}

    GameObject& Object(const std::string& name, Vec2 position) {
        GameObject& object = scene().CreateGameObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<PhysicsRecorder>(&log);
        return object;
    }
    BoxCollider2D& Wall(const std::string& name, Vec2 position, Vec2 size) {
        auto& box = Object(name, position).AddComponent<BoxCollider2D>();
        box.SetSize(size);
        return box;
    }
    // A dynamic unit box that stands still unless moved.
    Rigidbody2D& Body(const std::string& name, Vec2 position, float mass = 1.0f) {
        GameObject& object = Object(name, position);
        auto& body = object.AddComponent<Rigidbody2D>();
        body.SetMass(mass);
        body.SetFreezeRotation(true);
        object.AddComponent<BoxCollider2D>();
        return body;
    }
    PhysicsWorld& world() { return scene().GetOrAddSystem<PhysicsWorld>(); }

    EventLog log;
};

} // namespace engine::testing
