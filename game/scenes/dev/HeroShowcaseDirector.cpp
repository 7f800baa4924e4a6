/*
 * Runs a timetable on one clock, which adds up frame time only while there is a level with a hero.
 * Attacks repeat, while the bomb, the mine and supermode each happen once, guarded by a flag
 * because their time stays passed.
 */
#include "game/scenes/dev/HeroShowcaseDirector.h"

#include "engine/core/Time.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelManager.h"

namespace quorvale {

void HeroShowcaseDirector::Update() {
    LevelManager* level = LevelManager::Get();
    PlayerCreature* hero = level != nullptr ? level->player.get() : nullptr;
    if (hero == nullptr) {
        return;
    }
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= nextAttack_) {
        // Counts from the planned time, not the actual one, so late frames do not add up: 0.5,
        // 1.5, 2.5 and so on.
        nextAttack_ += ATTACK_INTERVAL_SECONDS;
        hero->UsePrimaryWeapon();
    }
    if (!threwBomb_ && elapsed_ >= BOMB_SECONDS) {
        threwBomb_ = true;
        // Out of the hero's reach: a bomb at its feet would blast it too.
        SerializableCreature bomb;
        bomb.id = CreatureId::BOMB;
        bomb.x = hero->transform().position().x + BOMB_DISTANCE;
        bomb.y = hero->transform().position().y;
        level->AddCreature(bomb, true);
    }
    if (!laidMine_ && elapsed_ >= MINE_SECONDS) {
        laidMine_ = true;
        // Put into the inventory first, so that there is a mine to use.
        hero->inventory.Add(CreatureId::MINE_ITEM);
        hero->UseItem(CreatureId::MINE_ITEM);
    }
    if (!startedSupermode_ && elapsed_ >= SUPERMODE_SECONDS) {
        startedSupermode_ = true;
        hero->state.canUseSupermode = true;
        hero->ActivateSupermode();
    }
}

} // namespace quorvale
