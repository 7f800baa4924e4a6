/*
 * Turns changes in the level into vibration. Each Update with a level takes a fresh look at it,
 * compares that look with the one kept from before and sends the resulting pattern to the device.
 * The level is read in LookAt and the pattern chosen in PatternFor, two static steps without state
 * of their own; last_ is all that carries over between frames.
 */
#include "game/level/HeroHaptics.h"

#include "engine/platform/Vibrator.h"
#include "game/core/CreatureId.h"
#include "game/creatures/CreatureController.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelManager.h"
#include "game/persistence/UserData.h"

#include <algorithm>

namespace quorvale {
namespace {

const std::vector<int> kBlast{90, 40, 60};
const std::vector<int> kHit{50};
const std::vector<int> kSupermodeReady{25, 60, 25};

} // namespace

HeroHaptics::Look HeroHaptics::LookAt(const LevelManager& level) {
    Look look;
    const PlayerCreature* hero = level.player.get();
    if (hero == nullptr) {
        return look;
    }
    look.heroHealth = hero->state.health;
    look.supermodeReady = hero->state.canUseSupermode;
    const CreaturesManager* creatures = level.creaturesManager.get();
    if (creatures == nullptr) {
        return look;
    }
    const engine::Vec3 at = hero->transform().position();
    for (const auto& listed : creatures->creatures) {
        const CreatureController* creature = listed.get();
        if (creature == nullptr || !creature->state.exploding ||
            (creature->serializable.id != CreatureId::BOMB &&
             creature->serializable.id != CreatureId::MINE)) {
            continue;
        }
        const engine::Vec3 blast = creature->transform().position();
        const float dx = blast.x - at.x;
        const float dy = blast.y - at.y;
        // Compares squares, which spares the root: 3 across and 2 up gives 13 and is felt, 3 and 3
        // gives 18, above 16, and is not.
        if (dx * dx + dy * dy <= kFeltBlastDistance * kFeltBlastDistance) {
            ++look.blastsNear;
        }
    }
    return look;
}

std::vector<int> HeroHaptics::PatternFor(const Look& before, const Look& now, bool batterySaver) {
    std::vector<int> pattern;
    // A count rather than a flag lets a second blast be felt while the first is still exploding (1
    // to 2). A blast that also costs health plays the blast pattern alone.
    if (now.blastsNear > before.blastsNear) {
        pattern = kBlast;
    } else if (now.heroHealth < before.heroHealth) {
        pattern = kHit;
    } else if (now.supermodeReady && !before.supermodeReady) {
        pattern = kSupermodeReady;
    }
    if (batterySaver) {
        for (int& milliseconds : pattern) {
            // Integer halving turns 25 into 12; the lower bound keeps an entry from reaching zero.
            milliseconds = std::max(1, milliseconds / 2);
        }
    }
    return pattern;
}

void HeroHaptics::Update() {
    const LevelManager* level = LevelManager::Get();
    if (level == nullptr) {
        return;
    }
    const Look now = LookAt(*level);
    // The first look has nothing to be compared with, so it is only stored.
    if (last_) {
        const UserData& data = UserData::Get();
        if (const std::vector<int> pattern = PatternFor(*last_, now, data.batterySaver);
            !pattern.empty() && data.vibration) {
            engine::Vibrator& vibrator = engine::Vibrator::Current();
            if (vibrator.available()) {
                vibrator.Vibrate(pattern);
            }
        }
    }
    // Stored even when vibration is off, so switching it on does not replay an old change.
    last_ = now;
}

} // namespace quorvale
