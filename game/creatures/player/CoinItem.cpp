/*
 * Implements a coin that seeks the hero and turns into money when collected. The creature id
 * decides both its look, through an animator trigger, and its worth, through ValueOf. Besides what
 * ItemCreature sets up, it carries a solid box, which is removed on collection. The coin steers
 * afresh from the current positions each time its velocity is asked for.
 */
#include "game/creatures/player/CoinItem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "game/core/Logger.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"

#include <cmath>
#include <string>

namespace quorvale {

std::optional<int> CoinItem::ValueOf(CreatureId id) {
    switch (id) {
    case CreatureId::COIN_ITEM_1:
        return 100;
    case CreatureId::COIN_ITEM_2:
        return 250;
    case CreatureId::COIN_ITEM_3:
        return 500;
    case CreatureId::COIN_ITEM_4:
        return 1000;
    case CreatureId::COIN_ITEM_5:
        return 2000;
    case CreatureId::COIN_ITEM_6:
        return 3000;
    case CreatureId::COIN_ITEM_7:
        return 4000;
    default:
        return std::nullopt;
    }
}

void CoinItem::Initialize(const SerializableCreature& creature) {
    ItemCreature::Initialize(creature);
    // Runs after the base call, since it reads the id and the animator. The trigger's name is the
    // text of the id, so the two must stay equal when either is renamed.
    if (engine::Animator* current = animator.get()) {
        current->SetTrigger(ToString(serializable.id));
    }
}

CreatureProperties CoinItem::GetCreatureProperties() {
    CreatureProperties properties = ItemCreature::GetCreatureProperties();
    properties.initialScale = SCALE;
    properties.initialMovementSpeed = MOVEMENT_SPEED;
    return properties;
}

void CoinItem::AddRequiredComponents() {
    ItemCreature::AddRequiredComponents();
    // The coin passes through every creature already there; those that come later ignore it by
    // themselves.
    LevelManager* level = levelManager.get();
    // Without a level or a creature list the coin ignores nobody, but still gets its solid box.
    // Listed creatures that are gone or have no default collider are skipped.
    if (CreaturesManager* list = level != nullptr ? level->creaturesManager.get() : nullptr) {
        for (const engine::Weak<CreatureController>& listed : list->creatures) {
            CreatureController* creature = listed.get();
            if (engine::Collider2D* collider =
                    creature != nullptr ? creature->defaultCollider.get() : nullptr) {
                AddColliderToIgnore(*collider);
            }
        }
    }
    // Kept in a field so that OnPlayerCollectedItem can remove this one collider and leave the
    // coin's others alone.
    nonTriggerCollider = AddBoxShape({.size = SOLID_BOX_SIZE});
}

engine::Vec2 CoinItem::GetMovementVelocity() {
    CreatureController* player = GetPlayer();
    if (player == nullptr) {
        return {};
    }
    const engine::Vec2 towards = player->transform().position().xy() - transform().position().xy();
    const float length = std::hypot(towards.x, towards.y);
    // The result is a direction of length 1: a hero 3 right and 4 up gives (0.6, 0.8). When both
    // are on the same spot the length is 0, and the test avoids dividing by it.
    return length > 0.0f ? towards * (1.0f / length) : engine::Vec2();
}

std::shared_ptr<const engine::AnimatorController> CoinItem::GetAnimator() {
    return assets ? assets->coinItemAnimator : nullptr;
}

void CoinItem::OnPlayerCollectedItem(PlayerCreature& player) {
    ItemCreature::OnPlayerCollectedItem(player);
    // A collected coin no longer needs to be stopped by walls, so its solid body goes.
    if (engine::BoxCollider2D* box = nonTriggerCollider.get()) {
        scene().Destroy(*box);
    }
}

void CoinItem::OnAddToInventory(PlayerCreature& player) {
    const std::optional<int> value = ValueOf(serializable.id);
    // An id outside the seven coins leaves the balance as it was and is only logged.
    if (!value) {
        Logger::LogWarning("Unknown coin item id: " + std::string(ToString(serializable.id)));
        return;
    }
    player.inventory.IncreaseCoins(*value);
}

bool CoinItem::ShouldAddScaleAnimation() {
    return false;
}

engine::AudioSource* CoinItem::GetCollectSound() {
    return assets ? assets->coinItemAudioSource.get() : nullptr;
}

} // namespace quorvale
