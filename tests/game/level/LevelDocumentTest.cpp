/*
 * Checks how a level is written as JSON text and read back, which damaged texts are refused, and
 * how the records inside a level compare and hash. Writing gives one fixed form, so a text already
 * in that form must come back byte for byte after a read and a write. Reading yields no level at
 * all when anything is wrong, and logs a single warning that names the file and the cause. The
 * limits on size, count and position are tried both at the last accepted value and just beyond it.
 */
#include "game/level/LevelDocument.h"
#include "engine/core/Log.h"
#include "game/core/Features.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>

namespace quorvale {
namespace {

// Prefs whose hash the test picks, so that two separate objects can stand for the same launch or
// for different ones.
class LaunchData : public CreaturePrefs {
public:
    explicit LaunchData(size_t hash) : hash_(hash) {}
    size_t Hash() const override { return hash_; }

private:
    size_t hash_;
};

// The player's record is left out of the text, and the chest's prefs leave no trace in it either.
// Creature positions are floats and keep a decimal part, so 5 is written as 5.0, while tile cells
// are written as integers.
TEST(LevelDocument, WritesMembersInOrderWithoutWhitespaceOrTheHero) {
    SerializableLevelData level{30, 20, {{23, 1, 2}, {0, 1, 2}}, {}};
    level.creatures.push_back({CreatureId::PLAYER, 4, 4});
    level.creatures.push_back({CreatureId::SPAWN, 5, 6.5f});
    level.creatures.push_back({CreatureId::SPAWN, 0.1f, -2});
    level.creatures.push_back({CreatureId::CHEST, 7, 8, std::make_shared<LaunchData>(5)});

    EXPECT_EQ(
        LevelDocument::Write(level),
        R"({"width":30,"height":20,"tiles":[{"id":23,"x":1,"y":2},{"id":0,"x":1,"y":2}],)"
        R"("creatures":[{"id":10,"x":5.0,"y":6.5},{"id":10,"x":0.1,"y":-2.0},{"id":3,"x":7.0,"y":8.0}]})");
    EXPECT_EQ(LevelDocument::Write({28, 28, {}, {}}),
              R"({"width":28,"height":28,"tiles":[],"creatures":[]})");
}

TEST(LevelDocument, ReadingAndWritingBackGivesTheSameBytes) {
    // The numbers 26.7 and 0.3 have no exact float, so the writer has to find the short form again
    // instead of printing the digits of the nearest float. The creature id 99 must survive as a
    // plain number.
    const std::string text = R"({"width":28,"height":28,"tiles":[{"id":65,"x":27,"y":0}],)"
                             R"("creatures":[{"id":6,"x":1.25,"y":26.7},{"id":99,"x":3.0,"y":0.3}]})";
    const auto level = LevelDocument::Read(text, "Levels/TEST.json");
    ASSERT_TRUE(level);
    EXPECT_EQ(LevelDocument::Write(*level), text);
    EXPECT_EQ(level->creatures[1].id, static_cast<CreatureId>(99));
}

TEST(LevelDocument, ReadCreatureEqualsTheRecordBuiltInMemory) {
    const auto level = LevelDocument::Read(
        R"({"width":5,"height":4,"tiles":[],"creatures":[{"id":7,"x":2,"y":3.5}]})", "Levels/TEST.json");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->width, 5);
    EXPECT_EQ(level->height, 4);
    ASSERT_EQ(level->creatures.size(), 1u);
    // The text gives x as the integer 2, which must read as the float 2.0, or the record would
    // differ from this one. A creature that was read has null prefs, just like one built without
    // them.
    const SerializableCreature built{CreatureId::CHEST_SPAWNER, 2.0f, 3.5f};
    EXPECT_EQ(level->creatures[0], built);
    EXPECT_EQ(level->creatures[0].Hash(), built.Hash());
    EXPECT_EQ(level->creatures[0].prefs, nullptr);
}

// A document of many records, all in one cell.
std::string Document(int tiles, int creatures) {
    std::string text = R"({"width":28,"height":28,"tiles":[)";
    for (int i = 0; i < tiles; ++i) {
        // The comma goes before each record except the first, so a count of 0 leaves an empty
        // array and the text stays valid JSON.
        text += std::string(i > 0 ? "," : "") + R"({"id":23,"x":1,"y":1})";
    }
    text += R"(],"creatures":[)";
    for (int i = 0; i < creatures; ++i) {
        text += std::string(i > 0 ? "," : "") + R"({"id":3,"x":1,"y":1})";
    }
    return text + "]}";
}

TEST(LevelDocument, AcceptsEveryLevelWithinTheLimits) {
    // A level may be as small as 3 by 3, and records may lie up to 256 cells outside it. Its cells
    // run from 0 to 2, so the outermost positions allowed are -256 and 2 + 256 = 258.
    const std::string smallest =
        R"({"width":3,"height":3,"tiles":[{"id":5,"x":-256,"y":-256},{"id":5,"x":258,"y":258}],)"
        R"("creatures":[{"id":3,"x":-256,"y":258}]})";
    const auto level = LevelDocument::Read(smallest, "Levels/TEST.json");
    ASSERT_TRUE(level);
    EXPECT_EQ(LevelDocument::Write(*level),
              R"({"width":3,"height":3,"tiles":[{"id":5,"x":-256,"y":-256},{"id":5,"x":258,"y":258}],)"
              R"("creatures":[{"id":3,"x":-256.0,"y":258.0}]})");

    EXPECT_TRUE(
        LevelDocument::Read(R"({"width":256,"height":256,"tiles":[],"creatures":[]})", "Levels/TEST.json"));
    // Both lists are filled to their limits at once. The sizes below are written as plain numbers,
    // so changing either constant makes this test fail.
    const auto full = LevelDocument::Read(Document(LevelDocument::MAX_TILES, LevelDocument::MAX_CREATURES),
                                          "Levels/TEST.json");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->tiles.size(), 131072u);
    EXPECT_EQ(full->creatures.size(), 4096u);
}

