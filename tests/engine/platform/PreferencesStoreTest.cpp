/*
 * Tests how a preferences store saves, loads and recovers its file. A store reads its file when it
 * is built and saves on each change, and the file it replaces becomes the backup, so the tests
 * reopen stores to see what reached the disk. On disk a store is a header line, one line per entry
 * and an END line with the entry count. When the file is damaged, a whole backup is read in its
 * place. Without one, the entries that are still whole are kept, and failing that the store starts
 * empty.
 */
#include "support/TemporaryDirectory.h"

#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferencesStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace engine {
namespace {

// Entries are checked against this key, so a store has to be reopened with the key it was written
// under to read them.
constexpr const char* kKey = "test-integrity-key";

// Binary mode keeps the bytes exact for the tests that cut or compare files. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the contents are in the
// file before the next line opens it.
void WriteFile(const std::filesystem::path& file, const std::string& contents) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

class PreferencesStoreTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return directory.path() / PreferencesStore::kFileName; }
    // Builds a new store from what is on the disk, which stands for a restart of the game.
    PreferencesStore Open() const { return PreferencesStore(file(), kKey); }

    // Two saved generations: the file holds the new values, the backup the old ones.
    void WriteOldThenNew() {
        // Every setter saves, so four files are written in turn and the backup is the third: coins
        // 250 with name "old". The file is the fourth: coins 250 with name "new".
        PreferencesStore store = Open();
        store.SetInt("coins", 100);
        store.SetString("name", "old");
        store.SetInt("coins", 250);
        store.SetString("name", "new");
    }
    // Only the name tells the two generations apart. Coins are already 250 in the backup, so a 100
    // here would mean that an even older state had come back.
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
        // Quotes, a line break and letters outside ASCII must all survive, although the file holds
        // one entry per line.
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

    // Setting a key with another type replaces the entry and its type, so the integer read now
    // gives its default of 7.
    store.SetBool("coins", true);
    EXPECT_EQ(store.GetInt("coins", 7), 7);
    store.DeleteAll();
    // A store opened afresh shows that the deletion reached the disk. Until then "music" was a
    // saved entry.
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
    // Length 0 is included: an empty file counts as damaged, not as a new store. The last length
    // lacks only the final line break and still counts as damaged. Opening a store writes nothing,
    // so the same backup serves every round.
    for (size_t length = 0; length < whole.size(); ++length) {
        WriteFile(file(), whole.substr(0, length));
        // The capture has to exist before the store is opened, because the warnings are logged
        // while the file is read.
        LogCapture log;
        PreferencesStore store = Open();
        ExpectOld(store);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged")) << "length " << length;
    }
}

TEST_F(PreferencesStoreTest, RandomBytesReadAsTheBackup) {
    WriteOldThenNew();
    // A fixed seed gives the same bytes on each run, so a failing round can be repeated.
    Random random(3);
    for (int round = 0; round < 50; ++round) {
        std::string bytes(static_cast<size_t>(random.Next(400)), '\0');
        for (char& c : bytes) {
            c = static_cast<char>(random.Next(256));
        }
        // Odd rounds: a whole file around one line of garbage, an entry that cannot be read.
        if (round % 2 == 1) {
            // Line breaks are taken out so that the garbage stays a single line and agrees with
            // END 1. Otherwise the wrong count could reject the file before the entry itself was
            // put to the test.
            std::erase(bytes, '\n');
            bytes = "QUORVALE-PREFERENCES 1\n" + bytes + "\nEND 1\n";
        }
        WriteFile(file(), bytes);
        LogCapture log;
        ExpectOld(Open());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged")) << "round " << round;
    }
    WriteFile(file(), "\x01\x02 not a store");
    // This backup promises three entries and holds none, so it is not whole either, and the store
    // has nothing left to read.
    WriteFile(AtomicFile::BackupPath(file()), "QUORVALE-PREFERENCES 1\nEND 3\n");
    LogCapture log;
    PreferencesStore store = Open();
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "starting empty"));

    store.SetInt("coins", 5);
    EXPECT_EQ(Open().GetInt("coins"), 5) << "a damaged store is replaced by the next write";
}

TEST_F(PreferencesStoreTest, AnyFlippedBitOfAnEntryFallsBackToTheWholeBackup) {
    WriteOldThenNew();
    // The flips cover the whole first entry line but not its line break, so the key, the value and
    // whatever else the line holds are each put to the test.
    const std::string whole = ReadFile(file());
    // The first entry line is "coins" (entries are sorted).
    const size_t begin = whole.find('\n') + 1;
    const size_t end = whole.find('\n', begin);
    for (size_t at = begin; at < end; ++at) {
        for (int bit : {0, 1}) {
            std::string rotten = whole;
            // Flips one bit of one byte, for example '0' (0x30) into '1' with bit 0 or into '2'
            // with bit 1.
            rotten[at] = static_cast<char>(rotten[at] ^ (1 << bit));
            WriteFile(file(), rotten);
            LogCapture log;
            // Both entries must come from the backup. The name on the undamaged second line would
            // still read as "new" if the two files were mixed.
            ExpectOld(Open());
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "is damaged")) << "byte " << at << " bit " << bit;
        }
    }
}

