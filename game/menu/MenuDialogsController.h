#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/HeroId.h"
#include "game/core/MapId.h"
#include "game/core/SceneSingleton.h"
#include "game/core/UpgradeId.h"

#include <functional>

namespace engine {
class Image;
}

namespace quorvale {

class BuyDialogController;
class LicensesDialog;
class OkayDialogController;
class QuestsDialogController;
class RatingDialog1;
class RatingDialog2;
class SettingsDialogController;

// Holds the menu scene's dialogs and opens them; the menu's buttons are bound to the Show* calls.
class MenuDialogsController : public engine::Component, public SceneSingleton<MenuDialogsController> {
public:
    static constexpr const char* OBJECT_NAME = "DialogsController";

    // Yields true when the purchase happened.
    using TryToBuy = std::function<bool()>;

    engine::Weak<BuyDialogController> buyDialog;
    engine::Weak<QuestsDialogController> questsDialog;
    engine::Weak<SettingsDialogController> settingsDialog;
    engine::Weak<LicensesDialog> licensesDialog;
    engine::Weak<RatingDialog1> ratingDialog1;
    engine::Weak<RatingDialog2> ratingDialog2;
    engine::Weak<OkayDialogController> okayDialog;

    void ShowRatingDialog1();
    void ShowRatingDialog2();
    void ShowLicensesDialog();
    void ShowQuestsDialog();
    void ShowSettingsDialog();

    // Fill and open the buy dialog; `imageComponent` lends its picture and size, or is null.
    void ShowBuyHeroDialog(HeroId id, const engine::Image* imageComponent, TryToBuy tryToBuy);
    void ShowBuyMapDialog(MapId id, const engine::Image* imageComponent, TryToBuy tryToBuy);
    void ShowBuyUpgradeDialog(UpgradeId id, const engine::Image* imageComponent, TryToBuy tryToBuy);
};

} // namespace quorvale
