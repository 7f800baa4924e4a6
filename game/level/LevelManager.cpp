/*
 * Runs one round on a level: it builds the map from its document, starts the game, counts the
 * score and ends the round after the hero's death. Awake wires the scene objects, loads the level,
 * builds the grid and only then starts the game. Afterwards Update refreshes the labels and
 * rebuilds the grid when an edit has marked it dirty, while creature deaths feed AddScore and the
 * supermode charge. The flags gameStarted and gameOver decide which of these steps still run.
 */
#include "game/level/LevelManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/Features.h"
#include "game/core/Logger.h"
#include "game/creatures/CreatureController.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelDocument.h"
#include "game/level/LevelFiles.h"
#include "game/level/LevelOverlayTexts.h"
#include "game/level/SurvivalModeSeam.h"
#include "game/level/TileSpecification.h"
#include "game/level/TilesManager.h"
#include "game/pathfinding/PathfindingEngine.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/AudioSourceExtension.h"
#include "game/ui/common/Loc.h"
#include "game/ui/common/PopUpAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace quorvale {
namespace {

// Pulses the label when its text changes, but not when it gets its first text.
void ShowOnLabel(const engine::Weak<engine::Text>& shown, std::optional<std::string>& lastText,
                 std::string text) {
    if (engine::Text* label = shown.get()) {
        if (lastText && *lastText != text) {
            if (auto* popUp = label->gameObject().GetComponent<PopUpAnimation>()) {
                popUp->StartAnimation();
            }
        }
        label->SetText(text);
    }
    // Remembered even when no label exists, and moved only now because the label still needed the
    // text above.
    lastText = std::move(text);
}

} // namespace

// The order matters: LoadLevel reads the selected map from userData and fills the layers found by
// FindSceneObjects, the tiles texture is known only after Load, and the grid needs the tiles and
// creatures in place.
void LevelManager::Awake() {
    AbstractManager::Awake();
    userData = &UserData::Get();
    FindSceneObjects();
    if (Features::Get().survivalModeEnabled) {
        AddSurvivalModeManager();
    }
    if (LevelAssets* assets = assets_.get()) {
        assets->Load();
        TileSpecification::SetTilesTexture(assets->tilesTexture);
    }
    LoadLevel();
    UpdatePathfindingGrid();
    PathfindingEngine::Start();
    StartGame();
    if (engine::AudioSource* music = InGameMusic()) {
        AudioSourceExtension::PlayMusic(*music, *this);
    }
}

void LevelManager::FindSceneObjects() {
    tilesManager = gameObject().GetComponentInChildren<TilesManager>();
    creaturesManager = gameObject().GetComponentInChildren<CreaturesManager>();
    // The layers ask the level for its size and its hero, so they are wired to it here.
    if (TilesManager* tiles = tilesManager.get()) {
        // The size is read on each call, so a reload with another size is seen at once. The weak
        // reference gives the tile layer a default size if it asks after the level is gone.
        tiles->levelSize = [level = engine::Weak<LevelManager>(this)] {
            return level ? LevelSize{level->width, level->height} : LevelSize{};
        };
    }
    if (CreaturesManager* creatures = creaturesManager.get()) {
        creatures->levelManager = this;
    }
    scoreText = FindSingleton<engine::Text>(SCORE_TEXT_OBJECT_NAME);
    coinsText = FindSingleton<engine::Text>(COINS_TEXT_OBJECT_NAME);
    assets_ = LevelAssets::Get();
    overlayTextsManager = FindSingleton<LevelOverlayTexts>(LevelOverlayTexts::OBJECT_NAME);
}

void LevelManager::AddSurvivalModeManager() {
    // Without an installed function the manager stays empty; MonstersInThisWave then returns none
    // and kills charge no supermode.
    if (const SurvivalModeSeam::Add add = SurvivalModeSeam::Installed().add) {
        survivalModeManager = add(gameObject());
    }
}

std::optional<int> LevelManager::MonstersInThisWave() const {
    const SurvivalModeSeam::MonstersInThisWave count = SurvivalModeSeam::Installed().monstersInThisWave;
    if (const SurvivalModeManager* manager = survivalModeManager.get();
        manager != nullptr && count != nullptr) {
        return count(*manager);
    }
    return std::nullopt;
}

