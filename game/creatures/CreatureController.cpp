/*
 * Builds a creature from its level record, moves it at the physics step and keeps its draw order
 * current. Initialize drives the build: it looks up the level and assets, derives props and then
 * state, and lets the kind attach its parts through the Add operations, which leave weak handles
 * such as rb2D, spriteView and defaultCollider for later use. After that, Update decides on life,
 * death and input once per frame, while FixedUpdate turns the wanted velocity into a body move.
 * The two meet in state, where frozen holds back both input and movement.
 */
#include "game/creatures/CreatureController.h"

#include "assets/Palette.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/Constants.h"
#include "game/core/Features.h"
#include "game/creatures/AttackRange.h"
#include "game/creatures/CreatureHealthBar.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/ui/common/AudioSourceExtension.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvale {
namespace {

// The shadow texture is drawn black; the tint makes it see-through.
constexpr engine::Color SHADOW_TINT = palette::WithAlpha(palette::kWhite, 0.35f);

// Relies on the coin ids being consecutive, 15 to 21: 21 passes, while 22 (MINE) does not. A coin
// kind numbered outside that run would not be recognised here.
bool IsCoinItem(CreatureId id) {
    const auto value = static_cast<int32_t>(id);
    return value >= static_cast<int32_t>(CreatureId::COIN_ITEM_1) &&
           value <= static_cast<int32_t>(CreatureId::COIN_ITEM_7);
}

} // namespace

// The mask clears the top bit, so the seed lies between 0 and 2147483647; a draw of 0xFFFFFFFF
// becomes 0x7FFFFFFF. Each construction takes one draw from the shared generator, so the order in
// which creatures are made decides which seed each one gets.
CreatureController::CreatureController() : random(randomSeedGenerator().NextUInt() & 0x7FFFFFFFu) {}

engine::Random& CreatureController::randomSeedGenerator() {
    static engine::SceneRandom generator;
    return generator.get();
}

// The order matters: the record is stored first so that the later steps can read it, and props and
// state must exist before the parts, because adding a shape reads props.canBypassWorldBorders and
// state.collidersToIgnore.
void CreatureController::Initialize(const SerializableCreature& creature) {
    serializable = creature;
    GetRequiredComponents();
    InitializeCreatureData();
    AddRequiredComponents();
    OnInitialized();
}

// State is computed from props, so props come first; the prefs come last and can therefore adjust
// either of them.
void CreatureController::InitializeCreatureData() {
    InitializeCreatureProperties();
    InitializeCreatureState();
    InitializeCreaturePrefs();
}

void CreatureController::InitializeCreatureProperties() {
    props = GetCreatureProperties();
    SetScale(props.initialScale);
}

void CreatureController::InitializeCreatureState() {
    state = CreatureState::FromCreatureProperties(props);
}

void CreatureController::GetRequiredComponents() {
    levelManager = LevelManager::Get();
    assets = LevelAssets::Get();
}

void CreatureController::Start() {
    UpdateSortingOrder();
}

// EnsureAlive runs before frozen is read, so a freeze that begins there already suppresses
// HandleInput in the same frame. The sorting order is refreshed for dead and frozen creatures too.
void CreatureController::Update() {
    if (!state.dead) {
        EnsureAlive();
        if (!state.frozen) {
            HandleInput();
        }
    }
    UpdateSortingOrder();
}

void CreatureController::FixedUpdate() {
    HandleMovement();
}

void CreatureController::HandleMovement() {
    CalculateMovementVelocity();
    Move();
}

engine::Vec2 CreatureController::GetMovementVelocity() {
    return {};
}

// A frozen creature gets zero without GetMovementVelocity being asked, so IsMoving and the
// animator parameters treat it as standing still.
void CreatureController::CalculateMovementVelocity() {
    state.movementVelocity = state.frozen ? engine::Vec2() : GetMovementVelocity();
}

