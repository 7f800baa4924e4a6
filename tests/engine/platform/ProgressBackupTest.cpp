/*
 * Tests moving a player's progress out of a store and back in. A backup is written as text from a
 * store, and restoring it replaces the store's entries as a whole or, when the text is refused,
 * leaves memory and disk as they were. The last test covers the file exchange that hands such a
 * text out to a folder and takes it back through callbacks.
 */
#include "support/TemporaryDirectory.h"

#include "engine/platform/FileExchange.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/platform/ProgressBackup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr const char* kKey = "test-integrity-key";

class ProgressBackupTest : public ::testing::Test {
protected:
    // The name lets one test keep several stores in the same directory, and the key lets it write
    // one that the others will not accept.
    PreferencesStore Open(const char* name = "preferences.dat", const char* key = kKey) const {
        return PreferencesStore(directory.path() / name, key);
    }

    quorvale::testing::TemporaryDirectory directory;
};

TEST_F(ProgressBackupTest, ARestoredBackupGivesBackEveryEntryAndDropsLaterOnes) {
    PreferencesStore store = Open();
    store.SetInt("coins", 1234);
    store.SetBool("hero_unlocked_2", true);
    store.SetString("name", "Ä ö");
    // The backup is a snapshot: the changes below do not reach it.
    const std::string backup = ProgressBackup::Write(store);

    store.SetInt("coins", 5);
    store.SetInt("later", 1);
    const ProgressBackup::Outcome outcome = ProgressBackup::Restore(store, backup);
    EXPECT_TRUE(outcome.restored) << outcome.problem;
    EXPECT_EQ(store.GetInt("coins"), 1234);
    EXPECT_TRUE(store.GetBool("hero_unlocked_2"));
    EXPECT_EQ(store.GetString("name"), "Ä ö");
    // A restore replaces and does not merge, so an entry made after the backup is gone.
    EXPECT_FALSE(store.HasKey("later"));
    // The restore is on the disk, not only in memory.
    EXPECT_EQ(Open().GetInt("coins"), 1234);
}

TEST_F(ProgressBackupTest, ADamagedOrForeignBackupIsRefusedAndChangesNothing) {
    PreferencesStore source = Open("source.dat");
    source.SetInt("coins", 99999);
    source.SetBool("hero_unlocked_4", true);
    const std::string backup = ProgressBackup::Write(source);
    std::string edited = backup;
    // One character of an entry's obscured value, in the middle of the file.
    const size_t middle = edited.find('\n', edited.size() / 2) - 2;
    // Swaps in a different letter whatever stood there, so the text keeps its length and form and
    // only its content is wrong.
    edited[middle] = edited[middle] == 'A' ? 'B' : 'A';
    // A well-formed backup whose only fault is the key it was written under.
    PreferencesStore foreign = Open("foreign.dat", "another-key");
    foreign.SetInt("coins", 99999);

    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"cut off", backup.substr(0, backup.size() / 2)},
        {"one character edited", edited},
        {"written under another key", ProgressBackup::Write(foreign)},
        {"not a backup at all", "coins=99999\n"},
        {"too large", std::string(PreferencesStore::kMaximumFileBytes + 1, 'x')},
    };
    for (const auto& c : cases) {
        PreferencesStore store = Open();
        // Saved before the restore, so that both the open store and the file have a value that a
        // refused restore could spoil.
        store.SetInt("coins", 10);
        const ProgressBackup::Outcome outcome = ProgressBackup::Restore(store, c.text);
        EXPECT_FALSE(outcome.restored) << c.what;
        EXPECT_FALSE(outcome.problem.empty()) << c.what;
        EXPECT_EQ(store.GetInt("coins"), 10) << c.what;
        // The source has this entry and the target does not, so it would show a backup that was
        // taken over in part.
        EXPECT_FALSE(store.HasKey("hero_unlocked_4")) << c.what;
        // Reopened from the disk, to show that the refusal did not write anything either.
        EXPECT_EQ(Open().GetInt("coins"), 10) << c.what;
    }
}

TEST_F(ProgressBackupTest, TheDesktopHandsTheFileOutIntoItsFolderAndTakesItBack) {
    FolderFileExchange exchange(directory.path());
    std::string where;
    // The folder exchange calls back before HandOut returns, which is why the result can be
    // checked on the next line and captured by reference.
    exchange.HandOut("backup.dat", "contents", [&where](bool written, const std::string& at) {
        EXPECT_TRUE(written);
        where = at;
    });
    EXPECT_EQ(where, (directory.path() / "backup.dat").string());
    std::optional<std::string> taken;
    exchange.TakeIn("backup.dat", 100,
                    [&taken](std::optional<std::string> contents, const std::string&) { taken = contents; });
    EXPECT_EQ(taken, "contents");

    std::string problem;
    // A failure arrives as an empty optional with the reason in the second argument, here naming
    // the file that was not found.
    exchange.TakeIn("missing.dat", 100, [&](std::optional<std::string> contents, const std::string& why) {
        taken = contents;
        problem = why;
    });
    EXPECT_FALSE(taken.has_value());
    EXPECT_NE(problem.find("missing.dat"), std::string::npos);
    // The file holds 8 bytes and the limit is 3. It is refused as a whole, not cut to the limit.
    exchange.TakeIn("backup.dat", 3, [&](std::optional<std::string> contents, const std::string& why) {
        taken = contents;
        problem = why;
    });
    EXPECT_FALSE(taken.has_value());
    EXPECT_FALSE(problem.empty());
}

} // namespace
} // namespace engine
