/*
 * Checks that the hero, monsters, coins and items in a crowded level keep clearly different
 * colours, both as drawn and as simulated for three colour vision deficiencies. A first test pins
 * the simulation itself, since the crowd test trusts its output. The crowd test then places one
 * creature of each kind round the hero, freezes time and takes one picture of the empty ground and
 * one per kind. Each kind's mean colour comes from the pixels that differ from the empty picture,
 * so creatures, pictures, screen cells and colours all share the index order of the crowd table.
 */
#include "LevelSceneFixture.h"
#include "support/ColourVision.h"
#include "support/GoldenImage.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GlowOutline.h"
#include "engine/render/Texture.h"
#include "engine/render/backend_sdl_renderers.h"
#include "game/core/CreatureId.h"
#include "game/creatures/player/HeroCrowdHighlight.h"
#include "game/level/CreaturesManager.h"
#include "game/level/SerializableCreature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quorvale {
namespace {

namespace fs = std::filesystem;
using testing::Deficiency;
using testing::DeltaE;
using testing::Simulate;

// Different at a glance on the CIE76 scale.
constexpr double kDistinguishable = 10.0;
// Drops the top byte, the alpha, so that two pixels count as different only by their colour.
constexpr uint32_t kRgbMask = 0x00FFFFFFu;

TEST(ColourVision, GreysStayAndTheClassicConfusionsAppear) {
    for (Deficiency d : {Deficiency::PROTANOPIA, Deficiency::DEUTERANOPIA, Deficiency::TRITANOPIA}) {
        for (uint32_t grey : {0u, 0x808080u, 0xFFFFFFu}) {
            EXPECT_LE(DeltaE(Simulate(grey | 0xFF000000u, d), grey | 0xFF000000u), 1.0);
        }
    }
    const uint32_t red = engine::Texture::Pack(200, 60, 40);
    // The pair is far apart in normal vision, more than 40, so a small distance after simulation
    // comes from the simulation and not from the choice of colours.
    const uint32_t green = engine::Texture::Pack(100, 140, 40);
    EXPECT_GT(DeltaE(red, green), 40.0);
    // Red against green is the red-green deficiencies' confusion, not the blue-yellow one's.
    EXPECT_LT(DeltaE(Simulate(red, Deficiency::DEUTERANOPIA), Simulate(green, Deficiency::DEUTERANOPIA)),
              20.0);
    // The same bound of 30 separates the two cases: the pair must fall below it here and stay
    // above it for tritanopia on the next line.
    EXPECT_LT(DeltaE(Simulate(red, Deficiency::PROTANOPIA), Simulate(green, Deficiency::PROTANOPIA)), 30.0);
    EXPECT_GT(DeltaE(Simulate(red, Deficiency::TRITANOPIA), Simulate(green, Deficiency::TRITANOPIA)), 30.0);
    const uint32_t blue = engine::Texture::Pack(60, 90, 220);
    EXPECT_EQ(Simulate(blue | 0x7F000000u, Deficiency::NONE), blue | 0x7F000000u) << "alpha and all kept";
}

// The kinds a player must tell apart in a crowd; kinds of one group may look alike.
struct CrowdKind {
    CreatureId id;
    // Compared as text; pairs of kinds with equal groups are not checked against each other.
    const char* group;
};

// The hero must stay first, because the test puts its object at index 0 and adds creatures from
// index 1 on. Each further kind also needs its own entry in the test's places, which has seven for
// the seven kinds after the hero.
const std::vector<CrowdKind> kCrowd = {
    {CreatureId::PLAYER, "hero"},
    {CreatureId::ZOMBIE_MONSTER, "monster"},
    {CreatureId::SPEED_ZOMBIE_MONSTER, "monster"},
    {CreatureId::SKELETON_MONSTER, "monster"},
    {CreatureId::COIN_ITEM_1, "coin"},
    {CreatureId::HEART_ITEM, "item"},
    {CreatureId::BOMB_ITEM, "item"},
    {CreatureId::MINE_ITEM, "item"},
};

// The arena with a crowd next to the hero, time standing still, shot once per kind with only that
// kind shown. A kind's colour is the colour most of its own pixels have, its dark outline aside.
class CrowdColours : public LevelSceneFixture {
protected:
    static constexpr engine::Vec2 kScreen{960, 540};

