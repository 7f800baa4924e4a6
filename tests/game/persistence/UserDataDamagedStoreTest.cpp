#include "game/persistence/UserDataFixture.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quorvale::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A store cut short with no whole backup, as a disk or a copy may leave it: the player's progress
// that still reads is kept, and the damaged file survives the first save, the welcome dialog's.
class UserDataDamagedStore : public UserDataFixture {};

TEST_F(UserDataDamagedStore, ACutStoreWithoutABackupKeepsTheProgressThatReadsAndTheFile) {
    UserData& data = Start();
    data.SaveCoins(100000);
    ASSERT_TRUE(data.UnlockHero(HeroId::SKYE));
    data.SaveCoins(51772);
    data.SetMusic(false);
    const fs::path file = store().file();
    const std::string whole = ReadFile(file);
    fs::remove(engine::AtomicFile::BackupPath(file));
    // Entries are sorted by key and "music" comes last: a cut inside its line loses it alone.
    for (const size_t length : {whole.size() - 1, whole.find("\nEND") - 10}) {
        SCOPED_TRACE("cut after " + std::to_string(length) + " of " + std::to_string(whole.size()) +
                     " bytes");
        const std::string cut = whole.substr(0, length);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << cut;
        engine::LogCapture log;
        UserData& again = Restart();
        EXPECT_EQ(again.coins, 51772);
        EXPECT_TRUE(again.heroData.at(HeroId::SKYE).unlocked);
        EXPECT_EQ(again.music, length != whole.size() - 1);

        again.WasFirstStart();
        bool kept = false;
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("preferences.dat.damaged-")) {
                kept = ReadFile(entry.path()) == cut;
                fs::remove(entry.path());
            }
        }
        EXPECT_TRUE(kept) << "the damaged file was not kept beside the store";
        EXPECT_EQ(Restart().coins, 51772);
    }
}

} // namespace
} // namespace quorvale::testing