void CreatureController::Move() {
    engine::Rigidbody2D* body = rb2D.get();
    if (body == nullptr || body->bodyType() == engine::RigidbodyType2D::Static) {
        return;
    }
    if (!state.frozen && state.shouldMove) {
        // Clears what collisions or pushes left in the body, so that it does not add to the step
        // below. While frozen or while shouldMove is false this is not reached, and the body keeps
        // its velocity.
        body->SetVelocity({});
        body->MovePosition(body->position() +
                           state.movementVelocity * state.movementSpeed * engine::Time::fixedDeltaTime());
    }
}

void CreatureController::UpdateSortingOrder() {
    if (engine::SpriteRenderer* sprite = spriteView.get()) {
        sprite->SetSortingOrder(GetSortingOrder(0.0f));
    }
}

// The lower a creature stands, the higher its order: y = 2.5 gives -2500 and y = -1 gives 1000.
// The factor keeps differences of a thousandth of a unit apart; anything finer is cut off by the
// cast.
int CreatureController::GetSortingOrder(float sortingOrderOffset) const {
    return -static_cast<int>((transform().position().y + sortingOrderOffset) * 1000.0f);
}

// The new renderer replaces spriteView, so tinting, layer changes and sorting act on the sprite
// added last. With addAsChildObject the sprite gets an object of its own, which can be shifted
// without moving the creature.
engine::SpriteRenderer& CreatureController::AddSprite(std::shared_ptr<const engine::Texture> texture,
                                                      SortingLayerId layerId, bool addAsChildObject) {
    engine::GameObject* target = &gameObject();
    if (addAsChildObject) {
        target = &scene().CreateGameObject("Sprite", &transform());
        target->transform().SetLocalPosition({});
        spriteObject = target;
    }
    engine::Sprite sprite = engine::Sprite::Whole(std::move(texture));
    sprite.pixelsPerUnit = static_cast<float>(Constants::PIXELS_PER_UNIT);
    auto& renderer = target->AddComponent<engine::SpriteRenderer>(std::move(sprite));
    renderer.SetSortingLayer(static_cast<int>(layerId));
    spriteView = renderer;
    return renderer;
}

engine::SpriteRenderer& CreatureController::AddSprite(const engine::Sprite& sprite, SortingLayerId layerId) {
    auto& renderer = gameObject().AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingLayer(static_cast<int>(layerId));
    spriteView = renderer;
    return renderer;
}

// Goes through AddSprite and so takes over spriteView and spriteObject. Call it before adding the
// creature's own sprite, or later tints and sorting would apply to the shadow.
void CreatureController::AddCreatureShadow() {
    if (!Features::Get().shadows || !assets) {
        return;
    }
    engine::SpriteRenderer& shadow =
        AddSprite(assets->creatureShadowTexture, SortingLayerId::BELOW_GAME_ELEMENTS, true);
    shadow.SetColor(SHADOW_TINT);
    shadow.transform().Translate({0.0f, SHADOW_OFFSET_Y, 0.0f});
}

// A fakeKinematic body stays dynamic, so it still collides, but its mass of 100, or the largest
// float with extraHeavy, makes it hard to push. Without fakeKinematic the mass is left alone and
// extraHeavy has no effect.
engine::Rigidbody2D& CreatureController::AddPhysicsBody(const PhysicsBodyOptions& options) {
    auto& body = gameObject().AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Dynamic);
    body.SetGravityScale(0.0f);
    body.SetInterpolation(true);
    body.SetFreezeRotation(true);
    body.SetContinuousCollision(options.continuousCollision);
    if (options.fakeKinematic) {
        body.SetMass(options.extraHeavy ? std::numeric_limits<float>::max() : FAKE_KINEMATIC_MASS);
    }
    rb2D = body;
    return body;
}

engine::BoxCollider2D& CreatureController::AddBoxShape(const BoxShapeOptions& options) {
    engine::GameObject& target = options.customObject != nullptr ? *options.customObject : gameObject();
    auto& box = target.AddComponent<engine::BoxCollider2D>();
    box.SetIsTrigger(options.isTrigger);
    box.SetFriction(SHAPE_FRICTION);
    box.SetEdgeRadius(BOX_EDGE_RADIUS);
    box.SetSize(options.size);
    box.SetOffset(options.offset);
    // Must be set before the call below, which applies the ignore rules to whatever
    // defaultCollider refers to.
    defaultCollider = box;
    IgnoreCollidersToIgnore();
    return box;
}

