/*
 * Adds the spawn marker's sprite only when showMetaCreatures is on and assets exist; otherwise it
 * adds nothing.
 */
#include "game/creatures/monsters/SpawnCreature.h"

#include "game/core/Features.h"
#include "game/level/LevelAssets.h"

namespace quorvale {

void SpawnCreature::AddRequiredComponents() {
    if (Features::Get().showMetaCreatures && assets) {
        AddSprite(assets->spawnTexture, SortingLayerId::BELOW_GAME_ELEMENTS, false);
    }
}

} // namespace quorvale
