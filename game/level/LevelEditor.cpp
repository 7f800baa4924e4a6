/*
 * Turns keys and mouse buttons into edits of the running level, and draws the grid and the hovered
 * cell over it. Each frame Update passes control to ProcessInput, which handles the keys first and
 * then the held buttons, and hands the edits to the level manager. The brushes and the grid and
 * freeze flags last between frames, and changes to the brushes are passed on to the brush image
 * and the panel. Awake has to run first, since it finds the level manager and, with the editor
 * enabled, the assets. Clicks and the hover frame share CellUnderScreenPoint, so the framed cell
 * is the one a click aims at.
 */
#include "game/level/LevelEditor.h"

#include "engine/app/LaunchOptions.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugOverlay.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/core/DebugInput.h"
#include "game/core/Features.h"
#include "game/core/Logger.h"
#include "game/core/MapId.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelDocument.h"
#include "game/level/LevelEditorPanel.h"
#include "game/level/LevelEditorPictures.h"
#include "game/level/LevelFiles.h"
#include "game/level/LevelManager.h"
#include "game/level/TileSpecification.h"
#include "game/level/TilesManager.h"
#include "game/persistence/UserData.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace quorvale {
namespace {

using engine::Key;
using engine::MouseButton;

constexpr int kTileBrushPageStep = 10;
// NextCreatureId and PreviousCreatureId step through the ids as plain numbers, so the ids must run
// from 0 to this one without gaps.
constexpr int kLastCreatureId = kCreatureIdCount - 1;

constexpr engine::Color kGridColor{1.0f, 1.0f, 1.0f, 0.14f};
constexpr engine::Color kLevelEdgeColor{1.0f, 1.0f, 1.0f, 0.5f};
constexpr engine::Color kHoveredCellColor{1.0f, 0.95f, 0.2f, 0.9f};
constexpr float kGridLinePixels = 1.0f;
constexpr float kHoveredCellLinePixels = 3.0f;

// Held in this frame; a click that went down and up within one frame counts too.
bool Pressed(MouseButton button) {
    return engine::Input::GetMouseButton(button) || engine::Input::GetMouseButtonDown(button);
}

// Gives nothing if the file cannot be opened, and an empty string for an empty file. Binary mode
// leaves line ends as they are, because Save compares the result byte for byte with the text of
// LevelDocument::Write.
std::optional<std::string> FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A level document holds nothing farther from the level; the editor places nothing there either.
bool WithinDocumentReach(EditorCell cell, const LevelManager& level) {
    // The sums are made in 64 bits, so that a large width plus the reach cannot overflow an int. A
    // level 10 wide accepts x from -256 to 265, which is 9 + 256.
    const int64_t reach = LevelDocument::MAX_CELLS_OUTSIDE;
    return cell.x >= -reach && cell.x <= int64_t{level.width} - 1 + reach && cell.y >= -reach &&
           cell.y <= int64_t{level.height} - 1 + reach;
}

// The outline of a screen rectangle, `width` pixels thick, inside it.
void DrawFrame(engine::DebugOverlay& overlay, engine::Rect rect, float width, engine::Color color) {
    // The far bars are moved back by the line's own width to stay inside: for a rectangle at x 100
    // that is 50 wide, a line of 3 pixels puts the right bar at 147.
    overlay.DrawRect({rect.x, rect.y, rect.width, width}, color);
    overlay.DrawRect({rect.x, rect.y + rect.height - width, rect.width, width}, color);
    overlay.DrawRect({rect.x, rect.y, width, rect.height}, color);
    overlay.DrawRect({rect.x + rect.width - width, rect.y, width, rect.height}, color);
}

// The screen rectangle (top-left origin) between two world corners.
engine::Rect ScreenRect(const engine::DebugOverlay& overlay, engine::Vec2 worldMin, engine::Vec2 worldMax) {
    const engine::Vec2 a = overlay.WorldToScreen(worldMin);
    const engine::Vec2 b = overlay.WorldToScreen(worldMax);
    // Taking the smaller coordinates and the absolute differences gives a top-left corner and a
    // positive size whichever way the axes run. Corners at (100, 400) and (160, 340) give a
    // rectangle at (100, 340), 60 by 60.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

} // namespace

void LevelEditor::Awake() {
    levelManager = LevelManager::Get();
    const bool enabled = Features::Get().levelEditorEnabled;
    if (engine::Image* image = tileBrushImage.get()) {
        image->gameObject().SetActive(enabled);
    }
    if (LevelEditorPanel* shown = panel.get()) {
        shown->gameObject().SetActive(enabled);
    }
    if (enabled) {
        assets = LevelAssets::Get();
        // Both calls must follow the assignment of `assets`, because they read their pictures
        // through it. Without it they would pass on a null texture and no creature picture.
        UpdateTileBrushImage();
        ShowCreatureBrush();
    }
}

void LevelEditor::Update() {
    if (Features::Get().levelEditorEnabled) {
        ProcessInput();
    }
}

void LevelEditor::UpdateTileBrushImage() {
    const LevelAssets* holder = assets.get();
    const std::shared_ptr<const engine::Texture> texture = holder != nullptr ? holder->tilesTexture : nullptr;
    if (engine::Image* image = tileBrushImage.get()) {
        image->SetSprite(TileSpecification::GetTileSprite(texture, tileIdBrush));
    }
    // The panel gets the number even when the image or the assets are missing, since each part is
    // looked up on its own.
    if (LevelEditorPanel* shown = panel.get()) {
        shown->ShowTileBrush(tileIdBrush);
    }
}

void LevelEditor::ProcessInput() {
    LevelManager* level = levelManager.get();
    // Save, Reload, SwitchMap and ToggleTimeFrozen use the level manager without a check of their
    // own and rely on this one.
    if (level == nullptr) {
        return;
    }
    if (DebugInput::GetKeyDown(Key::C)) {
        level->Clear();
    }
    // The keys are tested one by one, not as alternatives, so several in one frame add up: Page Up
    // with Right moves the tile brush by 11. A brush changed here is already the one a click in
    // the same frame places.
    if (DebugInput::GetKeyDown(Key::PageUp)) {
        ChangeTileBrush(kTileBrushPageStep);
    }
    if (DebugInput::GetKeyDown(Key::PageDown)) {
        ChangeTileBrush(-kTileBrushPageStep);
    }
    if (DebugInput::GetKeyDown(Key::Right)) {
        ChangeTileBrush(1);
    }
    if (DebugInput::GetKeyDown(Key::Left)) {
        ChangeTileBrush(-1);
    }
    if (DebugInput::GetKeyDown(Key::P)) {
        creatureIdBrush = NextCreatureId(creatureIdBrush);
        Logger::Log("Creature brush: " + std::to_string(static_cast<int>(creatureIdBrush)) + " " +
                    std::string(ToString(creatureIdBrush)));
        ShowCreatureBrush();
    }
    if (DebugInput::GetKeyDown(Key::O)) {
        creatureIdBrush = PreviousCreatureId(creatureIdBrush);
        Logger::Log("Creature brush " + std::to_string(static_cast<int>(creatureIdBrush)) + " " +
                    std::string(ToString(creatureIdBrush)));
        ShowCreatureBrush();
    }
    if (DebugInput::GetKeyDown(Key::Up)) {
        Save();
    }
    if (DebugInput::GetKeyDown(Key::Down)) {
        Reload();
    }
    // The designer's keys, after the level's own.
    if (DebugInput::GetKeyDown(Key::F1)) {
        if (LevelEditorPanel* shown = panel.get()) {
            shown->ToggleKeysList();
        }
    }
    if (DebugInput::GetKeyDown(Key::G)) {
        showGrid = !showGrid;
    }
    if (DebugInput::GetKeyDown(Key::F2)) {
        ToggleTimeFrozen();
    }
    if (DebugInput::GetKeyDown(Key::Tab)) {
        SwitchMap();
        // The scene is about to be loaded again, so a button held in this frame no longer edits
        // the level that is being left.
        return;
    }

    // Held buttons count, not just fresh clicks, so the action repeats every frame and dragging
    // works on each cell the pointer is over in a frame.
    const bool left = Pressed(MouseButton::Left);
    const bool right = Pressed(MouseButton::Right);
    const bool middle = Pressed(MouseButton::Middle);
    if (!left && !right && !middle) {
        return;
    }
    const std::optional<EditorCell> cell = CellUnderScreenPoint(engine::Input::mousePosition());
    if (!cell || !WithinDocumentReach(*cell, *level)) {
        return;
    }
    // The buttons do not exclude each other. Deleting comes first, so with left and right held
    // together the cell is cleared before the brush paints, and the new tile is not the one
    // deleted in that frame.
    if (left) {
        level->DeleteTile(cell->x, cell->y);
        level->DeleteCreature(cell->x, cell->y);
    }
    if (right) {
        SerializableTile tile;
        tile.id = tileIdBrush;
        tile.x = cell->x;
        tile.y = cell->y;
        // The brush reaches ids without a row: the tile table's error is reported, nothing is placed.
        try {
            level->AddTile(tile);
        } catch (const std::out_of_range& error) {
            Logger::LogError(error.what());
        }
    }
    if (middle) {
        SerializableCreature creature;
        creature.id = creatureIdBrush;
        // Cells are centred on whole points, so the cell's numbers are the creature's position as
        // they are, with no half added.
        creature.x = static_cast<float>(cell->x);
        creature.y = static_cast<float>(cell->y);
        level->AddCreature(creature, false);
    }
}

void LevelEditor::ChangeTileBrush(int by) {
    // The number has no bounds here: Page Down from 0 gives -10. An id without a row is only met
    // when it is painted, where ProcessInput catches the error.
    tileIdBrush += by;
    UpdateTileBrushImage();
    Logger::Log("Tile brush: " + std::to_string(tileIdBrush));
}

void LevelEditor::ShowCreatureBrush() {
    LevelEditorPanel* shown = panel.get();
    if (shown == nullptr) {
        return;
    }
    const LevelAssets* holder = assets.get();
    shown->ShowCreatureBrush(
        creatureIdBrush, holder != nullptr ? CreatureBrushPicture(*holder, creatureIdBrush) : std::nullopt);
}

void LevelEditor::Save() {
    LevelManager& level = *levelManager;
    // Without this test a room built over the level would be written under the level's name and
    // replace its document.
    if (!savesLevel) {
        ShowStatus("Not saved: this scene is not the level " + level.GetLevelName());
        return;
    }
    if (engine::LaunchOptions::Current().writesOnlyItsStore) {
        ShowStatus("Not saved: a recording, a replay or the scripted player writes no level");
        return;
    }
    level.SaveLevel();
    // Confirmed only when the file holds exactly what the level would write.
    const std::string path = LevelFiles::GetSavePath(level.GetLevelName(), Features::Get());
    const SerializableLevelData data = level.GenerateLevelData();
    // A file that cannot be opened reads as nullopt, which equals no string, so it ends in the
    // failure message just like a text that is cut short or differs. The comparison works because
    // the same level data gives the same bytes.
    if (FileText(path) == LevelDocument::Write(data)) {
        // The file itself, not the links of the build tree that lead to it.
        std::error_code ignored;
        // With an error code this call does not throw but returns an empty path on failure; the
        // message then falls back to the path as it was given.
        const std::filesystem::path file = std::filesystem::weakly_canonical(path, ignored);
        ShowStatus("Saved " + std::to_string(data.tiles.size()) + " tiles, " +
                   std::to_string(data.creatures.size()) + " creatures to " +
                   (file.empty() ? path : file.string()));
    } else {
        ShowStatus("Could not save " + path);
    }
}

void LevelEditor::Reload() {
    LevelManager& level = *levelManager;
    level.LoadLevel();
    // Counted after the load, so the message tells what the level holds now.
    ShowStatus("Reloaded " + level.GetLevelName() + ": " + std::to_string(level.tilesManager->tiles.size()) +
               " tiles, " + std::to_string(level.creaturesManager->creatures.size()) + " creatures");
}

void LevelEditor::SwitchMap() {
    UserData& userData = *levelManager->userData;
    // Wraps round to the first map: with three maps, index 2 gives (2 + 1) % 3 = 0. This needs map
    // ids that run from 0 without gaps.
    const auto next = static_cast<MapId>((static_cast<int>(userData.selectedMap) + 1) % kMapIdCount);
    // The choice is saved before the scene is loaded again under its own name, so that the fresh
    // scene can find it.
    userData.SaveSelectedMap(next);
    Logger::Log("Editing " + std::string(ToString(next)));
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->LoadAsync(scene().name());
    }
}

