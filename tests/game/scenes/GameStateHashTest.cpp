/*
 * Checks that the hash over the level and the stored data changes with the game state and with
 * nothing else. The fixture opens a seeded level and runs it for a while, then the tests either
 * change one thing at a time and expect a new hash, or rebuild the same state elsewhere and expect
 * the old one. The last test checks that the engine's own scene hash takes in the game's state
 * too.
 */
#include "LevelSceneFixture.h"

#include "engine/app/StateHash.h"
#include "engine/core/Random.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/scene/Scene.h"
#include "game/level/CreaturesManager.h"
#include "game/scenes/GameStateHash.h"
#include "game/survival/SurvivalModeManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace quorvale {
namespace {

class GameStateHash : public LevelSceneFixture {
protected:
    GameStateHash() : LevelSceneFixture({1280, 720}) {}

    void SetUp() override {
        // The seed has to be set before the level opens. The copy test sets the same 3 before
        // building its second level, and only then can the two levels match.
        engine::Random::SetProcessSeed(3);
        OpenLevel();
        Step(30);
    }

    // Feeds level and store into one hasher, so a single number covers both and a change in either
    // shows. It only reads, which is why two calls in a row have to agree.
    uint64_t Hash() {
        engine::StateHasher h;
        HashLevelState(app_.scenes().active(), h);
        HashStoredData(engine::PreferencesStore::Default(), h);
        return h.value();
    }
    LevelManager& Level() { return *LevelManager::Get(); }
    // The first creature in the list that is not the hero.
    CreatureController& Other() {
        // The hero stands in the same list as the other creatures, so he is skipped by address.
        // Empty entries are passed over as well.
        for (const auto& creature : Level().creaturesManager->creatures) {
            if (creature && creature.get() != Level().player.get()) {
                return *creature.get();
            }
        }
        // Throwing lets the callers use the reference without a null check, and a level without
        // other creatures fails with a clear message.
        throw std::logic_error("the level has no creature but the hero");
    }
};

TEST_F(GameStateHash, ChangesWithEveryPartOfTheGameState) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes are applied in this order and never undone. The last two use the same key on
    // purpose: first it holds the int 0, then the text "0", so the hash has to tell apart values
    // that differ only in type.
    const std::vector<Change> changes = {
        {"a creature's health", [&] { Other().state.health -= 0.25f; }},
        {"a creature's kind", [&] { Other().serializable.id = CreatureId::SKELETON_MONSTER; }},
        {"a creature's position",
         [&] {
             Other().transform().Translate({0.0f, 0.5f, 0.0f});
         }},
        {"the hero's health", [&] { Hero().state.health -= 1.0f; }},
        {"the hero's position",
         [&] {
             Hero().transform().Translate({0.25f, 0.0f, 0.0f});
         }},
        {"the score", [&] { Level().score += 10; }},
        {"the wave", [&] { Level().survivalModeManager->currentWave += 1; }},
        {"an item in the inventory", [&] { Hero().inventory.Add(CreatureId::MINE_ITEM); }},
        {"the round's coins", [&] { Hero().inventory.IncreaseCoins(3); }},
        {"the supermode charge", [&] { Hero().state.supermodeLoadingProgress += 0.1f; }},
        {"a stored value", [&] { UserData::Get().SaveCoins(UserData::Get().coins + 1); }},
        {"a stored key", [&] { engine::PreferencesStore::Default().SetInt("a_new_key", 0); }},
        {"a stored text", [&] { engine::PreferencesStore::Default().SetString("a_new_key", "0"); }},
    };
    uint64_t before = Hash();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        const uint64_t after = Hash();
        EXPECT_NE(after, before);
        // Each change is measured against the state just before it, not against the start. Without
        // this line, one early change would make all later comparisons pass, even for a part the
        // hash ignores.
        before = after;
    }
}

TEST_F(GameStateHash, IsTheSameForACopyOfTheState) {
    const uint64_t first = Hash();
    EXPECT_EQ(Hash(), first);

    // The same level from the same seed in a second application: other objects at other addresses.
    engine::Application copy(std::make_unique<engine::NullPlatform>(engine::Vec2{1280, 720}),
                             std::make_unique<engine::NullRenderer>());
    engine::Random::SetProcessSeed(3);
    RegisterGameScenes(copy.scenes());
    ASSERT_TRUE(copy.scenes().LoadImmediate(kLevelSceneName));
    // Both levels must have run equally many frames of equal length, or creatures and timers
    // differ and so do the hashes. A change to the frames run in SetUp needs the same change here.
    copy.Step(31, 1.0f / 60.0f);
    engine::StateHasher a;
    engine::StateHasher b;
    HashLevelState(app_.scenes().active(), a);
    HashLevelState(copy.scenes().active(), b);
    EXPECT_EQ(a.value(), b.value());

    // The store's entries written one by one, last key first, into a store under another key.
    UserData::Get().SaveCoins(120);
    engine::PreferencesStore::Default().SetString("a_text", "words");
    testing::TemporaryDirectory elsewhere;
    engine::PreferencesStore copyStore(elsewhere.path() / "copy.dat", "another key");
    const engine::PreferenceEntries& entries = engine::PreferencesStore::Default().entries();
    // With too few entries the reversed order below would prove little.
    ASSERT_GE(entries.size(), 3u);
    // Written backwards, so a hash that depended on the order of insertion would differ between
    // the stores.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Each value goes through the setter of its own type. An int stored as text would
                // be another state to the hash, as the last change in the test above demands.
                if constexpr (std::is_same_v<T, int>) {
                    copyStore.SetInt(it->first, v);
                } else if constexpr (std::is_same_v<T, bool>) {
                    copyStore.SetBool(it->first, v);
                } else {
                    copyStore.SetString(it->first, v);
                }
            },
            it->second);
    }
    engine::StateHasher stored;
    engine::StateHasher copied;
    HashStoredData(engine::PreferencesStore::Default(), stored);
    HashStoredData(copyStore, copied);
    EXPECT_EQ(stored.value(), copied.value());
}

TEST_F(GameStateHash, IsPartOfTheSceneHash) {
    const uint64_t before = engine::HashSceneState(app_.scenes().active());
    Level().score += 1;
    EXPECT_NE(engine::HashSceneState(app_.scenes().active()), before);
}

} // namespace
} // namespace quorvale
