/*
 * Pays the player once for sharing the game. A tap opens the share sheet, has UserData note the
 * share with its owed reward, and starts a routine that credits the coins after a delay. Leaving
 * the shop sooner credits them through OnDestroy instead, so both paths end in the same
 * GrantShareReward call.
 */
#include "game/shop/ShareButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/ShareSheet.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/Constants.h"
#include "game/menu/LinkFallback.h"
#include "game/menu/MenuAssets.h"
#include "game/menu/OkayDialogController.h"
#include "game/persistence/UserData.h"
#include "game/shop/ShopDialogsController.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopTexts.h"
#include "game/ui/common/AudioSourceExtension.h"
#include "game/ui/common/Loc.h"

namespace quorvale {

ShareButton::ShareButton(engine::Button& cardButton) : cardButton(&cardButton) {}

void ShareButton::Awake() {
    // A player who has already shared gets no listener: the object goes inactive before the button
    // is wired up.
    if (UserData::Get().shared) {
        gameObject().SetActive(false);
        return;
    }
    if (engine::Button* button = cardButton.get()) {
        button->onClick.AddListener(*this, [this] { OnButtonClicked(); });
    }
}

void ShareButton::OnDestroy() {
    // Runs on every teardown, also after the routine has paid or without any tap, so it relies on
    // UserData to credit only what is still owed.
    UserData::Get().GrantShareReward(SHARE_REWARD);
}

void ShareButton::OnButtonClicked() {
    if (alreadyClicked) {
        return;
    }
    alreadyClicked = true;
    if (MenuAssets* assets = MenuAssets::Get()) {
        if (engine::AudioSource* click = assets->clickAudioSource.get()) {
            AudioSourceExtension::PlaySound(*click);
        }
    }
    engine::ShareSheet sheet;
    sheet.SetTitle(Loc::Get("shop_text_share_title"));
    sheet.SetSubject(Loc::Get("shop_text_share_subject"));
    sheet.SetText(ShopTexts::ShareMessage());
    if (!sheet.Open()) {
        ShopDialogsController* dialogs = ShopDialogsController::Get();
        LinkFallback::ShowNotOpened("shop_text_share_not_opened", Constants::APP_SHARE_URL,
                                    dialogs != nullptr ? dialogs->okayDialog.get() : nullptr);
    }
    // The flag and the owed reward together, so the reward survives leaving the shop early.
    UserData::Get().StartShareReward();
    StartRoutine(ShowSuccessDialogAfterTime());
}

engine::Routine ShareButton::ShowSuccessDialogAfterTime() {
    co_await engine::Wait(REWARD_DELAY_SECONDS);
    // The grant's result gates the jingle and dialog, so a reward credited elsewhere is not
    // announced again.
    if (UserData::Get().GrantShareReward(SHARE_REWARD)) {
        AnnounceReward();
    }
    gameObject().SetActive(false);
}

void ShareButton::AnnounceReward() {
    MenuAssets* assets = MenuAssets::Get();
    if (assets != nullptr) {
        engine::AudioSource* music = assets->menuMusicAudioSource.get();
        ShopManager* host = ShopManager::Get();
        // The fade is tied to the shop manager, not to this button, whose object is switched off
        // right after the announcement.
        if (music != nullptr && host != nullptr) {
            AudioSourceExtension::InterruptMusic(*music, *host);
        }
        if (engine::AudioSource* unlock = assets->unlockAudioSource.get()) {
            AudioSourceExtension::PlaySound(*unlock);
        }
    }
    ShopDialogsController* dialogs = ShopDialogsController::Get();
    if (OkayDialogController* dialog = dialogs != nullptr ? dialogs->okayDialog.get() : nullptr) {
        dialog->Show(Loc::Get("shop_text_success"), ShopTexts::SuccessMessage(SHARE_REWARD));
    }
}

} // namespace quorvale
