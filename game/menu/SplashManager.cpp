/*
 * Plays the splash scene as one timed routine: the first logo fades out, the second fades in, then
 * the menu is loaded through the scene transition. Awake finds the objects the routine needs, and
 * Start sets it going.
 */
#include "game/menu/SplashManager.h"

#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/menu/SceneTransition.h"
#include "game/ui/common/UiAppearAnimation.h"
#include "game/ui/common/UiDisappearAnimation.h"

namespace quorvale {
namespace {

constexpr float kFirstLogoSeconds = 1.0f;
constexpr float kBetweenLogosSeconds = 1.0f;
constexpr float kSecondLogoSeconds = 2.5f;
constexpr float kFadeMax = 2.0f;
constexpr float kFadeSpeed = 1.5f;

template <class Fade> void StartFade(engine::GameObject* logo) {
    if (logo == nullptr) {
        return;
    }
    // The fade is added while the scene runs, so it is set up by hand: the values first, then its
    // components and reset, and animating last, once the rest is ready.
    auto& fade = logo->AddComponent<Fade>();
    fade.max = kFadeMax;
    fade.speed = kFadeSpeed;
    fade.GetComponents();
    fade.Reset();
    fade.animating = true;
}

} // namespace

void SplashManager::Awake() {
    AbstractManager::Awake();
    logo1 = engine::SceneManager::Find(LOGO1_OBJECT_NAME);
    logo2 = engine::SceneManager::Find(LOGO2_OBJECT_NAME);
    sceneTransition = SceneTransition::Get();
    if (engine::GameObject* version = engine::SceneManager::Find(VERSION_TEXT_OBJECT_NAME)) {
        if (auto* label = version->GetComponent<engine::Text>()) {
            label->SetText(VersionLabel(engine::Device::appVersion()));
        }
    }
}

void SplashManager::Start() {
    StartRoutine(ShowLogos());
}

std::string SplashManager::VersionLabel(const std::string& version) {
    return version + " BETA";
}

// Counted from the start, the fades begin after 1 and 2 seconds and the change to the menu after
// 4.5.
engine::Routine SplashManager::ShowLogos() {
    co_await engine::Wait(kFirstLogoSeconds);
    StartFade<UiDisappearAnimation>(logo1.get());
    co_await engine::Wait(kBetweenLogosSeconds);
    StartFade<UiAppearAnimation>(logo2.get());
    co_await engine::Wait(kSecondLogoSeconds);
    // Without a transition object the routine ends here and the splash scene stays.
    if (SceneTransition* transition = sceneTransition.get()) {
        transition->TransitionToScene(MENU_SCENE_NAME);
    }
}

} // namespace quorvale
