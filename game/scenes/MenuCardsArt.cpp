#include "game/scenes/MenuCardsArt.h"

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace quorvale {
namespace {

// Every sheet holds its frames in one row from the left.
engine::Sprite Frame(const char* sheet, int index, int width, int height) {
    return engine::Sprite::Create(engine::Resources::Load<engine::Texture>(sheet),
                                  {index * width, 0, width, height});
}

constexpr int kPortraitTexels = 40;
constexpr int kIconTexels = 16;
// The lynx skin follows the heroes on the portrait sheet.
constexpr int kLynxPortraitFrame = kHeroIdCount;
// The upgrade symbols follow the menu's four other symbols.
constexpr int kFirstUpgradeSymbolFrame = 4;

} // namespace

engine::Sprite HeroPortrait(HeroId id) {
    return Frame("Textures/menu_heroes", static_cast<int>(id), kPortraitTexels, kPortraitTexels);
}

engine::Sprite OrmundLynxPortrait() {
    return Frame("Textures/menu_heroes", kLynxPortraitFrame, kPortraitTexels, kPortraitTexels);
}

engine::Sprite MapPicture(MapId id) {
    return Frame("Textures/menu_maps", static_cast<int>(id), 96, 64);
}

engine::Sprite CardIcon(CardIconId id) {
    return Frame("Textures/menu_card_icons", static_cast<int>(id), kIconTexels, kIconTexels);
}

engine::Sprite UpgradeSymbol(UpgradeId id) {
    return Frame("Textures/menu_card_icons", kFirstUpgradeSymbolFrame + static_cast<int>(id), kIconTexels,
                 kIconTexels);
}

} // namespace quorvale
