/*
 * Sends focus events through the input system and checks that the mixer is muted and unmuted by
 * them, each taking effect within one stepped frame.
 */
#include "engine/platform/PlatformServices.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PlatformServices, LosingTheFocusMutesAllSoundUntilItReturns) {
    testing::HeadlessApp headless;
    InstallPlatformServices(headless.app, false);
    EXPECT_FALSE(AudioMixer::Current().muted());

    Input::Inject(InputEvent{InputEvent::Type::FocusLost});
    headless.Step();
    EXPECT_TRUE(AudioMixer::Current().muted());
    // No event arrives in these frames, so the mute has to last until the focus comes back.
    headless.Step(10);
    EXPECT_TRUE(AudioMixer::Current().muted());

    Input::Inject(InputEvent{InputEvent::Type::FocusGained});
    headless.Step();
    EXPECT_FALSE(AudioMixer::Current().muted());
}

} // namespace
} // namespace engine
