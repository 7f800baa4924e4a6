/*
 * Checks where a level's text is looked for, how much of it is read and how it is written back,
 * for different pairs of managing method and file source. Each test builds its pairs with Preset
 * and passes them to LevelFiles as arguments. The fixture points the packaged resources and the
 * persistent data at two separate temporary directories, so one level name can hold a different
 * text in each. Tests that wait for a warning also make a preset with logging active, and set
 * RELEASE again at their end.
 */
#include "game/level/LevelFiles.h"
#include "game/level/LevelDocument.h"

#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/resources/Resources.h"
#include "game/core/ImpossibleException.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvale {
namespace {

namespace fs = std::filesystem;

class LevelFilesTest : public ::testing::Test {
protected:
    // The directories are members, so they already exist when this body hands their paths to the
    // engine's global settings.
    LevelFilesTest() {
        preset.logging = true;
        engine::LaunchOptions::Current().dataDirectory = persistent.path().string();
        engine::Resources::SetRoot(resources.path());
    }
    // This body runs before the members are destroyed, so the engine lets go of both paths while
    // the directories still exist.
    ~LevelFilesTest() override {
        engine::Resources::SetRoot({});
        engine::LaunchOptions::Current().dataDirectory.reset();
    }

    // Returns a changed copy and leaves the shared preset alone, so a test can hold several
    // settings side by side.
    Features Preset(LevelManagingMethod method, LevelFileSource source) const {
        Features features = preset;
        features.levelManagingMethod = method;
        features.levelFileSource = source;
        return features;
    }

    // Reads without LevelFiles, so that a save is checked against the disk itself. A file that
    // cannot be opened gives an empty string.
    static std::string ReadFile(const fs::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    Features preset = Features::RELEASE;
    testing::TemporaryDirectory persistent;
    testing::TemporaryDirectory resources;
    engine::LogCapture capture;
};

TEST_F(LevelFilesTest, NamesAndPathsFollowTheMethodAndTheSource) {
    EXPECT_EQ(LevelFiles::GetLevelName(MapId::GRASSLAND), "GRASSLAND");
    EXPECT_EQ(LevelFiles::GetLevelName(MapId::TEST), "TEST");
    // The resource path carries no extension, although the file behind it is TEST.json under the
    // resource root.
    EXPECT_EQ(LevelFiles::GetResourcePath("TEST"), "Levels/TEST");

    const fs::path applicationData = engine::Device::dataDirectory() / "Resources/Levels/TEST.json";
    const fs::path persistentData = persistent.path() / "Levels/TEST.json";
    const auto appByFile = Preset(LevelManagingMethod::BY_FILE, LevelFileSource::APPLICATION_DATA);
    const auto persistentByFile = Preset(LevelManagingMethod::BY_FILE, LevelFileSource::PERSISTENT_DATA);
    const auto persistentByResource =
        Preset(LevelManagingMethod::BY_RESOURCE, LevelFileSource::PERSISTENT_DATA);
    // Compared as paths, so that the elements count and not the way the separators are written.
    EXPECT_EQ(fs::path(LevelFiles::GetLevelPath("TEST", appByFile)), applicationData);
    EXPECT_EQ(fs::path(LevelFiles::GetLevelPath("TEST", persistentByFile)), persistentData);
    EXPECT_EQ(fs::path(LevelFiles::GetSavePath("TEST", persistentByFile)), persistentData);
    // The source matters only to the file method here: a level managed as a resource is saved
    // under the application's Resources even when the source says persistent data.
    EXPECT_EQ(fs::path(LevelFiles::GetSavePath("TEST", persistentByResource)), applicationData);

    // The cast gives a source that matches neither directory. The lookup throws instead of falling
    // back to one of them.
    const auto outside = Preset(LevelManagingMethod::BY_FILE, static_cast<LevelFileSource>(2));
    EXPECT_THROW(LevelFiles::GetLevelPath("TEST", outside), ImpossibleException);
}

TEST_F(LevelFilesTest, MissingLevelsWarnWithTheNameOrThePath) {
    const auto byResource = Preset(LevelManagingMethod::BY_RESOURCE, LevelFileSource::APPLICATION_DATA);
    const auto byFile = Preset(LevelManagingMethod::BY_FILE, LevelFileSource::PERSISTENT_DATA);
    Features::SetActive(byResource);
    EXPECT_FALSE(LevelFiles::GetLevelData("TEST", byResource));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Level file does not exist: TEST"));
    EXPECT_FALSE(LevelFiles::GetLevelData("TEST", byFile));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning,
                                 "Level file does not exist: " + LevelFiles::GetLevelPath("TEST", byFile)));
    // An unknown method is treated more mildly than an unknown source: no text, no exception and
    // no message. The log is cleared first because the two warnings above would still be in it.
    const auto otherMethod = Preset(static_cast<LevelManagingMethod>(2), LevelFileSource::APPLICATION_DATA);
    capture.Clear();
    EXPECT_FALSE(LevelFiles::GetLevelData("TEST", otherMethod));
    EXPECT_TRUE(capture.entries().empty());
    // The fixture's destructor does not reset the active features, so the test does it.
    Features::SetActive(Features::RELEASE);
}