    CrowdColours() : LevelSceneFixture(kScreen, std::make_unique<engine::SdlSoftwareRenderer>(kScreen)) {
        noShadows_.shadows = false;
        Features::SetActive(noShadows_);
    }

    // Steps the app first, so that objects switched on or off just before are drawn that way. The
    // picture goes through a temporary file, which is removed once its pixels are loaded.
    std::vector<uint32_t> Shot(const std::string& name) {
        Step();
        const fs::path path = testing::TemporaryScreenshotPath(name);
        EXPECT_TRUE(app_.renderer().SaveScreenshot(path.string()));
        auto texture = engine::Texture::LoadAsset(path);
        fs::remove(path);
        return texture ? texture->pixels() : std::vector<uint32_t>{};
    }

    // The mean colour, in CIELAB, of the pixels the kind changes within its own cell: the cell keeps
    // the arena's animated tiles out, the lightness floor its dark outline.
    static testing::Lab MeanColour(const std::vector<uint32_t>& alone,
                                   const std::vector<uint32_t>& background, engine::Rect cell) {
        testing::Lab sum;
        int count = 0;
        const int width = static_cast<int>(kScreen.x);
        const int height = static_cast<int>(kScreen.y);
        for (int y = std::max(0, static_cast<int>(cell.y));
             y < std::min(height, static_cast<int>(cell.y + cell.height)); ++y) {
            for (int x = std::max(0, static_cast<int>(cell.x));
                 x < std::min(width, static_cast<int>(cell.x + cell.width)); ++x) {
                // Screen rows count up from the bottom, picture rows down from the top.
                const size_t i = static_cast<size_t>((height - 1 - y) * width + x);
                // For x 0 and y 0, i is 539 * 960 = 517440, the start of the picture's last row.
                const testing::Lab lab = testing::ToLab(alone[i]);
                if ((alone[i] & kRgbMask) != (background[i] & kRgbMask) && lab.l > 25.0) {
                    sum = {sum.l + lab.l, sum.a + lab.a, sum.b + lab.b};
                    ++count;
                }
            }
        }
        // This expectation does not stop the function, so the divisor below is kept at 1 or more
        // for a count of zero.
        EXPECT_GT(count, 20) << "the kind is on the picture";
        const double n = std::max(count, 1);
        return {sum.l / n, sum.a / n, sum.b / n};
    }