// Lists the monsters by hand, so a new monster kind that is not added here counts as no monster
// and does not charge the supermode.
bool LevelManager::IsMonster(const CreatureController& creature) {
    switch (creature.serializable.id) {
    case CreatureId::ZOMBIE_MONSTER:
    case CreatureId::SPEED_ZOMBIE_MONSTER:
    case CreatureId::SKELETON_MONSTER:
    case CreatureId::SPIDER_MONSTER:
        return true;
    default:
        return false;
    }
}

void LevelManager::Update() {
    if (!gameOver) {
        UpdateLabels();
        CheckForNewHighscore();
    }
    // Edits only set the flag, so many of them in one frame cost a single rebuild. Before the
    // start, Awake builds the grid itself.
    if (gameStarted && pathfindingGridDirty) {
        UpdatePathfindingGrid();
    }
}

void LevelManager::OnApplicationFocus(bool focused) {
    // A finished round has nothing to pause, and stopping its last second would keep its dialog away.
    if (!focused && !gameOver && Features::Get().openPauseMenuWhenMinimized) {
        PauseGame();
    }
}

void LevelManager::OnDestroy() {
    // The time scale is global and is 0 after a pause or a finished round; left so, the next scene
    // would stand still.
    engine::Time::SetTimeScale(1.0f);
    PathfindingEngine::Stop();
}

void LevelManager::AddOnGameStartedCallback(Callback callback) {
    gameStartedAction.AddCallback(std::move(callback));
}

void LevelManager::AddOnGameOverCallback(Callback callback) {
    gameOverAction.AddCallback(std::move(callback));
}

void LevelManager::StartGame() {
    gameStarted = true;
    gameStartedAction.OnAction();
}

void LevelManager::PauseGame() {
    // Music that is not playing is left alone, and ContinueGame starts it only if it is silent, so
    // repeated calls do not restart a running track.
    if (engine::AudioSource* music = InGameMusic(); music != nullptr && music->isPlaying()) {
        music->Pause();
    }
    gamePaused = true;
    engine::Time::SetTimeScale(0.0f);
}

void LevelManager::ContinueGame() {
    if (engine::AudioSource* music = InGameMusic(); music != nullptr && !music->isPlaying()) {
        AudioSourceExtension::PlayMusic(*music, *this);
    }
    gamePaused = false;
    engine::Time::SetTimeScale(1.0f);
}

void LevelManager::OnGameOver() {
    StartRoutine(GameOverSequence());
}

engine::Routine LevelManager::GameOverSequence() {
    // Set before the result is saved, so that AddScore refuses further points and Update leaves
    // the labels and the highscore message alone from here on.
    gameOver = true;
    if (engine::AudioSource* music = InGameMusic()) {
        music->Stop();
    }
    // Saved before the delay, so the result does not depend on the player staying for the last
    // second.
    highscore = userData->FinishRound(levelId, CollectedCoins(), score);
    // The round plays on for this second; only then does time stop and the callbacks run.
    co_await engine::Wait(GAME_OVER_DELAY_SECONDS);
    engine::Time::SetTimeScale(0.0f);
    gameOverAction.OnAction();
}

void LevelManager::OnCreatureDeath(CreatureController& creature) {
    // The hero's own death brings no bounty and no charge; its round ends through OnGameOver.
    if (creature.serializable.id == CreatureId::PLAYER) {
        return;
    }
    AddScore(creature.props.bounty);
    // Every other creature pays its bounty, but the charge also needs a wave count, a living hero
    // object and a monster as the victim.
    const std::optional<int> monstersInThisWave = MonstersInThisWave();
    CreatureController* hero = player.get();
    if (monstersInThisWave && hero != nullptr && IsMonster(creature)) {
        ChargeSupermode(hero->state, creature.props.monsterDifficultyLevel, *monstersInThisWave);
    }
}

