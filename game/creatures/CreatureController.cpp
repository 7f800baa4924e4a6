#include "game/creatures/CreatureController.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/Constants.h"
#include "game/core/Features.h"
#include "game/core/RandomBool.h"
#include "game/core/RoutineTools.h"
#include "game/creatures/AttackRange.h"
#include "game/creatures/CreatureHealthBar.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/ui/common/AudioSourceExtension.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvale {
namespace {

constexpr engine::Color RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color WHITE = engine::Color::White();
// The shadow texture is drawn black; the tint makes it see-through.
constexpr engine::Color SHADOW_TINT{1.0f, 1.0f, 1.0f, 0.35f};

bool IsCoinItem(CreatureId id) {
    const auto value = static_cast<int32_t>(id);
    return value >= static_cast<int32_t>(CreatureId::COIN_ITEM_1) &&
           value <= static_cast<int32_t>(CreatureId::COIN_ITEM_7);
}

// Scatters loot; one generator for all creatures, seeded from the run's seed at first use.
engine::Random& LootScatterRandom() {
    static engine::Random generator(engine::Random::NextSeed());
    return generator;
}

} // namespace

CreatureController::CreatureController() : random(randomSeedGenerator().NextUInt() & 0x7FFFFFFFu) {}

engine::Random& CreatureController::randomSeedGenerator() {
    static engine::Random generator(engine::Random::NextSeed());
    return generator;
}

void CreatureController::Initialize(const SerializableCreature& creature) {
    serializable = creature;
    GetRequiredComponents();
    InitializeCreatureData();
    AddRequiredComponents();
    OnInitialized();
}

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

void CreatureController::CalculateMovementVelocity() {
    state.movementVelocity = state.frozen ? engine::Vec2() : GetMovementVelocity();
}

