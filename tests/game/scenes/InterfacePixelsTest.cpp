/*
 * Loads the menu, shop and level scenes in a headless application and measures how many screen
 * pixels one source pixel of a sprite takes, across and down. The test parameter is the screen
 * size: it goes to the platform, the canvas placement and the painter, so layout and measurement
 * agree. Check loads a scene, opens its dialogs and passes the canvases on to CheckCanvas, which
 * has each visible image draw into a private list and inspects the quads. Faults and the count of
 * measured quads gather in the fixture over the three scenes of one test.
 */
#include "engine/app/Application.h"
#include "engine/app/Backends.h"
#include "engine/app/LaunchOptions.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiTree.h"
#include "game/core/Features.h"
#include "game/menu/DialogController.h"
#include "game/menu/MenuManager.h"
#include "game/persistence/UserData.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/ShopScene.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace quorvale {
namespace {

// Every picture of the interface covers a whole number of screen pixels
// per art pixel, the same across and down, on screens of 720, 1080 and 1440 rows.
class InterfacePixels : public ::testing::TestWithParam<engine::Vec2> {
protected:
    // The data directory is set before UserData loads and saves, so both calls come after the
    // switch to the temporary folder. Scenes are registered last, ready for the first Check.
    InterfacePixels()
        : app_(std::make_unique<engine::NullPlatform>(GetParam()), std::make_unique<engine::NullRenderer>()) {
        Features::SetActive(Features::RELEASE);
        engine::LaunchOptions::Current().dataDirectory = dataDirectory_.path().string();
        UserData::Get().Load();
        UserData::Get().SaveFirstStart(false);
        MenuManager::sceneOpenedCountDuringThisSession = 0;
        RegisterGameScenes(app_.scenes());
    }
    // The launch options are shared by the whole process, so the path is cleared before the
    // temporary folder goes away with its member.
    ~InterfacePixels() override { engine::LaunchOptions::Current().dataDirectory.reset(); }

    // Half a second of frames runs before the dialogs are opened and again afterwards, so layouts
    // and opening effects have time to settle before measuring.
    void Check(const char* scene) {
        ASSERT_TRUE(app_.scenes().LoadImmediate(scene));
        app_.Step(30, 1.0f / 60.0f);
        for (engine::Transform* root : app_.scenes().active().roots()) {
            for (DialogController* dialog :
                 root->gameObject().GetComponentsInChildren<DialogController>(true)) {
                dialog->gameObject().SetActive(true);
            }
        }
        app_.Step(30, 1.0f / 60.0f);
        // The roots are asked for again because the frames in between may have changed the scene.
        for (engine::Transform* root : app_.scenes().active().roots()) {
            for (engine::Canvas* canvas : root->gameObject().GetComponentsInChildren<engine::Canvas>()) {
                CheckCanvas(*canvas, scene);
            }
        }
    }

    void CheckCanvas(const engine::Canvas& canvas, const std::string& scene) {
        engine::WalkUiTree(
            canvas, engine::Canvas::RootPlacementFor(GetParam()), [&](const engine::UiNode& node) {
                const engine::Image* image = node.object->GetComponent<engine::Image>();
                if (image == nullptr || !image->sprite() || !image->enabled() || node.alpha <= 0.0f) {
                    return;
                }
                // A fresh list for each image makes the quad indices start at zero, which the
                // corner test relies on.
                engine::DrawList quads;
                engine::UiPainter painter(quads, GetParam().y);
                image->Populate(node, painter);
                for (size_t i = 0; i < quads.quads.size(); ++i) {
                    const engine::DrawQuad& quad = quads.quads[i];
                    // A panel's edges and middle stretch; its corners hold the art.
                    const bool corner = i == 0 || i == 2 || i == 6 || i == 8;
                    // Nine quads lie in three rows of three, so 0, 2, 6 and 8 are the corners. A
                    // sliced image with another number of quads is skipped whole and not counted.
                    if (image->sliced() && (quads.quads.size() != 9 || !corner)) {
                        continue;
                    }
                    // A 16-pixel source drawn 48 wide gives 3 and passes; drawn 40 wide it gives
                    // 2.5 and fails. The comparison is exact, without tolerance.
                    const float across = quad.target.width / static_cast<float>(quad.source.width);
                    const float down = quad.target.height / static_cast<float>(quad.source.height);
                    if (across != std::round(across) || down != std::round(down) || across != down) {
                        const std::string fault = scene + " " + node.object->name() + ": " +
                                                  std::to_string(across) + " x " + std::to_string(down) +
                                                  " pixels per art pixel";
                        // The set lets the same picture with the same ratio be reported once, and
                        // the failure is not fatal, so the walk goes on.
                        if (reported_.insert(fault).second) {
                            ADD_FAILURE() << fault;
                        }
                    }
                    ++checked_;
                }
            });
    }

    testing::TemporaryDirectory dataDirectory_;
    engine::Application app_;
    std::set<std::string> reported_;
    int checked_ = 0;
};

TEST_P(InterfacePixels, EveryPictureAtWholePixels) {
    Check(kMenuSceneName);
    Check(kShopSceneName);
    Check(kLevelSceneName);
    // Guards against passing because nothing was measured. Each screen size gets its own fixture,
    // so the count starts from zero for each.
    EXPECT_GT(checked_, 50);
}

// The last size shares its 1080 rows with the second but is wider, which shows whether width alone
// disturbs the scale.
INSTANTIATE_TEST_SUITE_P(Rows, InterfacePixels,
                         ::testing::Values(engine::Vec2{1280, 720}, engine::Vec2{1920, 1080},
                                           engine::Vec2{2560, 1440}, engine::Vec2{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

} // namespace
} // namespace quorvale