void LevelManager::AddScore(long long points) {
    // The score was saved at the hero's death and is what the game-over dialog shows: kills and
    // bonuses in the round's last second must not raise it.
    if (gameOver) {
        return;
    }
    // The sum is formed as long long before it is clamped: 2147483600 plus 100 gives 2147483700,
    // which is stored as 2147483647.
    score = static_cast<int>(std::clamp<long long>(score + points, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

void LevelManager::ChargeSupermode(CreatureState& hero, int monsterDifficultyLevel, int monstersInThisWave) {
    // Nothing is charged while the supermode runs or waits to be used, and the last test also
    // keeps the division below from a zero divisor.
    if (hero.supermode || hero.canUseSupermode || monstersInThisWave <= 0) {
        return;
    }
    // A monster of difficulty 2 in a wave of 10 adds 2 / 10 * 0.7 = 0.14. From 0.95 that gives
    // 1.09, so the progress returns to 0 and the surplus 0.09 is dropped; exactly 1.0 is not yet
    // enough.
    hero.supermodeLoadingProgress += static_cast<float>(monsterDifficultyLevel) /
                                     static_cast<float>(monstersInThisWave) * SUPERMODE_CHARGE_PER_WAVE;
    if (hero.supermodeLoadingProgress > 1.0f) {
        hero.supermodeLoadingProgress = 0.0f;
        hero.canUseSupermode = true;
    }
}

TileController* LevelManager::AddTile(const SerializableTile& tile) {
    TileController* added = tilesManager->Add(tile);
    pathfindingGridDirty = true;
    return added;
}

void LevelManager::DeleteTile(int x, int y) {
    tilesManager->Delete(x, y);
    pathfindingGridDirty = true;
}

CreatureController* LevelManager::AddCreature(const SerializableCreature& creature, bool allowDuplicates) {
    CreatureController* added = creaturesManager->Add(creature, allowDuplicates);
    // Add may return null, and a creature that does not block paths leaves the grid valid, so
    // neither case costs a rebuild.
    if (added != nullptr && added->props.pathfindingCollidable) {
        pathfindingGridDirty = true;
    }
    return added;
}

void LevelManager::DeleteCreature(int x, int y) {
    creaturesManager->Delete(x, y);
    // Nothing tells here whether the creature at this cell blocked a path, so the grid is marked
    // in any case.
    pathfindingGridDirty = true;
}

void LevelManager::DeleteCreature(CreatureController& creature) {
    // Read before the deletion, after which the creature must not be touched.
    const bool blocked = creature.props.pathfindingCollidable;
    creaturesManager->Delete(creature);
    if (blocked) {
        pathfindingGridDirty = true;
    }
}

void LevelManager::Clear() {
    tilesManager->DeleteAll();
    creaturesManager->DeleteAll();
    Logger::Log("Level cleared! ");
    pathfindingGridDirty = true;
}

std::shared_ptr<const Grid> LevelManager::GetPathfindingGrid() {
    // Builds only when no grid exists yet. After an edit the caller gets the previous grid until
    // the next Update has rebuilt it.
    if (!pathfindingGrid) {
        UpdatePathfindingGrid();
    }
    return pathfindingGrid;
}

void LevelManager::UpdatePathfindingGrid() {
    pathfindingGridDirty = false;
    std::vector<engine::Vec2> blocked = tilesManager->GetCollidableTilePositions();
    const std::vector<engine::Vec2> creatures = creaturesManager->GetCollidablePositions();
    blocked.insert(blocked.end(), creatures.begin(), creatures.end());

    // A negative size would become a huge count in the cast below; as 0 it gives an empty grid.
    const int columns = std::max(width, 0);
    const int rows = std::max(height, 0);
    std::vector<std::vector<bool>> blockedCells(static_cast<size_t>(columns), std::vector<bool>(rows, false));
    for (const engine::Vec2& position : blocked) {
        // Truncation maps a position to its cell: 4.5 falls in cell 4. A value such as -0.5
        // becomes 0 and passes the range check, but row 0 and column 0 are blocked below anyway.
        const int x = static_cast<int>(std::trunc(position.x));
        const int y = static_cast<int>(std::trunc(position.y));
        // A path-collidable creature outside the level blocks nothing.
        if (x >= 0 && x < columns && y >= 0 && y < rows) {
            blockedCells[static_cast<size_t>(x)][static_cast<size_t>(y)] = true;
        }
    }
    // Row 0 and column 0 are never a search's start or goal: a path that led a monster through them
    // would leave it where it gets no further answer, pushing at whatever stands one cell inward.
    for (size_t x = 0; x < blockedCells.size(); ++x) {
        std::vector<bool>& column = blockedCells[x];
        if (x == 0) {
            std::fill(column.begin(), column.end(), true);
        } else if (!column.empty()) {
            column[0] = true;
        }
    }
    // A new grid replaces the old one instead of changing it, so a search that holds the old one
    // reads steady data.
    pathfindingGrid = std::make_shared<const Grid>(blockedCells);
}

// Covers the walls standing at the time of the call; AddWorldBorders replaces them with new
// colliders, to which the setting does not carry over.
void LevelManager::IgnoreWorldBorderCollisionFor(engine::Collider2D& collider) {
    for (const auto& wall : worldBorderColliders) {
        if (engine::BoxCollider2D* border = wall.get()) {
            engine::Physics::IgnoreCollision(collider, *border);
        }
    }
}

void LevelManager::AddWorldBorders() {
    // A reload may change the size, so the old walls go.
    for (const auto& wall : worldBorderColliders) {
        if (engine::BoxCollider2D* border = wall.get()) {
            scene().Destroy(*border);
        }
    }
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Two horizontal walls, then two vertical ones, each one unit thick and paired by index with
    // the offsets. In a level of 28 by 28 they are centred at (14, 0.5), (14, 27.5), (0.5, 14) and
    // (27.5, 14), so they lie within the level's outermost cells.
    const engine::Vec2 sizes[] = {{w, 1.0f}, {w, 1.0f}, {1.0f, h}, {1.0f, h}};
    const engine::Vec2 offsets[] = {
        {w / 2.0f, 0.5f}, {w / 2.0f, h - 0.5f}, {0.5f, h / 2.0f}, {w - 0.5f, h / 2.0f}};
    worldBorderColliders.clear();
    for (size_t i = 0; i < std::size(sizes); ++i) {
        auto& border = gameObject().AddComponent<engine::BoxCollider2D>();
        border.SetSize(sizes[i]);
        border.SetOffset(offsets[i]);
        worldBorderColliders.emplace_back(border);
    }
}

void LevelManager::LoadLevel() {
    Clear();
    // Must precede GetLevelData, which derives the level's name from levelId.
    levelId = GetLevelId();
    std::optional<SerializableLevelData> level;
    if (const std::optional<std::string> text = GetLevelData()) {
        const bool byFile = Features::Get().levelManagingMethod == LevelManagingMethod::BY_FILE;
        // The second argument names the document's source: the file path with BY_FILE, otherwise a
        // name such as "Levels/GRASSLAND.json".
        level = LevelDocument::Read(*text, byFile ? GetLevelPath()
                                                  : LevelFiles::GetResourcePath(GetLevelName()) +
                                                        LevelFiles::EXTENSION);
    }
    if (level) {
        AddLevel(*level);
    } else {
        // Without a usable document the level keeps its present size, 28 by 28 at first, and gets
        // only walls and a hero.
        AddWorldBorders();
    }
    PlaceHero();
}

void LevelManager::AddLevel(const SerializableLevelData& level) {
    // The size comes first because the walls are built from it and the tile layer asks for it.
    width = level.width;
    height = level.height;
    Logger::Log("Level loaded (" + std::to_string(level.tiles.size()) + " tiles, " +
                std::to_string(level.creatures.size()) + " creatures)");
    AddWorldBorders();
    for (const SerializableTile& tile : level.tiles) {
        // A tile id without a row loses only its own tile.
        try {
            tilesManager->Add(tile);
        } catch (const std::out_of_range& error) {
            Logger::LogError(error.what());
        }
    }
    // Added straight to the layers rather than through AddTile and AddCreature; Clear has already
    // marked the grid dirty.
    creaturesManager->Add(level.creatures, false);
}

void LevelManager::PlaceHero() {
    SerializableCreature hero;
    hero.id = CreatureId::PLAYER;
    // Used when the level has no SPAWN creature: cell (1, 1), the first one inside the blocked row
    // and column 0. With several spawns the first in the list wins.
    hero.x = 1.0f;
    hero.y = 1.0f;
    for (const auto& listed : creaturesManager->creatures) {
        if (const CreatureController* creature = listed.get();
            creature != nullptr && creature->serializable.id == CreatureId::SPAWN) {
            hero.x = creature->serializable.x;
            hero.y = creature->serializable.y;
            break;
        }
    }
    // A hero who survived Clear on a reload is kept where it stands, so there is never a second
    // one.
    if (!player) {
        player = dynamic_cast<PlayerCreature*>(creaturesManager->Add(hero, false));
    }
}

void LevelManager::SaveLevel() {
    const SerializableLevelData level = GenerateLevelData();
    if (LevelFiles::Save(GetLevelName(), LevelDocument::Write(level), Features::Get())) {
        Logger::Log("Level saved (" + std::to_string(level.tiles.size()) + " tiles, " +
                    std::to_string(level.creatures.size()) + " creatures)");
    }
}

SerializableLevelData LevelManager::GenerateLevelData() const {
    SerializableLevelData level;
    level.width = width;
    level.height = height;
    for (const auto& listed : tilesManager->tiles) {
        if (const TileController* tile = listed.get()) {
            level.tiles.push_back(tile->serializable);
        }
    }
    for (const auto& listed : creaturesManager->creatures) {
        // The hero is left out because PlaceHero adds it on loading; the SPAWN creature is kept,
        // since its position decides where.
        if (const CreatureController* creature = listed.get();
            creature != nullptr && creature->serializable.id != CreatureId::PLAYER) {
            level.creatures.push_back(creature->serializable);
        }
    }
    return level;
}

std::string LevelManager::GetLevelPath() const {
    return LevelFiles::GetLevelPath(GetLevelName(), Features::Get());
}

std::string LevelManager::GetLevelName() const {
    return LevelFiles::GetLevelName(levelId);
}

MapId LevelManager::GetLevelId() const {
    return userData->selectedMap;
}

std::optional<std::string> LevelManager::GetLevelData() const {
    return LevelFiles::GetLevelData(GetLevelName(), Features::Get());
}

void LevelManager::DisplayCriticalHitText(engine::Vec3 position) {
    if (LevelOverlayTexts* texts = overlayTextsManager.get()) {
        texts->DisplayCriticalHitText(position);
    }
}

void LevelManager::ShowOverlayText(const std::string& text) {
    if (LevelOverlayTexts* texts = overlayTextsManager.get()) {
        texts->DisplayText(text);
    }
}

int LevelManager::CollectedCoins() const {
    const PlayerCreature* hero = player.get();
    return hero != nullptr ? hero->inventory.Coins() : 0;
}

void LevelManager::UpdateLabels() {
    ShowOnLabel(scoreText, lastScoreText, Loc::FormatNumber(score, 0));
    // Shows the saved coins and this round's together: 120 saved and 5 collected read as 125.
    ShowOnLabel(coinsText, lastCoinsText, Loc::FormatNumber(userData->coins + CollectedCoins(), 0));
}

void LevelManager::CheckForNewHighscore() {
    if (shownNewHighscoreText) {
        return;
    }
    const int stored = StoredHighscore();
    // A map without a stored score announces nothing, and a tie does not count: with 500 stored,
    // the message comes at 501, once per round.
    if (stored == 0 || score <= stored) {
        return;
    }
    shownNewHighscoreText = true;
    ShowOverlayText(Loc::Get(NEW_HIGHSCORE_TEXT_KEY));
}

int LevelManager::StoredHighscore() const {
    const auto found = userData->mapData.find(levelId);
    // A map with no entry counts as 0, which CheckForNewHighscore takes as no record to beat.
    return found != userData->mapData.end() ? static_cast<int>(found->second.highscore) : 0;
}

engine::AudioSource* LevelManager::InGameMusic() const {
    const LevelAssets* assets = assets_.get();
    return assets != nullptr ? assets->inGameMusicAudioSource.get() : nullptr;
}

} // namespace quorvale
