#include "support/TemporaryDirectory.h"

#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferencesStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr const char* kKey = "test-integrity-key";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& contents) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

class PreferencesStoreTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return directory.path() / PreferencesStore::kFileName; }
    PreferencesStore Open() const { return PreferencesStore(file(), kKey); }

    // Two saved generations: the file holds the new values, the backup the old ones.
    void WriteOldThenNew() {
        PreferencesStore store = Open();
        store.SetInt("coins", 100);
        store.SetString("name", "old");
        store.SetInt("coins", 250);
        store.SetString("name", "new");
    }
    static void ExpectOld(const PreferencesStore& store) {
        EXPECT_EQ(store.GetInt("coins"), 250);
        EXPECT_EQ(store.GetString("name"), "old");
    }
    static void ExpectNew(const PreferencesStore& store) {
        EXPECT_EQ(store.GetInt("coins"), 250);
        EXPECT_EQ(store.GetString("name"), "new");
    }

    quorvale::testing::TemporaryDirectory directory;
};

TEST_F(PreferencesStoreTest, ValuesSurviveARestart) {
    {
        PreferencesStore store = Open();
        EXPECT_EQ(store.GetInt("coins", 3000), 3000);
        EXPECT_FALSE(store.HasKey("coins"));
        store.SetInt("coins", -50);
        store.SetBool("music", false);
        store.SetString("name", "Ørmund \"the\" bold\nline two");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    PreferencesStore store = Open();
    EXPECT_EQ(store.GetInt("coins", 3000), -50);
    EXPECT_FALSE(store.GetBool("music", true));
    EXPECT_EQ(store.GetString("name"), "Ørmund \"the\" bold\nline two");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetBool("coins", true), true) << "a value of another type reads as the default";

    store.SetBool("coins", true);
    EXPECT_EQ(store.GetInt("coins", 7), 7);
    store.DeleteAll();
    EXPECT_FALSE(Open().HasKey("music"));
}

TEST_F(PreferencesStoreTest, TheFileShowsNeitherKeysNorValues) {
    Open().SetString("favourite_hero", "LEONARDO");
    const std::string text = ReadFile(file());
    EXPECT_EQ(text.find("favourite_hero"), std::string::npos);
    EXPECT_EQ(text.find("LEONARDO"), std::string::npos);
}

TEST_F(PreferencesStoreTest, ATruncatedFileFallsBackToTheBackupAtEveryLength) {
    WriteOldThenNew();
    const std::string whole = ReadFile(file());
    for (size_t length = 0; length < whole.size(); ++length) {
        WriteFile(file(), whole.substr(0, length));
        LogCapture log;
        PreferencesStore store = Open();
        ExpectOld(store);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged")) << "length " << length;
    }
}

TEST_F(PreferencesStoreTest, RandomBytesReadAsTheBackupOrAsAnEmptyStore) {
    WriteOldThenNew();
    Random random(3);
    for (int round = 0; round < 50; ++round) {
        std::string bytes(static_cast<size_t>(random.Next(400)), '\0');
        for (char& c : bytes) {
            c = static_cast<char>(random.Next(256));
        }
        LogCapture log;
        if (round % 2 == 0) {
            WriteFile(file(), bytes);
            ExpectOld(Open());
            continue;
        }
        // A whole file around one line of garbage: the line is an unreadable entry.
        std::erase(bytes, '\n');
        WriteFile(file(), "QUORVALE-PREFERENCES 1\n" + bytes + "\nEND 1\n");
        PreferencesStore store = Open();
        EXPECT_FALSE(store.HasKey("coins"));
        EXPECT_FALSE(store.HasKey("name"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "reads as absent"));
    }
    WriteFile(file(), "\x01\x02 not a store");
    WriteFile(AtomicFile::BackupPath(file()), "QUORVALE-PREFERENCES 1\nEND 3\n");
    LogCapture log;
    PreferencesStore store = Open();
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "starting empty"));

    store.SetInt("coins", 5);
    EXPECT_EQ(Open().GetInt("coins"), 5) << "a damaged store is replaced by the next write";
}

TEST_F(PreferencesStoreTest, AHandEditedValueReadsAsAbsentAndTheRestStays) {
    WriteOldThenNew();
    std::string text = ReadFile(file());
    // The first entry line is "coins" (entries are sorted); change one digit of its value.
    const size_t line = text.find('\n') + 1;
    const size_t value = text.find(' ', text.find(' ', line) + 1) + 1;
    text[value] = text[value] == '0' ? '1' : '0';
    WriteFile(file(), text);

    LogCapture log;
    PreferencesStore store = Open();
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins", -1), -1);
    EXPECT_EQ(store.GetString("name"), "new") << "the file itself is whole, so the backup is not used";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "`coins` was changed outside the game"));
}

TEST_F(PreferencesStoreTest, AnotherIntegrityKeyReadsEveryEntryAsChanged) {
    WriteOldThenNew();
    LogCapture log;
    PreferencesStore store(file(), "another key");
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "changed outside the game"));
}

TEST_F(PreferencesStoreTest, AWriteInterruptedBeforeItsRenameLeavesTheOldValues) {
    WriteOldThenNew();
    const std::string newer = [&] {
        quorvale::testing::TemporaryDirectory elsewhere;
        PreferencesStore other(elsewhere.path() / "p.dat", kKey);
        other.SetInt("coins", 999);
        return ReadFile(elsewhere.path() / "p.dat");
    }();

    // Stopped after the temporary file was flushed, before any rename.
    WriteFile(AtomicFile::TemporaryPath(file()), newer);
    ExpectNew(Open());

    // Stopped between moving the file to the backup and moving the temporary file in.
    std::filesystem::rename(file(), AtomicFile::BackupPath(file()));
    {
        LogCapture log;
        PreferencesStore store = Open();
        ExpectNew(store);
        EXPECT_TRUE(log.entries().empty());
        store.SetInt("coins", 1);
    }
    PreferencesStore store = Open();
    EXPECT_EQ(store.GetInt("coins"), 1);
    EXPECT_EQ(store.GetString("name"), "new");
    EXPECT_EQ(PreferencesStore(AtomicFile::BackupPath(file()), kKey).GetInt("coins"), 250)
        << "the last good file stays the backup";
}

TEST_F(PreferencesStoreTest, TheAppStoreLivesInThePersistentDirectory) {
    LaunchOptions::Current().dataDirectory = (directory.path() / "data").string();
    PreferencesStore::Default().SetInt("coins", 12);
    EXPECT_EQ(PreferencesStore::Default().file(), directory.path() / "data" / PreferencesStore::kFileName);
    EXPECT_TRUE(std::filesystem::exists(PreferencesStore::Default().file()));

    LaunchOptions::Current().dataDirectory = (directory.path() / "other").string();
    EXPECT_FALSE(PreferencesStore::Default().HasKey("coins"));
    LaunchOptions::Current().dataDirectory.reset();
}

} // namespace
} // namespace engine