TEST_F(PreferencesStoreTest, WithoutAWholeBackupOnlyTheBadEntryReadsAsAbsent) {
    WriteOldThenNew();
    std::string text = ReadFile(file());
    const size_t line = text.find('\n') + 1;
    // Finds the third field of the entry line by skipping two spaces: in "a b c" it gives the
    // position of c.
    const size_t value = text.find(' ', text.find(' ', line) + 1) + 1;
    // Either branch writes a character that differs from the one there, so the entry is certain to
    // change while the line keeps its length.
    text[value] = text[value] == '0' ? '1' : '0';
    WriteFile(file(), text);
    // With the backup gone, the store has to judge the file entry by entry.
    std::filesystem::remove(AtomicFile::BackupPath(file()));

    LogCapture log;
    PreferencesStore store = Open();
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetString("name"), "new");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "`coins` was changed outside the game"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "there is no backup"));

    // A damaged file never becomes the backup.
    store.SetInt("coins", 7);
    // Had the damaged file been moved to the backup by this save, a later fallback would read
    // damaged data.
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::BackupPath(file())));
    EXPECT_EQ(Open().GetInt("coins"), 7);
}

// The files beside the store that hold a damaged one, by name.
std::vector<std::filesystem::path> KeptDamaged(const std::filesystem::path& directory) {
    // Returns them in the order the directory gives, which is unspecified, so callers should rely
    // on the order only when there is a single file.
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            kept.push_back(entry.path());
        }
    }
    return kept;
}

TEST_F(PreferencesStoreTest, ACutFileWithoutABackupKeepsEveryWholeEntryAndIsMovedAsideBeforeTheFirstSave) {
    constexpr int kEntries = 24;
    {
        PreferencesStore store = Open();
        PreferenceChanges changes;
        for (int i = 0; i < kEntries; ++i) {
            // Numbering from 10 gives key10 to key33, all with two digits, so the sorted order in
            // the file is also the order of i.
            changes.SetInt("key" + std::to_string(10 + i), 1000 + i);
        }
        // All entries go out in one save. Setting them one by one would save 24 times and leave a
        // backup, which this test must not have.
        store.Apply(changes);
    }
    const std::string whole = ReadFile(file());
    ASSERT_FALSE(std::filesystem::exists(AtomicFile::BackupPath(file())));
    for (size_t length = 1; length < whole.size(); ++length) {
        SCOPED_TRACE("cut after " + std::to_string(length) + " bytes");
        const std::string cut = whole.substr(0, length);
        WriteFile(file(), cut);
        LogCapture log;
        PreferencesStore store = Open();
        // Entry i is line i + 1; every line that ends before the cut is whole.
        size_t wholeLines = 0;
        for (size_t at = cut.find('\n'); at != std::string::npos; at = cut.find('\n', at + 1)) {
            ++wholeLines;
        }
        // One of the whole lines is the header: three line breaks before the cut mean two whole
        // entries. A cut inside the header gives 0 - 1, which is raised to 0.
        const int expected = std::min<int>(kEntries, std::max<int>(0, static_cast<int>(wholeLines) - 1));
        int kept = 0;
        for (int i = 0; i < kEntries; ++i) {
            const std::string key = "key" + std::to_string(10 + i);
            if (store.HasKey(key)) {
                EXPECT_EQ(store.GetInt(key), 1000 + i) << key;
                ++kept;
            }
        }
        // A cut just before a line break leaves that line's entry whole.
        EXPECT_TRUE(kept == expected || kept == expected + 1) << kept << " kept, " << expected << " whole";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged"));

        // Only a few cut points are saved over, each time with the cut file kept byte for byte.
        if (length % 97 != 0 && length != whole.size() - 1) {
            continue;
        }
        EXPECT_TRUE(store.SetBool("sounds", true));
        const std::vector<std::filesystem::path> aside = KeptDamaged(directory.path());
        ASSERT_EQ(aside.size(), 1u);
        // The first save must move the damaged file aside unchanged, so that what could not be
        // read is not lost.
        EXPECT_EQ(ReadFile(aside.front()), cut);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "is kept as " + aside.front().string()));
        const PreferencesStore reopened = Open();
        // The new file holds the entries that were kept plus "sounds".
        EXPECT_EQ(reopened.entries().size(), static_cast<size_t>(kept) + 1);
        // Removed so that the next save again finds exactly one file set aside.
        std::filesystem::remove(aside.front());
    }
    // Only the final line break missing: everything reads.
    WriteFile(file(), whole.substr(0, whole.size() - 1));
    LogCapture log;
    EXPECT_EQ(Open().entries().size(), static_cast<size_t>(kEntries));
}

