/*
 * Polls the ads manager once per frame and shows the button only while a rewarded ad is loaded.
 * Awake looks up both collaborators and hooks up the click. Each Update then decides the
 * visibility anew, so no ad event has to reach this component, and a missing manager simply keeps
 * the button hidden.
 */
#include "game/shop/RewardedAdButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menu/MenuAssets.h"
#include "game/shop/AdsManager.h"
#include "game/ui/common/AudioSourceExtension.h"

namespace quorvale {

void RewardedAdButton::Awake() {
    GetRequiredComponents();
    ConfigureComponents();
}

void RewardedAdButton::GetRequiredComponents() {
    cardButton = gameObject().GetComponentInChildren<engine::Button>(true);
    adsManager = AdsManager::Get();
}

void RewardedAdButton::ConfigureComponents() {
    SetButtonShown(false);
    if (engine::Button* button = cardButton.get()) {
        button->onClick.AddListener(*this, [this] { OnCardButtonClicked(); });
    }
}

void RewardedAdButton::Update() {
    const AdsManager* ads = adsManager.get();
    SetButtonShown(ads != nullptr && ads->IsRewardedAdLoaded());
}

void RewardedAdButton::OnCardButtonClicked() {
    if (MenuAssets* assets = MenuAssets::Get()) {
        if (engine::AudioSource* click = assets->clickAudioSource.get()) {
            AudioSourceExtension::PlaySound(*click);
        }
    }
    // Lasts only until the next Update, which shows the button again if the manager still reports
    // a loaded ad.
    SetButtonShown(false);
    if (AdsManager* ads = adsManager.get()) {
        ads->ShowVideoRewardAd();
    }
}

void RewardedAdButton::SetButtonShown(bool shown) {
    if (engine::Button* button = cardButton.get()) {
        button->gameObject().SetActive(shown);
    }
}

} // namespace quorvale
