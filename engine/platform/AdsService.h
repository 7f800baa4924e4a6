#pragma once

#include "engine/platform/AdEvent.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// A request for an ad without targeting or extras.
struct AdRequest {};

// What the player earned by watching to the end.
struct AdReward {
    std::string type;
    int amount = 0;
};

struct AdClosedInfo {
    bool watchedToTheEnd = false;
};

// The one rewarded-video ad object of the process.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    // Asks for a video; IsLoaded turns true once one has arrived. Ignored while a video is loading,
    // loaded or showing.
    virtual void Load(const AdRequest& request, const std::string& adUnitId) = 0;
    // True while a video is ready to show; showing it uses it up.
    virtual bool IsLoaded() const = 0;
    // Plays the loaded video full screen; does nothing when none is loaded.
    virtual void Show() = 0;

    // Raised when the video is closed, watched to the end or not.
    AdEvent<AdClosedInfo> closed;
    // Raised when the player has earned the reward, before the video is closed.
    AdEvent<AdReward> rewarded;
};

// The rewarded-video advertising service. Every callback and event arrives on the main thread
// during a frame.
class AdsService {
public:
    virtual ~AdsService() = default;

    // Calls onComplete once, when the service is ready.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // The same object on every call.
    virtual RewardedAd& rewardedAd() = 0;
    AdRequest BuildRequest() const { return AdRequest{}; }

    // The installed service; the house-ad service until another is installed.
    static AdsService& Current();
    // Replaces the process's service; returns the one it replaced.
    static std::unique_ptr<AdsService> Install(std::unique_ptr<AdsService> service);
};

} // namespace engine
