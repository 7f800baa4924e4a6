#pragma once

#include "engine/animation/AnimatorController.h"

#include <memory>

namespace quorvale {

// The heroes' animators among the level assets; the first hero has a second one for the lynx skin.
struct HeroAnimators {
    using Controller = std::shared_ptr<const engine::AnimatorController>;

    Controller ormundHeroAnimator;
    Controller ormundLynxHeroAnimator;
    Controller skyeHeroAnimator;
    Controller tomHeroAnimator;
    Controller shadowHeroAnimator;
    Controller leonHeroAnimator;
};

} // namespace quorvale