TEST_F(PreferencesStoreTest, AFileThatCannotBeReadFallsBackWithAWarning) {
    struct Case {
        const char* name;
        // Puts something unreadable at the store's path, after a good file and backup have been
        // written there.
        std::function<void(const std::filesystem::path&)> spoil;
        const char* warning;
        bool saveWorks;
    };
    const Case cases[] = {
        {"over the size limit",
         [](const std::filesystem::path& f) {
             // The header alone takes the file past the limit, as the filler is already as long as
             // the limit allows.
             WriteFile(f, "QUORVALE-PREFERENCES 1\n" + std::string(PreferencesStore::kMaximumFileBytes, 'x'));
         },
         "is larger than 4194304 bytes; reading the backup", true},
        {"a directory in its place",
         [](const std::filesystem::path& f) {
             std::filesystem::remove(f);
             // The directory is given contents so that it can be neither replaced by a rename nor
             // removed as an empty one, which makes the save fail.
             std::filesystem::create_directories(f / "inside");
         },
         "is not a file; reading the backup", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all also clears a directory with contents, where a plain remove would fail.
        std::filesystem::remove_all(file());
        std::filesystem::remove(AtomicFile::BackupPath(file()));
        WriteOldThenNew();
        c.spoil(file());
        LogCapture log;
        PreferencesStore store = Open();
        ExpectOld(store);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));

        EXPECT_EQ(store.SetInt("coins", 9), c.saveWorks);
        EXPECT_EQ(store.unsaved(), !c.saveWorks);
        EXPECT_EQ(store.GetInt("coins"), 9) << "kept in memory either way";
        // Neither a save that worked nor one that failed may leave its temporary file behind.
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(file())));
        // Opens the backup as a store of its own. The unreadable file must not have taken its
        // place, so coins are still 250.
        EXPECT_EQ(PreferencesStore(AtomicFile::BackupPath(file()), kKey).GetInt("coins"), 250);
        if (!c.saveWorks) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept for this run only"));
            EXPECT_NE(store.saveError().find(file().string()), std::string::npos) << store.saveError();
        }
    }
}

TEST_F(PreferencesStoreTest, AnotherIntegrityKeyReadsEveryEntryAsChanged) {
    WriteOldThenNew();
    LogCapture log;
    // File and backup were both written under kKey, so neither is whole under this key and no
    // entry of either is accepted.
    PreferencesStore store(file(), "another key");
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "changed outside the game"));
}

TEST_F(PreferencesStoreTest, AWriteInterruptedBeforeItsRenameLeavesTheOldValues) {
    WriteOldThenNew();
    // A complete store under the same key, made elsewhere. If a leftover temporary file were ever
    // read, coins would be 999 instead of 250.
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
        // A missing file with a whole backup is an expected state after an interrupted save, so it
        // is read without a warning.
        EXPECT_TRUE(log.entries().empty());
        // There is no file to move to the backup at this save, so the backup has to stay as it is.
        store.SetInt("coins", 1);
    }
    PreferencesStore store = Open();
    EXPECT_EQ(store.GetInt("coins"), 1);
    EXPECT_EQ(store.GetString("name"), "new");
    EXPECT_EQ(PreferencesStore(AtomicFile::BackupPath(file()), kKey).GetInt("coins"), 250)
        << "the last good file stays the backup";
}

TEST_F(PreferencesStoreTest, TheAppStoreLivesInThePersistentDirectory) {
    // The "data" directory does not exist yet; the first save has to create it.
    LaunchOptions::Current().dataDirectory = (directory.path() / "data").string();
    PreferencesStore::Default().SetInt("coins", 12);
    EXPECT_EQ(PreferencesStore::Default().file(), directory.path() / "data" / PreferencesStore::kFileName);
    EXPECT_TRUE(std::filesystem::exists(PreferencesStore::Default().file()));

    LaunchOptions::Current().dataDirectory = (directory.path() / "other").string();
    // The default store follows the launch options even after it has been used: a new directory
    // means a new store without the earlier coins.
    EXPECT_FALSE(PreferencesStore::Default().HasKey("coins"));
    // The launch options are shared by the whole process, so a directory left here would carry
    // over into later tests.
    LaunchOptions::Current().dataDirectory.reset();
}

} // namespace
} // namespace engine
