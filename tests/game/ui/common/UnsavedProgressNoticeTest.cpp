/*
 * Makes real saves fail and succeed and checks when the notice's label is shown. The fixture
 * points the launch options at a folder inside a temporary directory, adds the notice to a canvas
 * and keeps its text component. The test then blocks or frees that folder, saves, and steps the
 * app before it looks at the label.
 */
#include "engine/scene/SceneFixture.h"

#include "engine/app/LaunchOptions.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/UnsavedProgressNotice.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quorvale {
namespace {

class UnsavedProgressNoticeTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.5f;

    void SetUp() override {
        // The data folder is redirected before any save, and the language is fixed because the
        // test compares the label with the German text.
        engine::LaunchOptions::Current().dataDirectory = folder().string();
        engine::LaunchOptions::Current().language = "de";
        engine::Transform& canvas =
            app.scene().CreateGameObject("Canvas").AddComponent<engine::Canvas>().transform();
        AddUnsavedProgressNotice(canvas);
        label = app.scene().Find("UnsavedProgressNotice")->GetComponent<engine::Text>();
    }

    void TearDown() override {
        // Time scale and launch options are reached through static calls rather than through the
        // fixture, so they are put back here, which googletest runs even after a failed assertion.
        engine::Time::SetTimeScale(1.0f);
        engine::LaunchOptions::Current().language.reset();
        engine::LaunchOptions::Current().dataDirectory.reset();
    }

    std::filesystem::path folder() const { return directory.path() / "data"; }

    // A file where the data folder should be: no save gets through.
    void BlockSaving() {
        std::filesystem::remove_all(folder());
        std::ofstream(folder()) << "in the way";
    }
    void AllowSaving() { std::filesystem::remove_all(folder()); }

    // Declared before the app, so it is destroyed after it and the folder outlives everything that
    // may use it.
    testing::TemporaryDirectory directory;
    engine::testing::HeadlessApp app{FRAME};
    engine::Text* label = nullptr;
};

TEST_F(UnsavedProgressNoticeTest, ShowsOnceForAWhileWhenSavingStopsAndAgainAfterItRecovers) {
    ASSERT_NE(label, nullptr);
    UserData::Get().SaveCoins(40);
    app.Step();
    EXPECT_FALSE(label->enabled()) << "saving works";

    BlockSaving();
    UserData::Get().SaveCoins(50);
    // With scaled time stopped, the label can only disappear below if the notice counts unscaled
    // time.
    engine::Time::SetTimeScale(0.0f);
    app.Step();
    EXPECT_TRUE(label->enabled());
    EXPECT_EQ(label->text(), UnsavedProgressNotice::TEXT_DE);
    app.Step(static_cast<int>(UnsavedProgressNotice::SHOW_SECONDS / FRAME));
    EXPECT_FALSE(label->enabled()) << "gone after its time, in real time";

    UserData::Get().SaveCoins(60);
    app.Step();
    EXPECT_FALSE(label->enabled()) << "told once while saving keeps failing";

    AllowSaving();
    UserData::Get().SaveCoins(70);
    app.Step();
    BlockSaving();
    UserData::Get().SaveCoins(80);
    app.Step();
    EXPECT_TRUE(label->enabled()) << "a new spell of failures is told again";
}

} // namespace
} // namespace quorvale
