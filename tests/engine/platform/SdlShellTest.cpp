#include "engine/platform/backend_sdl_shell.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The links of a desktop go to the system's opener program, looked for where the shell would.
class SdlShellLinks : public ::testing::Test {
protected:
    SdlShellLinks() {
        const char* path = std::getenv("PATH");
        savedPath_ = path != nullptr ? path : "";
        setenv("PATH", programs_.path().c_str(), 1);
    }
    ~SdlShellLinks() override { setenv("PATH", savedPath_.c_str(), 1); }

    quorvale::testing::TemporaryDirectory programs_;
    std::string savedPath_;
};

TEST_F(SdlShellLinks, WithoutAnOpenerProgramNoLinkCountsAsOpened) {
    EXPECT_FALSE(SdlShell().OpenUrl("https://quorvale.example.org/imprint"));
}

TEST_F(SdlShellLinks, TheOpenerProgramGetsTheLink) {
    const fs::path opened = programs_.path() / "opened.txt";
    const fs::path opener = programs_.path() / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\necho \"$1\" > '" << opened.string() << ".part'\n/bin/mv '"
                          << opened.string() << ".part' '" << opened.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    ASSERT_TRUE(SdlShell().OpenUrl("https://quorvale.example.org/imprint"));
    // The program runs in a process of its own, so its answer comes a little later.
    for (int i = 0; i < 500 && !fs::exists(opened); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(opened);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "https://quorvale.example.org/imprint\n");
}

} // namespace
} // namespace engine
