/*
 * Checks the shipped licence text against the list of libraries that the build writes out. Each
 * line of the list is mapped to a section heading, that section is cut out of the licences file,
 * and its text must name a licence and hold the permission wording. A library that is neither
 * mapped nor part of the system fails the test, so a new dependency forces an entry here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string ReadFile(const std::string& path) {
    // A file that cannot be opened gives an empty string and no error, hence the check for an
    // empty list in the test.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The section of the licences file that each library the game is linked with needs.
const std::map<std::string, std::string> kSectionOfLibrary = {
    {"SDL2::SDL2", "SDL2"},
    {"SDL2_image::SDL2_image", "SDL2_image"},
    {"SDL2_mixer::SDL2_mixer", "SDL2_mixer"},
    {"box2d::box2d", "Box2D"},
    {"nlohmann_json::nlohmann_json", "nlohmann-json"},
};
// Part of the system the game runs on, not shipped with it.
const std::set<std::string> kSystemLibraries = {"Threads::Threads"};

TEST(LicensesFile, HoldsTheLicenceOfEveryLibraryTheGameIsBuiltWith) {
    const std::string libraries = ReadFile(std::string(QUORVALE_BINARY_DIR) + "/third_party.txt");
    const std::string licenses = ReadFile(std::string(QUORVALE_SOURCE_DIR) + "/assets/licenses/licenses.txt");
    ASSERT_FALSE(libraries.empty()) << "the build lists the libraries it links";
    std::istringstream lines(libraries);
    std::string library;
    int checked = 0;
    while (std::getline(lines, library)) {
        if (kSystemLibraries.count(library) != 0) {
            continue;
        }
        const auto section = kSectionOfLibrary.find(library);
        ASSERT_NE(section, kSectionOfLibrary.end())
            << library
            << " is linked into the game: add its licence to assets/licenses/licenses.txt and here";
        const std::string heading = "==== " + section->second + " ====\n";
        const size_t at = licenses.find(heading);
        ASSERT_NE(at, std::string::npos) << "no licence section for " << library;
        // The last section has no follower: next is then npos, and the length computed from it
        // reaches at least to the end of the file, where substr stops.
        const size_t next = licenses.find("\n==== ", at + heading.size());
        const std::string text = licenses.substr(at + heading.size(), next - at - heading.size());
        EXPECT_NE(text.find("License:"), std::string::npos)
            << "the section of " << library << " names no licence";
        EXPECT_NE(text.find("Permission"), std::string::npos)
            << "the section of " << library << " lacks the licence text";
        ++checked;
    }
    // Catches the opposite case too: a library in the map that the build no longer lists.
    EXPECT_EQ(checked, static_cast<int>(kSectionOfLibrary.size()));
}

} // namespace