engine::CircleCollider2D& CreatureController::AddCircleShape(const CircleShapeOptions& options) {
    auto& circle = gameObject().AddComponent<engine::CircleCollider2D>();
    circle.SetIsTrigger(options.isTrigger);
    circle.SetFriction(SHAPE_FRICTION);
    circle.SetRadius(options.radius);
    circle.SetOffset({options.xOffset, options.yOffset});
    defaultCollider = circle;
    IgnoreCollidersToIgnore();
    return circle;
}

engine::Animator&
CreatureController::AddAnimator(std::shared_ptr<const engine::AnimatorController> runtimeAnimator) {
    auto& added = gameObject().AddComponent<engine::Animator>(std::move(runtimeAnimator));
    animator = added;
    return added;
}

void CreatureController::AddCreatureHealthBar() {
    engine::GameObject& bar = scene().CreateGameObject(HEALTH_BAR_OBJECT_NAME, &transform());
    bar.transform().SetPosition(transform().position());
    bar.AddComponent<CreatureHealthBar>().Initialize(*this);
    healthBar = bar;
    bar.SetActive(false);
}

// The box starts with no size and disabled, so it detects nothing until it is given a size and
// switched on. It keeps its own handle because defaultCollider moves on to the next shape added.
void CreatureController::AddAttackRangeCollider(const std::string& name) {
    engine::GameObject& range = scene().CreateGameObject(name, &transform());
    range.transform().SetLocalPosition({});
    range.AddComponent<AttackRange>();
    engine::BoxCollider2D& box = AddBoxShape({.isTrigger = true, .size = {}, .customObject = &range});
    box.SetEnabled(false);
    attackRangeCollider = box;
}

void CreatureController::AddColliderToIgnore(engine::Collider2D& collider) {
    state.collidersToIgnore.emplace_back(collider);
}

void CreatureController::AddCollidersToIgnore(const std::vector<engine::Collider2D*>& colliders) {
    for (engine::Collider2D* collider : colliders) {
        if (collider != nullptr) {
            AddColliderToIgnore(*collider);
        }
    }
}

// Applies three sources to the current default collider: the world borders if props allow passing
// them, the coins in the level's creature list at this moment, and the colliders collected in
// state. Expired handles and the collider itself are skipped.
void CreatureController::IgnoreCollidersToIgnore() {
    engine::Collider2D* own = defaultCollider.get();
    if (own == nullptr) {
        return;
    }
    LevelManager* level = levelManager.get();
    if (props.canBypassWorldBorders && level != nullptr) {
        level->IgnoreWorldBorderCollisionFor(*own);
    }
    if (const CreaturesManager* creatures = level != nullptr ? level->creaturesManager.get() : nullptr) {
        for (const auto& listed : creatures->creatures) {
            const CreatureController* creature = listed.get();
            engine::Collider2D* coin = creature != nullptr ? creature->defaultCollider.get() : nullptr;
            if (coin != nullptr && coin != own && IsCoinItem(creature->serializable.id)) {
                engine::Physics::IgnoreCollision(*own, *coin);
            }
        }
    }
    for (const auto& ignored : state.collidersToIgnore) {
        if (engine::Collider2D* other = ignored.get(); other != nullptr && other != own) {
            engine::Physics::IgnoreCollision(*own, *other);
        }
    }
}

void CreatureController::SetScale(float scale) {
    const engine::Vec3 current = transform().localScale();
    transform().SetLocalScale({scale, scale, current.z});
}

engine::Vec2 CreatureController::GetIntRoundedPosition() const {
    const engine::Vec3 position = transform().position();
    // The default rounding mode rounds halves to even, unlike std::round.
    return {std::nearbyint(position.x), std::nearbyint(position.y)};
}

