#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/AbstractManager.h"

#include <string>

namespace engine {
class GameObject;
}

namespace quorvale {

class SceneTransition;

// The first scene: the game's logo, then its maker's, then the menu.
class SplashManager : public AbstractManager {
public:
    static constexpr const char* LOGO1_OBJECT_NAME = "Logo1";
    static constexpr const char* LOGO2_OBJECT_NAME = "Logo2";
    static constexpr const char* VERSION_TEXT_OBJECT_NAME = "VersionNumberText";
    static constexpr const char* MENU_SCENE_NAME = "Menu";

    engine::Weak<engine::GameObject> logo1;
    engine::Weak<engine::GameObject> logo2;
    engine::Weak<SceneTransition> sceneTransition;

    // Finds the logos, the transition and the version label, which must exist by then.
    void Awake() override;
    void Start() override;

    // "1.2.0" reads "1.2.0 BETA".
    static std::string VersionLabel(const std::string& version);

private:
    engine::Routine ShowLogos();
};

} // namespace quorvale
