/*
 * Requests, shows and pays for rewarded videos through whichever ads service is current.
 * Initializing the service leads to the first load, a show hooks up the two handlers, the reward
 * handler pays coins, and the closed handler requests the next video. The static methods share one
 * record with the unit ids, the ad object and the handler ids, so the ids must be handed over by a
 * constructor before a load needs them.
 */
#include "game/shop/AdsManager.h"

#include "engine/audio/AudioSource.h"
#include "game/core/Logger.h"
#include "game/core/MapId.h"
#include "game/menu/MenuAssets.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/MenuManager.h"
#include "game/menu/OkayDialogController.h"
#include "game/persistence/UserData.h"
#include "game/shop/ShopTexts.h"
#include "game/ui/common/AudioSourceExtension.h"
#include "game/ui/common/Loc.h"

#include <utility>

namespace quorvale {
namespace {

// The ad pointer is borrowed from the service, and the handler ids let a later show tell whether
// its handlers are already attached.
struct AdsState {
    AdsManager::AdUnitIds ids;
    engine::RewardedAd* rewardedAd = nullptr;
    engine::AdEvent<engine::AdClosedInfo>::HandlerId closedHandler = 0;
    engine::AdEvent<engine::AdReward>::HandlerId rewardedHandler = 0;
};

// Built on first use, so the static methods work without an AdsManager instance; until one has
// been constructed the unit ids are empty.
AdsState& State() {
    static AdsState state;
    return state;
}

} // namespace

// A later instance replaces the ids but leaves the ad pointer and the handler ids as they were.
AdsManager::AdsManager(AdUnitIds ids) {
    State().ids = std::move(ids);
}

void AdsManager::LoadInBackground() {
    // The load sits in the callback so that it is requested once the service reports back, not
    // before.
    engine::AdsService::Current().Initialize([] { CreateAndLoadRewardedAd(); });
}

void AdsManager::CreateAndLoadRewardedAd() {
    engine::AdsService& service = engine::AdsService::Current();
    State().rewardedAd = &service.rewardedAd();
    State().rewardedAd->Load(service.BuildRequest(), GetRewardedAdId());
}

std::string AdsManager::GetRewardedAdId() {
    return GetRewardedAdId(engine::Device::platform());
}

std::string AdsManager::GetRewardedAdId(engine::DevicePlatform platform) {
    switch (platform) {
    case engine::DevicePlatform::Android:
        return State().ids.android;
    case engine::DevicePlatform::IPhone:
        return State().ids.ios;
    case engine::DevicePlatform::Other:
        break;
    }
    // An unsupported platform still gets an id, the Android one, after the warning.
    Logger::LogWarning("Ads: Unsupported platform");
    return State().ids.android;
}

int AdsManager::CalculateReward() {
    return CalculateReward(UserData::Get().mapData.at(MapId::GRASSLAND).highscore);
}

// The higher threshold must be tested first, or a large score would stop at the medium reward:
// 20001 gives 3000, 20000 gives 2000 and 10000 gives 1000.
int AdsManager::CalculateReward(int grasslandHighscore) {
    if (grasslandHighscore >= LARGE_REWARD_FROM_HIGHSCORE) {
        return REWARD_LARGE;
    }
    if (grasslandHighscore >= MEDIUM_REWARD_FROM_HIGHSCORE) {
        return REWARD_MEDIUM;
    }
    return REWARD_SMALL;
}

void AdsManager::OnAdRewarded(engine::RewardedAd&, const engine::AdReward&) {
    // Worked out once, so that the coins paid and the amount in the message agree. Payment comes
    // before the menu lookups and so doesn't depend on the menu being there.
    const int amount = CalculateReward();
    UserData::Get().ModifyCoinAmount(amount);
    MenuAssets* assets = MenuAssets::Get();
    if (assets != nullptr) {
        engine::AudioSource* music = assets->menuMusicAudioSource.get();
        MenuManager* host = MenuManager::Get();
        if (music != nullptr && host != nullptr) {
            AudioSourceExtension::InterruptMusic(*music, *host);
        }
        if (engine::AudioSource* unlock = assets->unlockAudioSource.get()) {
            AudioSourceExtension::PlaySound(*unlock);
        }
    }
    MenuDialogsController* dialogs = MenuDialogsController::Get();
    if (OkayDialogController* dialog = dialogs != nullptr ? dialogs->okayDialog.get() : nullptr) {
        dialog->Show(Loc::Get("shop_text_success"), ShopTexts::SuccessMessage(amount));
    }
}

void AdsManager::OnAdClosed(engine::RewardedAd&, const engine::AdClosedInfo&) {
    CreateAndLoadRewardedAd();
}

engine::RewardedAd* AdsManager::rewardedAd() {
    engine::RewardedAd* ad = State().rewardedAd;
    // After a change of service the old pointer is compared but not dereferenced.
    return ad != nullptr && ad == &engine::AdsService::Current().rewardedAd() ? ad : nullptr;
}

bool AdsManager::IsRewardedAdLoaded() const {
    const engine::RewardedAd* ad = rewardedAd();
    return ad != nullptr && ad->IsLoaded();
}

void AdsManager::ShowVideoRewardAd() {
    // This also guarantees that rewardedAd() is not null below.
    if (!IsRewardedAdLoaded()) {
        return;
    }
    engine::RewardedAd& ad = *rewardedAd();
    AdsState& state = State();
    // The ad object outlives a single show, so handlers are added only if it doesn't hold them
    // yet; a second reward handler would pay twice.
    if (!ad.closed.Contains(state.closedHandler)) {
        state.closedHandler = ad.closed.Add(&AdsManager::OnAdClosed);
    }
    if (!ad.rewarded.Contains(state.rewardedHandler)) {
        state.rewardedHandler = ad.rewarded.Add(&AdsManager::OnAdRewarded);
    }
    ad.Show();
}

} // namespace quorvale
