#pragma once

#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}

namespace quorvale {

class SurvivalModeManager;

// How the level adds its wave manager and reads the size of the current wave. The survival library
// installs it (RegisterSurvivalMode), so the level builds without that library; a level with none
// installed plays without waves.
struct SurvivalModeSeam {
    using Add = engine::Weak<SurvivalModeManager> (*)(engine::GameObject& levelObject);
    using MonstersInThisWave = int (*)(const SurvivalModeManager& manager);

    Add add = nullptr;
    MonstersInThisWave monstersInThisWave = nullptr;

    static const SurvivalModeSeam& Installed();
    // Returns the seam it replaces.
    static SurvivalModeSeam Install(SurvivalModeSeam seam);
};

} // namespace quorvale
