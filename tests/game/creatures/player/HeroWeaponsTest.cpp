/*
 * Plays one attack for each hero in the complete level scene and checks the animator worn and what
 * the attack leaves behind. The fixture stores the hero choice in the user data and then builds
 * the scene, so the player under test comes from that choice and not from a hand-made object. The
 * test attacks once, watches the sword box and the attack state over twenty frames, counts
 * projectiles and then waits for the attack to end. Feature preset, data directory and creature
 * classes are shared by the process, so the fixture's set-up and tear-down order matters.
 */
#include "engine/app/LaunchOptions.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFixture.h"
#include "game/core/Features.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreatureSpecification.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/persistence/UserData.h"
#include "game/scenes/CreatureClasses.h"
#include "game/scenes/LevelScene.h"
#include "support/ScopedCreatureClass.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace quorvale {
namespace {

using testing::ScopedCreatureClass;

struct HeroCase {
    const char* name;
    HeroId hero;
    bool lynx;
    // Pointer to member, so the table can name an animator before the assets are there; the test
    // resolves it against LevelAssets::Get() once the scene is built.
    std::shared_ptr<const engine::AnimatorController> LevelAssets::*animator;
    // What one attack leaves: a struck sword box, or so many projectiles of one kind.
    bool swings;
    // Swinging heroes name the arrow with a count of 0, which turns the check into "no arrow was
    // made".
    CreatureId projectile;
    int projectiles;
};

// The level scene as the game builds it, with the shipped art and every class of the game.
class HeroWeapons : public ::testing::TestWithParam<HeroCase> {
protected:
    // The data directory is set before UserData is loaded and saved, and hero and lynx are saved
    // before BuildLevelScene, which would otherwise build the player from an earlier choice.
    HeroWeapons() {
        Features::SetActive(Features::DEBUG);
        engine::LaunchOptions::Current().dataDirectory = dataDirectory_.path().string();
        // Reads the classes before RegisterCreatureClasses runs; afterwards the earlier entries
        // could no longer be read. A list builds each holder in place and never moves it.
        for (int32_t value = 0; value < kCreatureIdCount; ++value) {
            const auto id = static_cast<CreatureId>(value);
            kept_.emplace_back(id, CreatureSpecification::GetCreatureClass(id));
        }
        RegisterCreatureClasses();
        UserData::Get().Load();
        UserData::Get().SaveSelectedHero(GetParam().hero);
        UserData::Get().SaveLynx(GetParam().lynx);
        BuildLevelScene(app.scene());
    }

    // This body runs while the scene still exists; then app, kept_ and dataDirectory_ are
    // destroyed in that order, the reverse of their declaration.
    ~HeroWeapons() override {
        engine::LaunchOptions::Current().dataDirectory.reset();
        Features::SetActive(Features::RELEASE);
    }

    int CountOf(CreatureId id) {
        int count = 0;
        for (const auto& listed : LevelManager::Get()->creaturesManager->creatures) {
            // An empty entry adds 0 and is not dereferenced.
            count += listed && listed->serializable.id == id ? 1 : 0;
        }
        return count;
    }

    quorvale::testing::TemporaryDirectory dataDirectory_;
    std::list<ScopedCreatureClass> kept_;
    // Last, so that the scene goes before the classes of its creatures.
    engine::testing::HeadlessApp app;
};

TEST_P(HeroWeapons, EachHeroWearsItsAnimatorAndAttacksAsItsWeaponSays) {
    PlayerCreature* player = LevelManager::Get()->player.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->hero.id, GetParam().hero);
    ASSERT_TRUE(player->animator);
    // Compares shared pointers, so it must be the very same controller object, not one with equal
    // content.
    EXPECT_EQ(player->animator->controller(), LevelAssets::Get()->*GetParam().animator);
    app.Step(5);

    player->UsePrimaryWeapon();
    // Both flags stay set once seen, because the attack and its box may already be over by the
    // last frame.
    bool attacking = false;
    bool struck = false;
    for (int frame = 0; frame < 20; ++frame) {
        app.Step();
        attacking = attacking || player->IsAttacking();
        const engine::BoxCollider2D* range = player->attackRangeCollider.get();
        struck = struck || (range->enabled() && range->size().x > 0.0f && range->size().y > 0.0f);
    }
    EXPECT_TRUE(attacking);
    EXPECT_EQ(struck, GetParam().swings);
    EXPECT_EQ(CountOf(GetParam().projectile), GetParam().projectiles);
    // Together with the loop this makes 50 frames since the attack began, by which time the box
    // must be off again.
    app.Step(30);
    EXPECT_FALSE(player->IsAttacking());
    EXPECT_FALSE(player->attackRangeCollider->enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, HeroWeapons,
    ::testing::Values(HeroCase{"Ormund", HeroId::ORMUND, false, &LevelAssets::ormundHeroAnimator, true,
                               CreatureId::ARROW_PROJECTILE, 0},
                      HeroCase{"OrmundLynx", HeroId::ORMUND, true, &LevelAssets::ormundLynxHeroAnimator, true,
                               CreatureId::ARROW_PROJECTILE, 0},
                      HeroCase{"Skye", HeroId::SKYE, false, &LevelAssets::skyeHeroAnimator, true,
                               CreatureId::ARROW_PROJECTILE, 0},
                      HeroCase{"Tom", HeroId::TOM, false, &LevelAssets::tomHeroAnimator, true,
                               CreatureId::ARROW_PROJECTILE, 0},
                      HeroCase{"Shadow", HeroId::SHADOW, false, &LevelAssets::shadowHeroAnimator, false,
                               CreatureId::SHURIKEN_PROJECTILE, 3},
                      HeroCase{"Leon", HeroId::LEON, false, &LevelAssets::leonHeroAnimator, false,
                               CreatureId::MAGIC_PROJECTILE, 1}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quorvale