void LevelEditor::ToggleTimeFrozen() {
    LevelManager& level = *levelManager;
    // The flag stands for the editor's own freeze only. Unfreezing during a pause still clears it
    // and updates the panel, but leaves the time scale alone.
    timeFrozen = !timeFrozen;
    if (timeFrozen) {
        engine::Time::SetTimeScale(0.0f);
    } else if (!level.gamePaused && !level.gameOver) {
        // A pause or the end of the game keeps the time stopped.
        engine::Time::SetTimeScale(1.0f);
    }
    if (LevelEditorPanel* shown = panel.get()) {
        shown->ShowFrozen(timeFrozen);
    }
}

void LevelEditor::ShowStatus(const std::string& text) {
    // Logged first, so the message is kept even in a scene without a panel.
    Logger::Log(text);
    if (LevelEditorPanel* shown = panel.get()) {
        shown->ShowStatus(text, STATUS_SECONDS);
    }
}

std::optional<EditorCell> LevelEditor::CellUnderScreenPoint(engine::Vec2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    // Since cells are centred on whole points, rounding gives the cell: the world point (2.4,
    // -0.6) lies in cell (2, -1).
    const engine::Vec3 world = camera->ScreenToWorld(screen);
    const std::optional<int> x = RoundHalfToEven(world.x);
    const std::optional<int> y = RoundHalfToEven(world.y);
    if (!x || !y) {
        return std::nullopt;
    }
    return EditorCell{*x, *y};
}

