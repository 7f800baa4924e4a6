/*
 * Gives a fuzz process its surroundings: silent logs, a data directory of its own and a way to
 * stop on a broken property. The first PrepareProcess call asks DataDirectory for the path, which
 * creates the directory. Both keep their result in function-local statics, so all inputs of a
 * process share that directory until a normal exit removes it.
 */
#include "FuzzSupport.h"

#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace quorvale::fuzz {
namespace {

class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvale-fuzz-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the path is stored only after the call.
        if (::mkdtemp(pattern.data()) == nullptr) {
            Fail("a scratch directory can be made");
        }
        path_ = pattern;
    }
    ~ScratchDirectory() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

void Fail(std::string_view property) {
    // A string_view need not end in a zero byte, so the length is passed along.
    std::fprintf(stderr, "fuzz: property broken: %.*s\n", static_cast<int>(property.size()), property.data());
    std::abort();
}

const std::filesystem::path& DataDirectory() {
    static const ScratchDirectory directory;
    return directory.path();
}

void PrepareProcess() {
    static const bool prepared = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine::LaunchOptions::Current().dataDirectory = DataDirectory().string();
        // As a replay: whatever an input presses, no level or asset is written.
        engine::LaunchOptions::Current().writesOnlyItsStore = true;
        return true;
    }();
    (void)prepared;
}

} // namespace quorvale::fuzz
