/*
 * Fills the one shared buy dialog for a hero, a map or an upgrade. Each opener combines a title, a
 * description, a price and the caller's callback, which is moved on to the dialog and not called
 * here. Description keys are built from the names of the enumeration values, so renaming a value
 * also needs new text keys.
 */
#include "game/menu/BuyDialogController.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/MenuText.h"

#include "game/heroes/HeroSpecification.h"
#include "game/heroes/MapSpecification.h"
#include "game/ui/common/Loc.h"

#include <string>
#include <string_view>
#include <utility>

namespace quorvale {
namespace {

// The key form of an enumeration value's name: the same letters in lower case.
std::string KeyForm(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        // Converts by the distance between the ASCII cases, independent of the locale: 'C' is 2
        // past 'A' and becomes 'c'. Digits and underscores stay as they are.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

} // namespace

void MenuDialogsController::ShowBuyHeroDialog(HeroId id, const engine::Image* imageComponent,
                                              TryToBuy tryToBuy) {
    BuyDialogController* dialog = buyDialog.get();
    // With no dialog the callback is dropped uncalled, so nothing is bought.
    if (dialog == nullptr) {
        return;
    }
    const std::string_view name = ToString(id);
    dialog->Show(FillPlaceholders(Loc::Get("menu_text_unlock_format"), {name}),
                 Loc::Get("menu_text_hero_description_" + KeyForm(name)), imageComponent,
                 HeroSpecification::GetUnlockPrice(id), std::move(tryToBuy), PurchaseType::NORMAL);
}

void MenuDialogsController::ShowBuyMapDialog(MapId id, const engine::Image* imageComponent,
                                             TryToBuy tryToBuy) {
    BuyDialogController* dialog = buyDialog.get();
    if (dialog == nullptr) {
        return;
    }
    const std::string_view name = ToString(id);
    // Maps share the title format of the heroes; the prefix of the description key tells them
    // apart.
    dialog->Show(FillPlaceholders(Loc::Get("menu_text_unlock_format"), {name}),
                 Loc::Get("menu_text_map_description_" + KeyForm(name)), imageComponent,
                 MapSpecification::GetUnlockPrice(id), std::move(tryToBuy), PurchaseType::NORMAL);
}

void MenuDialogsController::ShowBuyUpgradeDialog(UpgradeId id, const engine::Image* imageComponent,
                                                 TryToBuy tryToBuy) {
    BuyDialogController* dialog = buyDialog.get();
    if (dialog == nullptr) {
        return;
    }
    // The title takes its name from GetUpgradeName, but the key is formed from ToString. The price
    // is asked for without a hero, because it follows the level lookup that MenuManager installs
    // for the hero in the carousel.
    dialog->Show(FillPlaceholders(Loc::Get("menu_text_upgrade_format"),
                                  {HeroSpecification::GetUpgradeName(id, false)}),
                 Loc::Get("menu_text_upgrade_description_" + KeyForm(ToString(id))), imageComponent,
                 HeroSpecification::GetUpgradePrice(id), std::move(tryToBuy), PurchaseType::UPGRADE);
}

} // namespace quorvale
