/*
 * Checks how UserData behaves while its preferences file cannot be written and once it can be
 * again. Changes stay in memory, ProgressUnsaved tells whether saving is currently failing, and
 * TakeUnsavedProgressNotice hands out one notice per run of failures. The test moves between the
 * two states by putting a plain file where the folder belongs and taking it away.
 */
#include "support/TemporaryDirectory.h"

#include "engine/core/Log.h"
#include "engine/platform/PreferencesStore.h"
#include "game/core/Features.h"
#include "game/persistence/UserData.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quorvale {
namespace {

// A file where the store's folder should be: nothing can be saved until it is gone.
void Block(const std::filesystem::path& folder) {
    // remove_all also clears a folder that already holds a saved file. The temporary stream closes
    // at the end of its statement, so the obstacle is complete on return.
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "in the way";
}

TEST(UserDataUnsavedProgress, AWriteThatCannotBeSavedIsReportedAndToldOncePerSpell) {
    Features::SetActive(Features::RELEASE);
    testing::TemporaryDirectory directory;
    const std::filesystem::path folder = directory.path() / "data";
    const std::filesystem::path file = folder / engine::PreferencesStore::kFileName;
    Block(folder);
    engine::PreferencesStore store(file, "test-key");
    std::unique_ptr<UserData> data = UserData::Create(&store);
    EXPECT_FALSE(data->ProgressUnsaved()) << "reading writes nothing, so nothing failed yet";
    EXPECT_FALSE(data->TakeUnsavedProgressNotice());

    engine::LogCapture log;
    data->SaveCoins(10);
    EXPECT_TRUE(data->ProgressUnsaved());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "kept for this run only"));
    EXPECT_EQ(data->coins, 10) << "the game goes on with the change";
    EXPECT_TRUE(data->TakeUnsavedProgressNotice());
    EXPECT_FALSE(data->TakeUnsavedProgressNotice());
    EXPECT_TRUE(data->UnlockMap(MapId::TEST));
    EXPECT_FALSE(data->TakeUnsavedProgressNotice()) << "told once while saving keeps failing";

    // Only the obstacle goes; the folder is not created here, so the next save has to do that.
    std::filesystem::remove(folder);
    data->SetMusic(false);
    EXPECT_FALSE(data->ProgressUnsaved());
    EXPECT_FALSE(data->TakeUnsavedProgressNotice());
    // A second store on the same file sees what reached the disk: 10 coins less 5 for the map.
    engine::PreferencesStore reopened(file, "test-key");
    std::unique_ptr<UserData> restarted = UserData::Create(&reopened);
    EXPECT_EQ(restarted->coins, 5) << "the next save that gets through writes everything before it";
    EXPECT_TRUE(restarted->mapData.at(MapId::TEST).unlocked);
    EXPECT_FALSE(restarted->music);

    Block(folder);
    data->SetMusic(true);
    EXPECT_TRUE(data->TakeUnsavedProgressNotice()) << "a new spell of failures is told again";
}

} // namespace
} // namespace quorvale
