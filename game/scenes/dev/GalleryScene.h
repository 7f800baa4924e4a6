#pragma once

#include "engine/scene/Scene.h"

namespace quorvale {

inline constexpr const char* kGallerySceneName = "Gallery";

// A showcase of the renderer for development builds: every sorting layer, a walking
// four-direction knight, particles and a glow.
void BuildGalleryScene(engine::Scene& scene);

} // namespace quorvale