// One text that must be refused. The name becomes part of the test's name, where GoogleTest
// accepts only letters, digits and underscores and wants each name once; the complaint is a piece
// of the expected warning.
struct DamagedDocument {
    std::string name;
    std::string text;
    std::string complaint;
};

class LevelDocumentDamaged : public ::testing::TestWithParam<DamagedDocument> {
protected:
    // The active feature set is shared by the whole process, so TearDown returns to RELEASE for
    // the tests that follow.
    void SetUp() override { Features::SetActive(Features::DEBUG); }
    void TearDown() override { Features::SetActive(Features::RELEASE); }
};

TEST_P(LevelDocumentDamaged, ReadsAsNoDocumentAndSaysWhy) {
    engine::LogCapture log;
    EXPECT_FALSE(LevelDocument::Read(GetParam().text, "Levels/GRASSLAND.json"));
    // Exactly one entry is allowed: the reader has to stop at the first fault, without follow-up
    // messages. The assertion also guards the indexing below, which needs an entry to exist.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.entries()[0].message.find("Levels/GRASSLAND.json"), std::string::npos);
    EXPECT_NE(log.entries()[0].message.find(GetParam().complaint), std::string::npos)
        << log.entries()[0].message;
}

// Many cases sit one step past a limit. With a height of 28 the top row is 27, so y may reach 27 +
// 256 = 283 and 284 is refused; on the left, -257 is the first cell refused. 1e30 still fits a
// float and fails for its position, whereas 1e39 exceeds the largest float, about 3.4e38, and
// fails as a number. The last case is a valid level followed by 8 << 20 = 8388608 spaces, so the
// text is too large by the length of the JSON itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelDocumentDamaged,
    ::testing::Values(
        DamagedDocument{"NotJson", R"({"width":28,"height":)", "not valid JSON"},
        DamagedDocument{"NotAnObject", R"([1,2])", "the document is not an object"},
        DamagedDocument{"MissingCreatures", R"({"width":28,"height":28,"tiles":[]})",
                        "no member \"creatures\""},
        DamagedDocument{"WidthIsText", R"({"width":"28","height":28,"tiles":[],"creatures":[]})",
                        "\"width\" is not a 32-bit integer"},
        DamagedDocument{"HeightTooLarge", R"({"width":28,"height":4294967296,"tiles":[],"creatures":[]})",
                        "\"height\" is not a 32-bit integer"},
        DamagedDocument{"TilesNotAnArray", R"({"width":28,"height":28,"tiles":{},"creatures":[]})",
                        "\"tiles\" is not an array"},
        DamagedDocument{
            "TileCellIsFractional",
            R"({"width":28,"height":28,"tiles":[{"id":1,"x":1,"y":1},{"id":1,"x":1.5,"y":1}],"creatures":[]})",
            "tile 1 member \"x\" is not a 32-bit integer"},
        DamagedDocument{"CreatureWithoutY",
                        R"({"width":28,"height":28,"tiles":[],"creatures":[{"id":1,"x":1}]})",
                        "creature 0 has no member \"y\""},
        DamagedDocument{"CreatureXIsText",
                        R"({"width":28,"height":28,"tiles":[],"creatures":[{"id":1,"x":"1","y":1}]})",
                        "creature 0 member \"x\" is not a number"},
        DamagedDocument{"TileCellBeyond64Bits",
                        R"({"width":28,"height":28,"tiles":[{"id":1,"x":18446744073709551615,"y":1}],)"
                        R"("creatures":[]})",
                        "tile 0 member \"x\" is not a 32-bit integer"},
        DamagedDocument{"AMillionCellsWide",
                        R"({"width":1000000,"height":1000000,"tiles":[],"creatures":[]})",
                        "the width 1000000 is outside 3 to 256"},
        DamagedDocument{"OneCellTooWide", R"({"width":257,"height":28,"tiles":[],"creatures":[]})",
                        "the width 257 is outside 3 to 256"},
        DamagedDocument{"NoRows", R"({"width":28,"height":0,"tiles":[],"creatures":[]})",
                        "the height 0 is outside 3 to 256"},
        DamagedDocument{"NegativeWidth", R"({"width":-28,"height":28,"tiles":[],"creatures":[]})",
                        "the width -28 is outside 3 to 256"},
        DamagedDocument{"NoCellInsideTheWalls", R"({"width":2,"height":28,"tiles":[],"creatures":[]})",
                        "the width 2 is outside 3 to 256"},
        DamagedDocument{"TooManyTiles", Document(131073, 0), "it holds 131073 tiles, more than 131072"},
        DamagedDocument{"TooManyCreatures", Document(0, 4097), "it holds 4097 creatures, more than 4096"},
        DamagedDocument{"TileFarLeft",
                        R"({"width":28,"height":28,"tiles":[{"id":1,"x":-257,"y":1}],"creatures":[]})",
                        "tile 0 lies more than 256 cells outside the level"},
        DamagedDocument{"TileFarAbove",
                        R"({"width":28,"height":28,"tiles":[{"id":1,"x":1,"y":284}],"creatures":[]})",
                        "tile 0 lies more than 256 cells outside the level"},
        DamagedDocument{"CreatureFarAway",
                        R"({"width":28,"height":28,"tiles":[],"creatures":[{"id":1,"x":1,"y":1e30}]})",
                        "creature 0 lies more than 256 cells outside the level"},
        DamagedDocument{"CreatureBeyondEveryFloat",
                        R"({"width":28,"height":28,"tiles":[],"creatures":[{"id":1,"x":1e39,"y":1}]})",
                        "is damaged: the number 1e39 is out of range"},
        DamagedDocument{"TileCellBeyondEveryFloat",
                        R"({"width":28,"height":28,"tiles":[{"id":1,"x":-1e400,"y":1}],"creatures":[]})",
                        "is damaged: the number -1e400 is out of range"},
        DamagedDocument{"LargerThanEightMegabytes",
                        R"({"width":28,"height":28,"tiles":[],"creatures":[]})" + std::string(8 << 20, ' '),
                        "it is larger than 8388608 bytes"}),
    [](const auto& info) { return info.param.name; });

