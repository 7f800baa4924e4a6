#pragma once

namespace engine {
class Scene;
}

namespace quorvale {

inline constexpr const char* kUiGallerySceneName = "UiGallery";

// A development scene that shows every UI component once, for looking at and for the golden image.
void BuildUiGallery(engine::Scene& scene);

} // namespace quorvale