void CreatureController::Move() {
    engine::Rigidbody2D* body = rb2D.get();
    if (body == nullptr || body->bodyType() == engine::RigidbodyType2D::Static) {
        return;
    }
    if (!state.frozen && state.shouldMove) {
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

int CreatureController::GetSortingOrder(float sortingOrderOffset) const {
    return -static_cast<int>((transform().position().y + sortingOrderOffset) * 1000.0f);
}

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

void CreatureController::AddCreatureShadow() {
    if (!Features::Get().shadows || !assets) {
        return;
    }
    engine::SpriteRenderer& shadow =
        AddSprite(assets->creatureShadowTexture, SortingLayerId::BELOW_GAME_ELEMENTS, true);
    shadow.SetColor(SHADOW_TINT);
    shadow.transform().Translate({0.0f, SHADOW_OFFSET_Y, 0.0f});
}

engine::Rigidbody2D& CreatureController::AddPhysicsBody(bool fakeKinematic, bool extraHeavy) {
    auto& body = gameObject().AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Dynamic);
    body.SetGravityScale(0.0f);
    body.SetInterpolation(true);
    body.SetFreezeRotation(true);
    if (fakeKinematic) {
        body.SetMass(extraHeavy ? std::numeric_limits<float>::max() : FAKE_KINEMATIC_MASS);
    }
    rb2D = body;
    return body;
}

engine::BoxCollider2D& CreatureController::AddBoxShape(bool isTrigger, engine::Vec2 size, engine::Vec2 offset,
                                                       engine::GameObject* customObject) {
    engine::GameObject& target = customObject != nullptr ? *customObject : gameObject();
    auto& box = target.AddComponent<engine::BoxCollider2D>();
    box.SetIsTrigger(isTrigger);
    box.SetEdgeRadius(BOX_EDGE_RADIUS);
    box.SetSize(size);
    box.SetOffset(offset);
    defaultCollider = box;
    IgnoreCollidersToIgnore();
    return box;
}

engine::BoxCollider2D& CreatureController::AddBoxShape() {
    return AddBoxShape(false, {1.0f, 1.0f}, {}, nullptr);
}

engine::CircleCollider2D& CreatureController::AddCircleShape(bool isTrigger, float radius, float xOffset,
                                                             float yOffset) {
    auto& circle = gameObject().AddComponent<engine::CircleCollider2D>();
    circle.SetIsTrigger(isTrigger);
    circle.SetRadius(radius);
    circle.SetOffset({xOffset, yOffset});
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

void CreatureController::AddAttackRangeCollider(const std::string& name) {
    engine::GameObject& range = scene().CreateGameObject(name, &transform());
    range.transform().SetLocalPosition({});
    range.AddComponent<AttackRange>();
    engine::BoxCollider2D& box = AddBoxShape(true, {}, {}, &range);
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

void CreatureController::IgnoreCollidersToIgnore() {
    engine::Collider2D* own = defaultCollider.get();
    if (own == nullptr) {
        return;
    }
    LevelManager* level = levelManager.get();
    if (props.canBypassWorldBorders && level != nullptr) {
        level->IgnoreWorldBorderCollisionFor(*own);
    }
    if (level != nullptr && level->creaturesManager != nullptr) {
        for (CreatureController* creature : level->creaturesManager->creatures) {
            engine::Collider2D* coin = creature->defaultCollider.get();
            if (IsCoinItem(creature->serializable.id) && coin != nullptr && coin != own) {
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
        scene().DestroyImmediate(*old);
    }
    engine::SpriteRenderer* sprite = spriteView.get();
    engine::GameObject& host = sprite != nullptr ? sprite->gameObject() : gameObject();
    auto& added = host.AddComponent<engine::Animator>(std::move(controller));
    animator = added;
    return added;
}

bool CreatureController::WouldAttackCreature(const CreatureController& creature) const {
    return std::find(props.creaturesToAttack.begin(), props.creaturesToAttack.end(),
                     creature.serializable.id) != props.creaturesToAttack.end();
}

void CreatureController::AttackIfIsEnemy(CreatureController& creature, bool playHitSound,
                                         bool triggerAnimation) {
    if (!WouldAttackCreature(creature)) {
        return;
    }
    engine::Animator* current = animator.get();
    if (triggerAnimation && current != nullptr && serializable.id != CreatureId::PLAYER) {
        current->SetTrigger("attack");
    }
    creature.OnGotAttacked(*this, playHitSound);
}

void CreatureController::AttackCooldown() {
    if (state.canAttack) {
        state.canAttack = false;
        StartRoutine(AttackCooldownRoutine());
    }
}

engine::Routine CreatureController::AttackCooldownRoutine() {
    state.attackCooldownProgress = 1.0f;
    auto showProgress = [this](float elapsed) { state.attackCooldownProgress = 1.0f - elapsed; };
    co_await RoutineTools::Progress(state.attackCooldownInSeconds, showProgress);
    state.attackCooldownProgress = 0.0f;
    state.canAttack = true;
}

bool CreatureController::IsAttackable() const {
    return props.attackable && !state.hitCooldown;
}

void CreatureController::OnGotAttacked(CreatureController& attacker, bool playHitSound) {
    const engine::Vec2 attackerPosition = attacker.transform().position().xy();
    const float intensity = attacker.state.attackRecoilIntensity;
    if (state.dead || !IsAttackable() || props.immortal) {
        StartRoutine(PushBackRoutine(attackerPosition, intensity));
        return;
    }
    if (playHitSound) {
        PlaySound(props.hitSound);
    }
    if (engine::GameObject* bar = healthBar.get()) {
        bar->SetActive(true);
    }
    ResetVelocity();
    StartRoutine(HitCooldownRoutine());
    StartRoutine(DamageTintRoutine());
    StartRoutine(PushBackRoutine(attackerPosition, intensity));
    TakeDamage(attacker);
}

engine::Routine CreatureController::HitCooldownRoutine() {
    state.hitCooldown = true;
    co_await engine::Wait(props.hitCooldownInSeconds);
    state.hitCooldown = false;
}

engine::Routine CreatureController::DamageTintRoutine() {
    SetTint(RED);
    co_await engine::Wait(HIT_TINT_SECONDS);
    SetTint(WHITE);
}

// The push grows with the distance to the attacker on purpose: it is not normalised.
engine::Routine CreatureController::PushBackRoutine(engine::Vec2 attackerPosition, float intensity) {
    engine::Collider2D* collider = defaultCollider.get();
    engine::Rigidbody2D* body = rb2D.get();
    if (collider == nullptr || !collider->enabled() || collider->isTrigger() || !props.receivesRecoil ||
        body == nullptr || body->bodyType() == engine::RigidbodyType2D::Static) {
        co_return;
    }
    state.shouldMove = false;
    body->SetVelocity({});
    const engine::Vec2 position = transform().position().xy();
    body->AddForce((position - attackerPosition) * intensity * body->mass());
    co_await engine::Wait(RECOIL_MOVEMENT_PAUSE_SECONDS);
    state.shouldMove = true;
}

void CreatureController::TakeDamage(CreatureController& attacker) {
    float damage = CalculateDamageFromAttacker(attacker);
    if (props.receivesCriticalHit &&
        RandomBool::Generate(random, attacker.state.criticalHitProbabilityPercentage)) {
        if (LevelManager* level = levelManager.get()) {
            level->DisplayCriticalHitText(transform().position());
        }
        damage *= CRITICAL_HIT_DAMAGE_FACTOR;
    }
    state.health = std::max(0.0f, state.health - damage);
}

float CreatureController::CalculateDamageFromAttacker(CreatureController& creature) {
    return creature.state.attackDamage;
}

void CreatureController::EnsureAlive() {
    if (!state.dead && state.health <= DEATH_HEALTH_THRESHOLD && !props.immortal) {
        state.health = 0.0f;
        state.dead = true;
        OnDeath();
    }
}

void CreatureController::OnDeath() {
    if (LevelManager* level = levelManager.get()) {
        level->OnCreatureDeath(*this);
    }
    state.dead = true;
    StartDyingAnimation();
}

void CreatureController::StartDyingAnimation() {
    PlaySmokeDeathAnimation(true);
}

std::optional<std::vector<CreatureId>> CreatureController::GetLootItems() {
    return std::nullopt;
}

void CreatureController::PlaySmokeDeathAnimation(bool flickerBefore) {
    StartRoutine(SmokeDeathRoutine(flickerBefore));
}

engine::Routine CreatureController::SmokeDeathRoutine(bool flickerBefore) {
    SetTint(WHITE);
    if (flickerBefore) {
        co_await engine::Wait(DEATH_FLICKER_STEP_SECONDS);
        if (engine::SpriteRenderer* sprite = spriteView.get()) {
            sprite->SetEnabled(false);
        }
        co_await engine::Wait(DEATH_FLICKER_STEP_SECONDS);
        if (engine::SpriteRenderer* sprite = spriteView.get()) {
            sprite->SetEnabled(true);
        }
        co_await engine::Wait(DEATH_FLICKER_STEP_SECONDS);
    }
    PlaySound(props.deathSound);
    DisableMovement();
    DisableCollision();
    if (engine::GameObject* bar = healthBar.get()) {
        scene().Destroy(*bar);
    }
    SetScale(DEATH_SMOKE_SCALE);
    SetSpriteLayer(SortingLayerId::GROUND);
    ReplaceAnimator(assets ? assets->smokeAnimator : nullptr).SetSpeed(1.0f);
    co_await engine::Wait(DEATH_SMOKE_SECONDS);
    RemoveFromLevel();
    DropLoot();
}

void CreatureController::DropLoot() {
    const std::optional<std::vector<CreatureId>> loot = GetLootItems();
    LevelManager* level = levelManager.get();
    if (!loot || loot->empty() || level == nullptr) {
        return;
    }
    if (assets && assets->lootAudioSource != nullptr) {
        AudioSourceExtension::PlaySound(*assets->lootAudioSource);
    }
    const engine::Vec2 cell = GetIntRoundedPosition();
    engine::Random& scatter = LootScatterRandom();
    for (CreatureId id : *loot) {
        SerializableCreature item;
        item.id = id;
        item.x = cell.x + scatter.Range(-LOOT_SCATTER, LOOT_SCATTER);
        item.y = cell.y + scatter.Range(-LOOT_SCATTER, LOOT_SCATTER);
        if (CreatureController* created = level->AddCreature(item, false)) {
            created->FlickerAfterSeconds(LOOT_FLICKER_AFTER_SECONDS);
            created->RemoveFromLevelAfterSeconds(LOOT_REMOVE_AFTER_SECONDS);
        }
    }
}

void CreatureController::FlickerAfterSeconds(int seconds) {
    StartRoutine(FlickerAfterSecondsRoutine(seconds));
}

engine::Routine CreatureController::FlickerAfterSecondsRoutine(int seconds) {
    co_await engine::Wait(static_cast<float>(seconds));
    ReplaceAnimator(assets ? assets->flickeringAnimator : nullptr);
}

void CreatureController::Explode(bool flickerBefore, bool playSound, float radius, bool deleteAfter) {
    StartRoutine(ExplosionRoutine(flickerBefore, playSound, radius, deleteAfter));
}

engine::Routine CreatureController::ExplosionRoutine(bool flickerBefore, bool playSound, float radius,
                                                     bool deleteAfter) {
    co_await engine::EndOfFrame();
    if (flickerBefore) {
        for (const engine::Color tint : {RED, WHITE, RED, WHITE, RED}) {
            SetTint(tint);
            co_await engine::Wait(EXPLOSION_FLICKER_STEP_SECONDS);
        }
        SetTint(WHITE);
    }
    state.exploding = true;
    if (playSound && assets && assets->explosionAudioSource != nullptr) {
        AudioSourceExtension::PlaySound(*assets->explosionAudioSource);
    }
    if (engine::Collider2D* old = defaultCollider.get()) {
        scene().DestroyImmediate(*old);
    }
    engine::CircleCollider2D& blast = AddCircleShape(true, 0.0f, 0.0f, 0.0f);
    DisableMovement();
    SetScale(radius);
    SetSpriteLayer(SortingLayerId::GROUND);
    ReplaceAnimator(assets ? assets->explosionAnimator : nullptr);
    // A fast burst that slows at its edge (ease-out): most victims are caught in the first frames.
    const engine::Weak<engine::CircleCollider2D> growing(blast);
    for (float elapsed = 0.0f; elapsed < EXPLOSION_SECONDS; elapsed += engine::Time::deltaTime()) {
        if (engine::CircleCollider2D* circle = growing.get()) {
            const float remaining = 1.0f - elapsed / EXPLOSION_SECONDS;
            circle->SetRadius(EXPLOSION_TRIGGER_RADIUS * (1.0f - remaining * remaining * remaining));
        }
        co_await engine::NextFrame();
    }
    if (engine::CircleCollider2D* circle = growing.get()) {
        circle->SetRadius(EXPLOSION_TRIGGER_RADIUS);
    }
    if (deleteAfter) {
        LevelManager* level = levelManager.get();
        if (level != nullptr && level->creaturesManager != nullptr) {
            level->creaturesManager->Delete(*this);
        } else {
            scene().Destroy(gameObject());
        }
    }
}

} // namespace quorvale