    Features noShadows_ = Features::RELEASE;
};

TEST_F(CrowdColours, HeroMonstersCoinsAndItemsStayDistinguishableUnderEachDeficiency) {
    // Seeded before the level opens, so that random choices made while opening it repeat from run
    // to run.
    engine::Random::SetProcessSeed(1);
    OpenLevel();
    const engine::Vec3 hero = Hero().transform().position();
    std::vector<engine::GameObject*> objects{&Hero().gameObject()};
    // Round the hero on the open ground of the crossing.
    const engine::Vec2 places[] = {{-1.2f, 1.2f}, {0.0f, 1.2f},  {1.2f, 1.2f}, {-1.2f, -1.2f},
                                   {0.0f, -1.2f}, {1.2f, -1.2f}, {1.2f, 0.0f}};
    // Places are one behind the kinds: kind 1 takes places[0], kind 7 takes places[6].
    for (size_t i = 1; i < kCrowd.size(); ++i) {
        const engine::Vec2 at = hero.xy() + places[i - 1];
        CreatureController* creature = LevelManager::Get()->creaturesManager->Add(
            SerializableCreature{kCrowd[i].id, at.x, at.y, nullptr}, true);
        ASSERT_NE(creature, nullptr) << ToString(kCrowd[i].id);
        objects.push_back(&creature->gameObject());
    }
    for (engine::Transform* root : app_.scenes().active().roots()) {
        const std::string& name = root->gameObject().name();
        root->gameObject().SetActive(name == kCameraObjectName || name == LevelManager::OBJECT_NAME);
    }
    // Runs with time still flowing, before the freeze; from there on the pictures should differ
    // only by what is shown.
    Step(2);
    engine::Time::SetTimeScale(0.0f);
    for (engine::GameObject* object : objects) {
        object->SetActive(false);
    }
    const std::vector<uint32_t> background = Shot("crowd_background");
    std::vector<std::vector<uint32_t>> alone;
    std::vector<engine::Rect> cells;
    const engine::Camera& camera = *engine::Camera::main();
    const float unit = camera.view().pixelsPerUnit();
    for (size_t i = 0; i < objects.size(); ++i) {
        const engine::Vec2 centre = camera.WorldToScreen(objects[i]->transform().position());
        // The cell is 1.2 units wide, as far as neighbouring places are apart, so cells meet
        // without overlapping: the hero's reaches 0.6 to the right, where the next one begins.
        cells.push_back({centre.x - unit * 0.6f, centre.y - unit * 0.6f, unit * 1.2f, unit * 1.2f});
        objects[i]->SetActive(true);
        alone.push_back(Shot("crowd_" + std::string(ToString(kCrowd[i].id))));
        objects[i]->SetActive(false);
    }
    // The hero as readable crowds shows it whenever a monster stands over it.
    objects[0]->SetActive(true);
    engine::GlowOutline& glow = *Hero().glowEffect.get();
    glow.SetColor(HeroCrowdHighlight::OUTLINE_COLOR);
    glow.SetEnabled(true);
    const std::vector<uint32_t> outlinedHero = Shot("crowd_outlined_hero");
    // The scale outlives this test's objects, so it is put back as soon as the last picture is
    // taken.
    engine::Time::SetTimeScale(1.0f);

    for (Deficiency d :
         {Deficiency::NONE, Deficiency::PROTANOPIA, Deficiency::DEUTERANOPIA, Deficiency::TRITANOPIA}) {
        // The background goes through the same simulation, otherwise unchanged ground would differ
        // from it and be counted as part of the kind.
        const std::vector<uint32_t> seenBackground = Simulate(background, d);
        std::vector<testing::Lab> colours;
        for (size_t i = 0; i < alone.size(); ++i) {
            colours.push_back(MeanColour(Simulate(alone[i], d), seenBackground, cells[i]));
        }
        const testing::Lab outlined = MeanColour(Simulate(outlinedHero, d), seenBackground, cells[0]);
        for (size_t i = 0; i < kCrowd.size(); ++i) {
            // Only monsters are compared with the outlined hero; the loop below compares the hero
            // without its outline with every other kind.
            if (std::string(kCrowd[i].group) == "monster") {
                EXPECT_GE(DeltaE(outlined, colours[i]), kDistinguishable)
                    << "the outlined hero against " << ToString(kCrowd[i].id) << " under deficiency "
                    << static_cast<int>(d);
            }
            // Starting at i + 1 visits each pair once: 8 kinds make 28 pairs, less 3 among
            // monsters and 3 among items, which leaves 22 checks per deficiency.
            for (size_t j = i + 1; j < kCrowd.size(); ++j) {
                if (std::string(kCrowd[i].group) == kCrowd[j].group) {
                    continue;
                }
                EXPECT_GE(DeltaE(colours[i], colours[j]), kDistinguishable)
                    << ToString(kCrowd[i].id) << " against " << ToString(kCrowd[j].id) << " under deficiency "
                    << static_cast<int>(d);
            }
        }
    }
}

} // namespace
} // namespace quorvale
