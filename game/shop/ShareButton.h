#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace quorvale {

// The shop's one-time offer: sharing the game earns coins a few seconds after the share sheet
// opened, whatever the player did with it. Its object is hidden for good once sharing was pressed.
class ShareButton : public engine::Component {
public:
    static constexpr int SHARE_REWARD = 1000;
    static constexpr float REWARD_DELAY_SECONDS = 4.0f;

    explicit ShareButton(engine::Button& cardButton);

    engine::Weak<engine::Button> cardButton;
    // Guards against a second tap before the button is hidden.
    bool alreadyClicked = false;

    void Awake() override;
    // A reward still owed when the shop is left early is credited here, without the dialog that
    // nobody would see.
    void OnDestroy() override;

    void OnButtonClicked();
    engine::Routine ShowSuccessDialogAfterTime();

    // The jingle over the restarted music and the success dialog of the shop.
    static void AnnounceReward();
};

} // namespace quorvale
