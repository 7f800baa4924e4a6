#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/CreatureId.h"

#include <optional>
#include <string>

namespace engine {
class DebugOverlay;
class Image;
} // namespace engine

namespace quorvale {

class LevelAssets;
class LevelEditorPanel;
class LevelManager;

// A whole cell of the level.
struct EditorCell {
    int x = 0;
    int y = 0;
    bool operator==(const EditorCell&) const = default;
};

// Levels are made in the running game: in a preset with the level editor, the mouse paints tiles
// and places creatures, and keys change the brushes, clear, save and reload the level. In any other
// preset it does nothing at all.
//
// The level scene sets `tileBrushImage` (and the designer's `panel`) before the editor's object is
// made active, and adds the editor after the level manager, which it finds by name.
class LevelEditor : public engine::Component {
public:
    // How long the confirmation of a save or a reload stays on screen, in real seconds.
    static constexpr float STATUS_SECONDS = 4.0f;

    engine::Weak<LevelManager> levelManager;
    int tileIdBrush = 0;
    CreatureId creatureIdBrush = CreatureId::ZOMBIE_MONSTER;
    engine::Weak<engine::Image> tileBrushImage;
    engine::Weak<LevelAssets> assets;
    // What the designer sees beyond the brush image; none in a scene without it.
    engine::Weak<LevelEditorPanel> panel;
    bool showGrid = true;
    // The editor stopped the game's time, so that the level holds still while it is edited.
    bool timeFrozen = false;
    // The scene shows the level document it loaded, so the save key may write it back.
    bool savesLevel = false;

    void Awake() override;
    void Update() override;
    void OnDebugOverlay(engine::DebugOverlay& overlay) override;

    void UpdateTileBrushImage();
    void ProcessInput();

    // The cell under a screen point of the main camera, if the scene has one and an int holds it.
    static std::optional<EditorCell> CellUnderScreenPoint(engine::Vec2 screen);
    // The nearest whole number, halves to the even neighbour; none for a value no int holds.
    static std::optional<int> RoundHalfToEven(float value);
    static CreatureId NextCreatureId(CreatureId id);
    static CreatureId PreviousCreatureId(CreatureId id);

private:
    void ChangeTileBrush(int by);
    void ShowCreatureBrush();
    void Save();
    void Reload();
    // The next map, as the level scene builds it afresh.
    void SwitchMap();
    void ToggleTimeFrozen();
    void ShowStatus(const std::string& text);
    void DrawGrid(engine::DebugOverlay& overlay) const;
};

} // namespace quorvale
