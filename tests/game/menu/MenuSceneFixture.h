#pragma once

#include "engine/app/Application.h"
#include "engine/app/Backends.h"
#include "engine/app/LaunchOptions.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemShell.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Features.h"
#include "game/menu/MenuManager.h"
#include "game/persistence/UserData.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MenuScene.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorvale {

// Remembers the links the game asked the system to open, instead of opening them.
class RecordingShell final : public engine::SystemShell {
public:
    explicit RecordingShell(std::vector<std::string>& opened) : opened_(opened) {}
    bool OpenUrl(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }
    bool SetClipboardText(const std::string&) override { return true; }

private:
    std::vector<std::string>& opened_;
};

// The shipped scenes in a headless app on a 1920 x 1080 screen, the player's data in a folder of
// its own, the release preset, a fresh process as far as the menu's counters go, and fingers
// injected through the event system as a phone would send them.
class MenuSceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit MenuSceneFixture(
        engine::Vec2 screen = {1920.0f, 1080.0f},
        std::unique_ptr<engine::RenderBackend> renderer = std::make_unique<engine::NullRenderer>())
        : app(std::make_unique<engine::NullPlatform>(screen), std::move(renderer)) {
        Features::SetActive(Features::RELEASE);
        engine::LaunchOptions::Current().dataDirectory = dataDirectory_.path().string();
        UserData::Get().Load();
        MenuManager::alreadyShownRatingDialogDuringThisSession = false;
        MenuManager::sceneOpenedCountDuringThisSession = 0;
        MenuManager::loadingAdsInBackground = false;
        previousShell_ = engine::SystemShell::Install(std::make_unique<RecordingShell>(openedUrls));
        RegisterGameScenes(app.scenes());
    }
    ~MenuSceneFixture() override {
        engine::SystemShell::Install(std::move(previousShell_));
        engine::LaunchOptions::Current().dataDirectory.reset();
        Features::SetActive(Features::RELEASE);
    }

    // Opens the scene as a load would, and runs its first frame.
    void Open(const char* scene = kMenuSceneName) {
        ASSERT_TRUE(app.scenes().LoadImmediate(scene));
        Step();
    }
    // The player has seen the welcome already, so no dialog covers the menu.
    void OpenReturningPlayer() {
        UserData::Get().SaveFirstStart(false);
        Open();
    }
    void Step(int frames = 1) { app.Step(frames, kFrame); }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    engine::GameObject* Find(const char* name) { return engine::SceneManager::Find(name); }
    bool Shown(const char* name) {
        engine::GameObject* object = Find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    std::string TextOf(const char* name) {
        engine::GameObject* object = Find(name);
        return object != nullptr ? object->GetComponentInChildren<engine::Text>()->text()
                                 : "<missing " + std::string(name) + ">";
    }
    engine::Vec2 CentreOf(const char* name) {
        engine::GameObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? object->GetComponent<engine::RectTransform>()->screenRect().center()
                                 : engine::Vec2{};
    }
    void Tap(const char* name) { TapAt(CentreOf(name)); }
    // The centre of the first object of that name below `parent`, inactive ones included.
    engine::Vec2 CentreIn(const char* parent, const char* name) {
        engine::GameObject* root = Find(parent);
        engine::GameObject* found = root != nullptr ? Below(*root, name) : nullptr;
        EXPECT_NE(found, nullptr) << name << " in " << parent;
        return found != nullptr ? found->GetComponent<engine::RectTransform>()->screenRect().center()
                                : engine::Vec2{};
    }
    static engine::GameObject* Below(engine::GameObject& root, std::string_view name) {
        for (engine::Transform* child : root.transform().children()) {
            if (child->gameObject().name() == name) {
                return &child->gameObject();
            }
            if (engine::GameObject* found = Below(child->gameObject(), name)) {
                return found;
            }
        }
        return nullptr;
    }
    void TapAt(engine::Vec2 screen) {
        Touch(engine::InputEvent::Type::TouchDown, screen);
        Touch(engine::InputEvent::Type::TouchUp, screen);
    }
    // A down starts a new finger; moves and the up belong to the last one.
    void Touch(engine::InputEvent::Type type, engine::Vec2 screen) {
        if (type == engine::InputEvent::Type::TouchDown) {
            ++finger_;
        }
        engine::Input::Inject(engine::InputEvent::Touch(type, finger_, screen));
        Step();
    }
    MenuManager& Menu() { return *MenuManager::Get(); }
    std::string SceneName() { return app.scenes().active().name(); }

    testing::TemporaryDirectory dataDirectory_;
    engine::Application app;
    std::vector<std::string> openedUrls;

private:
    std::unique_ptr<engine::SystemShell> previousShell_;
    int64_t finger_ = 0;
};

} // namespace quorvale
