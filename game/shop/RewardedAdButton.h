#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace quorvale {

class AdsManager;

// The offer of a rewarded video: its button is shown exactly while a video is ready, and a tap
// plays it. It sits above the button, so that it keeps watching while the button is hidden.
class RewardedAdButton : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "RewardedAdButton";

    engine::Weak<engine::Button> cardButton;
    engine::Weak<AdsManager> adsManager;

    void Awake() override;
    void Update() override;

    void OnCardButtonClicked();

private:
    void GetRequiredComponents();
    void ConfigureComponents();
    void SetButtonShown(bool shown);
};

} // namespace quorvale
