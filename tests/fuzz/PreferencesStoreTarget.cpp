// The preferences store's files as a damaged disk might leave them. The input is the main file,
// optionally followed by the separator line and the backup file. Whatever the store reads, the
// game's data loads from it, a save writes a whole file and keeps a damaged one beside it, and a
// fresh store reads that save back.
#include "FuzzSupport.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/KeyedHash.h"
#include "engine/platform/PreferencesFile.h"
#include "engine/platform/PreferencesStore.h"
#include "game/core/Features.h"
#include "game/persistence/UserData.h"
#include "game/scenes/AppSettings.h"

#include <fstream>

namespace {

using quorvale::fuzz::Require;
namespace fs = std::filesystem;

constexpr std::string_view kBackupSeparator = "\n--- backup ---\n";

void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A file the store accepts writes back to one that reads the same.
void CheckFileRoundTrip(std::string_view text, const engine::KeyedHash& hash) {
    const engine::PreferencesFile::Contents contents = engine::PreferencesFile::Read(text, hash);
    if (!contents.intact) {
        return;
    }
    const engine::PreferencesFile::Contents again =
        engine::PreferencesFile::Read(engine::PreferencesFile::Write(contents.entries, hash), hash);
    Require(again.intact && again.problems.empty(), "a written file reads whole");
    Require(again.entries == contents.entries, "a written file reads as what was written");
}

// Some file beside the store holds exactly these bytes under a name of its own.
bool KeptBeside(const fs::path& file, std::string_view bytes) {
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path() != file && engine::AtomicFile::Read(entry.path(), bytes.size()) == bytes) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quorvale::fuzz::PrepareProcess();
    quorvale::Features::SetActive(quorvale::Features::RELEASE);
    const std::string_view input = quorvale::fuzz::AsText(data, size);
    const size_t separator = input.find(kBackupSeparator);
    const std::string_view main = input.substr(0, separator);
    const engine::KeyedHash hash(quorvale::AppSettings::kPreferencesIntegrityKey);
    CheckFileRoundTrip(main, hash);

    const fs::path file = quorvale::fuzz::DataDirectory() / "store" / engine::PreferencesStore::kFileName;
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    WriteFile(file, main);
    if (separator != std::string_view::npos) {
        const std::string_view backup = input.substr(separator + kBackupSeparator.size());
        CheckFileRoundTrip(backup, hash);
        WriteFile(engine::AtomicFile::BackupPath(file), backup);
    }

    int coins = 0;
    bool sounds = false;
    {
        engine::PreferencesStore store(file, quorvale::AppSettings::kPreferencesIntegrityKey);
        auto user = quorvale::UserData::Create(&store);
        coins = user->coins;
        sounds = !user->sounds;
        user->SaveSounds(sounds);
        Require(user->sounds == sounds, "a save is read back at once");
    }
    if (!engine::PreferencesFile::Read(main, hash).Undamaged()) {
        Require(KeptBeside(file, main), "a damaged main file is kept beside the store");
    }
    const std::optional<std::string> saved =
        engine::AtomicFile::Read(file, engine::PreferencesStore::kMaximumFileBytes);
    Require(saved.has_value(), "a save leaves a main file");
    Require(engine::PreferencesFile::Read(*saved, hash).intact, "a save leaves a whole main file");
    engine::PreferencesStore reopened(file, quorvale::AppSettings::kPreferencesIntegrityKey);
    auto user = quorvale::UserData::Create(&reopened);
    Require(user->sounds == sounds && user->coins == coins, "a reopened store reads the last save");
    return 0;
}