std::optional<int> LevelEditor::RoundHalfToEven(float value) {
    // Written so that NaN falls outside too.
    constexpr float kIntEnd = 2147483648.0f;
    // Converting a float that an int cannot hold is undefined behaviour, so such values stop here.
    // The lower end, -2^31, is itself an int and is allowed; the upper end, 2^31, is not. The
    // largest int has no exact float, which is why the limit is one above it.
    if (!(value >= -kIntEnd && value < kIntEnd)) {
        return std::nullopt;
    }
    const float below = std::floor(value);
    const float fraction = value - below;
    if (fraction < 0.5f) {
        return static_cast<int>(below);
    }
    if (fraction > 0.5f) {
        // Adding one cannot overflow: floats of 2^23 and more have no fraction, so values near the
        // end of the int range never get here.
        return static_cast<int>(below) + 1;
    }
    // Exactly halfway: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2. For a negative odd number the
    // remainder is -1, so the test compares with 0 and not with 1; -0.5 has the lower neighbour -1
    // and gives 0.
    const int lower = static_cast<int>(below);
    return lower % 2 == 0 ? lower : lower + 1;
}

CreatureId LevelEditor::NextCreatureId(CreatureId id) {
    const int next = static_cast<int>(id) + 1;
    return static_cast<CreatureId>(next > kLastCreatureId ? 0 : next);
}