// Both files have the same name but different texts, so the returned text tells which one was
// read.
TEST_F(LevelFilesTest, ResourcesAndFilesAreReadWhole) {
    fs::create_directories(resources.path() / "Levels");
    std::ofstream(resources.path() / "Levels/TEST.json") << "{\"packaged\":1}";
    fs::create_directories(persistent.path() / "Levels");
    std::ofstream(persistent.path() / "Levels/TEST.json") << "{\"saved\":2}";
    EXPECT_EQ(LevelFiles::GetLevelData(
                  "TEST", Preset(LevelManagingMethod::BY_RESOURCE, LevelFileSource::PERSISTENT_DATA)),
              "{\"packaged\":1}");
    EXPECT_EQ(LevelFiles::GetLevelData(
                  "TEST", Preset(LevelManagingMethod::BY_FILE, LevelFileSource::PERSISTENT_DATA)),
              "{\"saved\":2}");
}

// One byte over the limit is enough for a size check to refuse the text. The file is 1000 bytes
// too long, and the last 999 of them never reach the caller.
TEST_F(LevelFilesTest, AFileTooLargeForALevelIsReadOnlyFarEnoughToTellSo) {
    const std::string huge(LevelDocument::MAX_TEXT_BYTES + 1000, ' ');
    fs::create_directories(resources.path() / "Levels");
    std::ofstream(resources.path() / "Levels/TEST.json") << huge;
    fs::create_directories(persistent.path() / "Levels");
    std::ofstream(persistent.path() / "Levels/TEST.json") << huge;
    for (const LevelManagingMethod method :
         {LevelManagingMethod::BY_RESOURCE, LevelManagingMethod::BY_FILE}) {
        const auto text = LevelFiles::GetLevelData("TEST", Preset(method, LevelFileSource::PERSISTENT_DATA));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->size(), LevelDocument::MAX_TEXT_BYTES + 1);
    }
}

TEST_F(LevelFilesTest, SavingCreatesMissingDirectoriesAndReplacesTheFile) {
    const auto byFile = Preset(LevelManagingMethod::BY_FILE, LevelFileSource::PERSISTENT_DATA);
    ASSERT_FALSE(fs::exists(persistent.path() / "Levels"));
    // The first text has 18 characters and the second 6. A save that wrote over the old file
    // without emptying it would leave 12 old characters at the end.
    EXPECT_TRUE(LevelFiles::Save("TEST", "first, longer text", byFile));
    EXPECT_TRUE(LevelFiles::Save("TEST", "second", byFile));
    EXPECT_EQ(ReadFile(persistent.path() / "Levels/TEST.json"), "second");
    EXPECT_EQ(LevelFiles::GetLevelData("TEST", byFile), "second");
}

TEST_F(LevelFilesTest, AFileThatCannotBeWrittenIsReportedNotSaved) {
    Features::SetActive(preset);
    const auto byFile = Preset(LevelManagingMethod::BY_FILE, LevelFileSource::PERSISTENT_DATA);
    // A plain file named Levels blocks the creation of the folder whatever rights the test runs
    // with, and Save must answer with false rather than an exception.
    std::ofstream(persistent.path() / "Levels") << "a file where the folder should be";
    EXPECT_FALSE(LevelFiles::Save("TEST", "text", byFile));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Level file cannot be written"));
    Features::SetActive(Features::RELEASE);
}

} // namespace
} // namespace quorvale
