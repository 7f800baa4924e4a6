// The level reader on any text: a document it accepts writes back to one that reads the same.
#include "FuzzSupport.h"

#include "game/level/LevelDocument.h"

#include <algorithm>

using quorvale::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quorvale::fuzz::PrepareProcess();
    std::optional<quorvale::SerializableLevelData> level =
        quorvale::LevelDocument::Read(quorvale::fuzz::AsText(data, size), "fuzz.json");
    if (!level) {
        return 0;
    }
    // The hero is placed by the game, never stored.
    std::erase_if(level->creatures, [](const auto& c) { return c.id == quorvale::CreatureId::PLAYER; });
    const std::string written = quorvale::LevelDocument::Write(*level);
    const std::optional<quorvale::SerializableLevelData> again =
        quorvale::LevelDocument::Read(written, "fuzz-written.json");
    Require(again.has_value(), "a written document reads again");
    Require(*again == *level, "a written document reads as what was written");
    Require(quorvale::LevelDocument::Write(*again) == written, "writing is stable");
    return 0;
}
