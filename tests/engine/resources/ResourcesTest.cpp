/*
 * Checks how asset paths are resolved to files, how typed assets are cached and what a missing
 * asset gives back. The fixture writes a small tree into a temporary folder and makes it the root;
 * the ResourcesRoot tests use the default roots instead and need the baked assets to be there.
 * Root, cache and launch options are process-wide, so what a test changes there must be undone for
 * the next one.
 */
#include "engine/resources/Resources.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A made-up asset type: the file's text, loaded through the typed path.
struct Note {
    // Load<Note> looks for this extension, which lets hello.note win over hello.txt when the path
    // names neither.
    static constexpr const char* kAssetExtension = ".note";
    // Counts real loads, to tell a cached result from a fresh one. It outlives a single test, so a
    // test that counts sets it to 0 first.
    static inline int loads = 0;
    std::string text;
    static std::shared_ptr<Note> LoadAsset(const fs::path& file) {
        ++loads;
        std::ifstream in(file);
        return std::make_shared<Note>(Note{std::string(std::istreambuf_iterator<char>(in), {})});
    }
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root_ = fs::path(::testing::TempDir()) / ("quorvale_resources_test_" + std::to_string(getpid()));
        // TearDown leaves the files in place, so a folder from an earlier run with the same id is
        // cleared here.
        fs::remove_all(root_);
        Write("Levels/GRASSLAND.json", R"({"width": 3})");
        Write("sounds/sword.sfx", "wave=square");
        Write("Notes/hello.note", "hi");
        Write("Notes/hello.txt", "plain");
        Resources::SetRoot(root_);
    }
    // An empty path brings back the default roots.
    void TearDown() override { Resources::SetRoot({}); }
    // A stream does not create folders, so they come first. The temporary stream closes at the end
    // of its statement, so the text is on disk when Write returns.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << text;
    }
    fs::path root_;
};

TEST_F(ResourcesTest, ReadsTextByPathWithoutExtensionAndIgnoringCase) {
    EXPECT_EQ(Resources::LoadText("Levels/GRASSLAND"), R"({"width": 3})");
    EXPECT_EQ(Resources::LoadText("Sounds/sword"), "wave=square") << "folder names match without case";
    EXPECT_EQ(Resources::LoadText("Levels/GRASSLAND.json"), R"({"width": 3})");
    std::vector<uint8_t> bytes = Resources::LoadBytes("sounds/SWORD");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "wave=square");
}

TEST_F(ResourcesTest, MissingAssetsWarnAndComeBackEmpty) {
    // Besides a missing file and a missing folder, the list holds the empty path and "Levels",
    // which exists but is a folder.
    const char* missing[] = {"Levels/FOREST", "Nowhere/at/all", "", "Levels",
                             "../quorvale_resources_test/Levels/GRASSLAND"};
    for (const char* path : missing) {
        // A new capture for each path, so that the warning of an earlier path cannot satisfy this
        // check.
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), "") << path;
        EXPECT_EQ(Resources::Load<Note>(path), nullptr) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing asset")) << path;
    }
}

TEST_F(ResourcesTest, TypedAssetsUseTheirExtensionAndAreLoadedOnce) {
    Note::loads = 0;
    auto first = Resources::Load<Note>("notes/hello");
    auto second = Resources::Load<Note>("notes/hello");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "hi") << "the .note file, not the .txt of the same stem";
    EXPECT_EQ(first, second);
    EXPECT_EQ(Note::loads, 1);
    Resources::ClearCache();
    // first still holds the old note, so its address cannot be reused and a different pointer
    // proves a second load.
    EXPECT_NE(Resources::Load<Note>("notes/hello"), first);
}

TEST(ResourcesRoot, FindsTheBakedAssetsOfTheBuildTree) {
    Resources::SetRoot({});
    // Must stop the test on failure: the message below calls back(), which needs at least one
    // root.
    ASSERT_FALSE(Resources::roots().empty());
    EXPECT_TRUE(Resources::Exists("Textures/knight")) << Resources::roots().back();
    EXPECT_TRUE(Resources::Exists("Animators/knight"));
}

TEST(ResourcesRoot, DataDirectoryComesFirstAndThePackagedAssetsStillServe) {
    fs::path dataDir =
        fs::path(::testing::TempDir()) / ("quorvale_data_dir_test_" + std::to_string(getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir / "Levels");
    std::ofstream(dataDir / "Levels" / "EDITED.json") << "{}";
    // Set before SetRoot, which takes the data directory up when it builds the default roots.
    LaunchOptions::Current().dataDirectory = dataDir.string();
    Resources::SetRoot({});
    EXPECT_EQ(Resources::LoadText("Levels/EDITED"), "{}");
    EXPECT_TRUE(Resources::Exists("Textures/knight"));
    // Both steps are needed: the option alone would leave the roots as they are. That EDITED is
    // gone afterwards shows that it came from the data directory.
    LaunchOptions::Current().dataDirectory.reset();
    Resources::SetRoot({});
    EXPECT_FALSE(Resources::Exists("Levels/EDITED"));
}

} // namespace
} // namespace engine