// Walks the same ring backwards, so P and then O returns to the same creature. A bare remainder
// would not wrap here, as -1 % n stays -1 in C++.
CreatureId LevelEditor::PreviousCreatureId(CreatureId id) {
    const int previous = static_cast<int>(id) - 1;
    return static_cast<CreatureId>(previous < 0 ? kLastCreatureId : previous);
}

void LevelEditor::OnDebugOverlay(engine::DebugOverlay& overlay) {
    // DrawGrid uses the level manager unchecked and depends on this test.
    if (!Features::Get().levelEditorEnabled || levelManager.get() == nullptr) {
        return;
    }
    if (showGrid) {
        DrawGrid(overlay);
    }
    if (const std::optional<EditorCell> cell = CellUnderScreenPoint(engine::Input::mousePosition())) {
        // The frame reaches half a unit to each side of the centre: cell (3, 2) covers x from 2.5
        // to 3.5 and y from 1.5 to 2.5.
        const engine::Vec2 centre{static_cast<float>(cell->x), static_cast<float>(cell->y)};
        DrawFrame(overlay,
                  ScreenRect(overlay, centre - engine::Vec2{0.5f, 0.5f}, centre + engine::Vec2{0.5f, 0.5f}),
                  kHoveredCellLinePixels, kHoveredCellColor);
    }
}

// The cell edges of the level and its outline; cells lie centred on whole points.
void LevelEditor::DrawGrid(engine::DebugOverlay& overlay) const {
    const LevelManager& level = *levelManager;
    // A level 10 wide spans -0.5 to 9.5. The loop draws the nine inner edges from 0.5 to 8.5, and
    // the two outer ones are left to the outline.
    const engine::Vec2 low{-0.5f, -0.5f};
    const engine::Vec2 high{static_cast<float>(level.width) - 0.5f, static_cast<float>(level.height) - 0.5f};
    const engine::Rect area = ScreenRect(overlay, low, high);
    for (int x = 1; x < level.width; ++x) {
        // Only x is taken from the result; the top and the length of the line come from `area`.
        // This suits a view that is not rotated.
        const float screenX = overlay.WorldToScreen({static_cast<float>(x) - 0.5f, 0.0f}).x;
        overlay.DrawRect({screenX, area.y, kGridLinePixels, area.height}, kGridColor);
    }
    for (int y = 1; y < level.height; ++y) {
        const float screenY = overlay.WorldToScreen({0.0f, static_cast<float>(y) - 0.5f}).y;
        overlay.DrawRect({area.x, screenY, area.width, kGridLinePixels}, kGridColor);
    }
    DrawFrame(overlay, area, kGridLinePixels * 2.0f, kLevelEdgeColor);
}

} // namespace quorvale
