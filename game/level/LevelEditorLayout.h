#pragma once

namespace engine {
class Scene;
}

namespace quorvale {

class LevelEditor;

// The editor of the development presets' level scene with the designer's panel: added after the
// level manager, which it finds by name.
LevelEditor& AddLevelEditor(engine::Scene& scene);

} // namespace quorvale
