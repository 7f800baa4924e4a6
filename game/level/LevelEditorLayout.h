#pragma once

namespace engine {
class Scene;
}

namespace quorvale {

class LevelEditor;

// The editor of the development presets' level scene with the designer's panel: added after the
// level manager, which it finds by name. `savesLevel` only where the scene shows the level document
// it loaded, not a room built over it.
LevelEditor& AddLevelEditor(engine::Scene& scene, bool savesLevel);

} // namespace quorvale
