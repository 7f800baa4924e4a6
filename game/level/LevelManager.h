#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/AbstractManager.h"
#include "game/core/Callback.h"
#include "game/core/MapId.h"
#include "game/core/OneTimeAction.h"
#include "game/core/SceneSingleton.h"
#include "game/level/SerializableLevelData.h"
#include "game/pathfinding/Grid.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class BoxCollider2D;
class Collider2D;
class Text;
} // namespace engine

namespace quorvale {

class CreatureController;
class CreaturesManager;
class LevelAssets;
class LevelOverlayTexts;
class PlayerCreature;
class SurvivalModeManager;
class TileController;
class TilesManager;
class UserData;
struct CreatureState;

// The hub of a game on the level, found by its object's name (Get()). Its set-up loads the level and
// starts the game; it keeps the score, the labels and the path-finding grid, pauses and continues,
// and runs the game-over sequence. The tile layer and the creature list are children of its object;
// the asset holder, the labels and the background are found by name, so all of them must exist
// before this component is added.
class LevelManager : public AbstractManager, public SceneSingleton<LevelManager> {
public:
    static constexpr const char* OBJECT_NAME = "LevelManager";
    static constexpr const char* SCORE_TEXT_OBJECT_NAME = "ScoreText";
    static constexpr const char* COINS_TEXT_OBJECT_NAME = "CoinsText";

    static constexpr int DEFAULT_LEVEL_WIDTH = 28;
    static constexpr int DEFAULT_LEVEL_HEIGHT = 28;
    static constexpr int LEVEL_PADDING = 1;
    static constexpr float SUPERMODE_CHARGE_PER_WAVE = 0.7f;
    static constexpr float GAME_OVER_DELAY_SECONDS = 1.0f;
    static constexpr const char* NEW_HIGHSCORE_TEXT_KEY = "level_text_highscore";

    int width = DEFAULT_LEVEL_WIDTH;
    int height = DEFAULT_LEVEL_HEIGHT;
    // The hero; every other part of the level reaches it through this field.
    engine::Weak<PlayerCreature> player;
    // The waves; none when the preset plays without them or no survival library is installed.
    engine::Weak<SurvivalModeManager> survivalModeManager;
    engine::Weak<CreaturesManager> creaturesManager;
    engine::Weak<TilesManager> tilesManager;
    // The rising texts of the level interface; none in a level without one.
    engine::Weak<LevelOverlayTexts> overlayTextsManager;
    std::vector<engine::Weak<engine::BoxCollider2D>> worldBorderColliders;
    engine::Weak<engine::Text> scoreText;
    engine::Weak<engine::Text> coinsText;
    // The process's player data, not a scene object.
    UserData* userData = nullptr;
    MapId levelId = MapId::GRASSLAND;
    // Set at game over: this game's score became the map's highscore.
    bool highscore = false;
    OneTimeAction gameStartedAction;
    OneTimeAction gameOverAction;
    int score = 0;
    bool gamePaused = false;
    bool gameOver = false;
    bool gameStarted = false;
    std::optional<std::string> lastScoreText;
    std::optional<std::string> lastCoinsText;
    // Searches still queued on an older grid keep it alive until they finish.
    std::shared_ptr<const Grid> pathfindingGrid;
    bool pathfindingGridDirty = false;
    bool shownNewHighscoreText = false;

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    void AddOnGameStartedCallback(Callback callback);
    void AddOnGameOverCallback(Callback callback);
    void StartGame();
    void PauseGame();
    void ContinueGame();
    // Called once, by the hero's death.
    void OnGameOver();
    void OnCreatureDeath(CreatureController& creature);
    // Points stop at the largest score instead of wrapping, in a round that never ends; none count
    // once the hero has died.
    void AddScore(long long points);

    TileController* AddTile(const SerializableTile& tile);
    void DeleteTile(int x, int y);
    CreatureController* AddCreature(const SerializableCreature& creature, bool allowDuplicates);
    void DeleteCreature(int x, int y);
    void DeleteCreature(CreatureController& creature);
    // Every tile and every creature but the hero.
    void Clear();

    std::shared_ptr<const Grid> GetPathfindingGrid();
    void UpdatePathfindingGrid();
    void IgnoreWorldBorderCollisionFor(engine::Collider2D& collider);

    void LoadLevel();
    void SaveLevel();
    SerializableLevelData GenerateLevelData() const;
    std::string GetLevelPath() const;
    std::string GetLevelName() const;
    MapId GetLevelId() const;
    std::optional<std::string> GetLevelData() const;

    // A slain monster's share of the hero's supermode charge; a full charge starts over at 0 and
    // makes the supermode usable. A wave of no monsters charges nothing.
    static void ChargeSupermode(CreatureState& hero, int monsterDifficultyLevel, int monstersInThisWave);

    // The critical-hit label at a world position; shows nothing in a level without overlay texts.
    virtual void DisplayCriticalHitText(engine::Vec3 position);
    // A text rising over the level, such as a new wave's number; shows nothing in a level without
    // overlay texts.
    virtual void ShowOverlayText(const std::string& text);
    // Only monsters charge the supermode and set mines off.
    static bool IsMonster(const CreatureController& creature);
    // Coins the hero collected in this game.
    int CollectedCoins() const;

private:
    void FindSceneObjects();
    void AddSurvivalModeManager();
    // The monsters dealt in the current wave, none without a wave manager.
    std::optional<int> MonstersInThisWave() const;
    void AddWorldBorders();
    void AddLevel(const SerializableLevelData& level);
    void PlaceHero();
    void UpdateLabels();
    void CheckForNewHighscore();
    int StoredHighscore() const;
    engine::AudioSource* InGameMusic() const;
    engine::Routine GameOverSequence();

    engine::Weak<LevelAssets> assets_;
};

} // namespace quorvale