CreatureController* CreatureController::GetPlayer() const {
    LevelManager* level = levelManager.get();
    return level != nullptr ? level->player.get() : nullptr;
}

bool CreatureController::IsMoving() const {
    return state.movementVelocity != engine::Vec2();
}

bool CreatureController::IsAttacking() const {
    engine::Animator* current = animator.get();
    return current != nullptr && current->CurrentStateHasTag("attack");
}

void CreatureController::ResetVelocity() {
    state.movementVelocity = {};
}

// Two effects work together: frozen stops input and the wanted velocity, and the static body makes
// Move return early and no longer yields to pushes.
void CreatureController::DisableMovement() {
    state.frozen = true;
    if (engine::Rigidbody2D* body = rb2D.get()) {
        body->SetBodyType(engine::RigidbodyType2D::Static);
    }
}

void CreatureController::DisableCollision() {
    if (engine::Collider2D* collider = defaultCollider.get()) {
        collider->SetEnabled(false);
    }
}

// Starts the creature facing down, (0, -1), before it has moved at all.
void CreatureController::InitializeAnimatorParameters() {
    if (engine::Animator* current = animator.get()) {
        current->SetFloat("lastXVelocity", 0.0f);
        current->SetFloat("lastYVelocity", -1.0f);
    }
}

void CreatureController::UpdateAnimatorParameters(engine::Vec2 normalizedMovementVector) {
    engine::Animator* current = animator.get();
    if (state.dead || current == nullptr) {
        return;
    }
    // Standing still leaves lastXVelocity and lastYVelocity untouched, so the idle pose keeps the
    // last facing. The test uses the stored velocity, not the argument.
    if (state.movementVelocity == engine::Vec2()) {
        current->SetBool("isMoving", false);
        return;
    }
    current->SetBool("isMoving", true);
    current->SetFloat("lastXVelocity", normalizedMovementVector.x);
    current->SetFloat("lastYVelocity", normalizedMovementVector.y);
}

void CreatureController::RemoveFromLevel() {
    if (LevelManager* level = levelManager.get()) {
        level->DeleteCreature(*this);
    } else {
        scene().Destroy(gameObject());
    }
}

void CreatureController::RemoveFromLevelAfterSeconds(float seconds) {
    StartRoutine(RemoveFromLevelAfterSecondsRoutine(seconds));
}

engine::Routine CreatureController::RemoveFromLevelAfterSecondsRoutine(float seconds) {
    co_await engine::Wait(seconds);
    RemoveFromLevel();
}

// Only the upper end is capped: with a maximum of 10, healing 3 at health 9 gives 10.
void CreatureController::Heal(float amount) {
    state.health = std::min(state.health + amount, props.maxHealth);
}

void CreatureController::SetTint(engine::Color color) {
    if (engine::SpriteRenderer* sprite = spriteView.get()) {
        sprite->SetColor(color);
    }
}

void CreatureController::SetSpriteLayer(SortingLayerId layerId) {
    if (engine::SpriteRenderer* sprite = spriteView.get()) {
        sprite->SetSortingLayer(static_cast<int>(layerId));
    }
}

void CreatureController::PlaySound(const engine::Weak<engine::AudioSource>& sound) {
    if (engine::AudioSource* source = sound.get()) {
        AudioSourceExtension::PlaySound(*source);
    }
}

engine::Animator&
CreatureController::ReplaceAnimator(std::shared_ptr<const engine::AnimatorController> controller) {
    if (engine::Animator* old = animator.get()) {
        // Destroyed at once rather than later, so that the old animator is gone before the new one
        // is attached and the two never drive the same sprite.
        scene().DestroyImmediate(*old);
    }
    engine::SpriteRenderer* sprite = spriteView.get();
    // The sprite may sit on a child object, and the new animator has to be beside it to change its
    // frames; without a sprite the creature's own object is used.
    engine::GameObject& host = sprite != nullptr ? sprite->gameObject() : gameObject();
    auto& added = host.AddComponent<engine::Animator>(std::move(controller));
    animator = added;
    return added;
}

} // namespace quorvale