TEST(SerializableRecords, EqualRecordsHashAlikeAndDuplicatesCollapse) {
    EXPECT_EQ((SerializableTile{3, 4, 5}), (SerializableTile{3, 4, 5}));
    EXPECT_NE((SerializableTile{3, 4, 5}), (SerializableTile{2, 4, 5}));
    EXPECT_EQ((SerializableTile{3, 4, 5}).Hash(), (SerializableTile{3, 4, 5}).Hash());
    const std::unordered_set<SerializableTile> tiles{{3, 4, 5}, {3, 4, 5}, {7, 4, 5}};
    // The first two entries are equal and collapse into one, which leaves 2 of the 3.
    EXPECT_EQ(tiles.size(), 2u);

    const SerializableCreature plain{CreatureId::ZOMBIE_MONSTER, 1.5f, 2.0f};
    EXPECT_EQ(plain, (SerializableCreature{CreatureId::ZOMBIE_MONSTER, 1.5f, 2.0f}));
    // Positions are compared without a tolerance: a difference of 0.0001 makes another creature.
    EXPECT_NE(plain, (SerializableCreature{CreatureId::ZOMBIE_MONSTER, 1.5f, 2.0001f}));
    EXPECT_NE(plain, (SerializableCreature{CreatureId::SPIDER_MONSTER, 1.5f, 2.0f}));

    const SerializableCreature launched{CreatureId::ARROW_PROJECTILE, 1, 1, std::make_shared<LaunchData>(11)};
    // The prefs here are a different object with the same hash as those of the record above, so
    // comparing the pointers would wrongly tell the two records apart.
    const SerializableCreature sameLaunch{CreatureId::ARROW_PROJECTILE, 1, 1,
                                          std::make_shared<LaunchData>(11)};
    const SerializableCreature otherLaunch{CreatureId::ARROW_PROJECTILE, 1, 1,
                                           std::make_shared<LaunchData>(12)};
    EXPECT_EQ(launched, sameLaunch);
    EXPECT_EQ(launched.Hash(), sameLaunch.Hash());
    EXPECT_NE(launched, otherLaunch);
    // A record with prefs must also differ from one without, so the comparison has to cope with
    // null prefs on one side.
    EXPECT_NE(launched, (SerializableCreature{CreatureId::ARROW_PROJECTILE, 1, 1}));
    const std::unordered_set<SerializableCreature> creatures{plain, plain, launched, sameLaunch, otherLaunch};
    // Of the five entries, the second plain one and sameLaunch are duplicates, which leaves plain,
    // launched and otherLaunch.
    EXPECT_EQ(creatures.size(), 3u);
}

} // namespace
} // namespace quorvale
