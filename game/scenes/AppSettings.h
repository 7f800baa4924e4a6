#pragma once

namespace quorvale {

// Settings of the app that are not game rules: kept in one place so that a build for a store can
// change them without touching the code that uses them.
struct AppSettings {
    // Keys the integrity check of the player's stored data. It only stops hand-editing of the file;
    // changing it makes every stored value read as absent.
    static constexpr const char* kPreferencesIntegrityKey = "quorvale-preferences";
    // The maker's imprint page, opened from the settings dialog. The store pages the rating
    // prompt opens are Constants::ANDROID_APP_URL and IOS_APP_URL.
    static constexpr const char* kImprintUrl = "https://quorvale.example.org/imprint";
    // The licences of everything the game ships, shown in the licences dialog.
    static constexpr const char* kLicensesFile = "Licenses/licenses";
    // The rewarded-video units the advertising account issued for the app, one per store. The
    // menu hands them to its AdsManager.
    static constexpr const char* kRewardedAdIdAndroid = "quorvale-rewarded-video-android";
    static constexpr const char* kRewardedAdIdIos = "quorvale-rewarded-video-ios";
};

} // namespace quorvale
