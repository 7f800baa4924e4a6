/*
 * Checks the moment at which a wave starts: the order of the dealing differs from start to start,
 * and the next wave sound plays if sounds are on. A random order has no single expected value, so
 * the shuffle tests repeat the same wave start, reduce each deal to a string and require more than
 * one distinct string. Both parameterized suites build on a fixture that places spawners and adds
 * up their queues.
 */
#include "game/creatures/monsters/MonsterFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/survival/MonsterSpawnerCreature.h"

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace quorvale::testing {
namespace {

class WaveStartTest : public MonsterFixture {
protected:
    std::vector<MonsterSpawnerCreature*> Spawners(int count) {
        std::vector<MonsterSpawnerCreature*> spawners;
        for (int i = 0; i < count; ++i) {
            spawners.push_back(&Add<MonsterSpawnerCreature>(CreatureId::MONSTER_SPAWNER,
                                                            {5.0f + 10.0f * static_cast<float>(i), 20.0f}));
        }
        return spawners;
    }

    static int Queued(const std::vector<MonsterSpawnerCreature*>& spawners) {
        int queued = 0;
        for (const MonsterSpawnerCreature* spawner : spawners) {
            queued += spawner->GetQueueCount();
        }
        return queued;
    }
};

struct ShuffleCase {
    const char* name;
    int spawners;
    // What one deal of wave 7 (35 zombies, a speed zombie and three skeletons, in this order before
    // the shuffle) shows; a fixed order would show the same at every wave start.
    std::function<std::string(const std::vector<MonsterSpawnerCreature*>&)> seen;
};

// GoogleTest finds this overload through the namespace of ShuffleCase. Without it, it would print
// the raw bytes of the struct for a failing case.
void PrintTo(const ShuffleCase& c, std::ostream* os) {
    *os << c.name;
}

class WaveStartShuffle : public WaveStartTest, public ::testing::WithParamInterface<ShuffleCase> {};

TEST_P(WaveStartShuffle, DiffersFromOneWaveStartToTheNext) {
    preset_.initialWave = 7;
    Start();
    const std::vector<MonsterSpawnerCreature*> spawners = Spawners(GetParam().spawners);
    std::set<std::string> seen;
    // If either of two spawners is equally likely to come first, sixteen equal deals happen by
    // chance once in 2^15 = 32,768 runs.
    for (int deal = 0; deal < 16; ++deal) {
        ASSERT_TRUE(StepUntil([&] { return Queued(spawners) > 0; }, 3.0f)) << deal;
        // 35 + 1 + 3 monsters, all still queued. One already released would change what the case
        // reads from the queues.
        ASSERT_EQ(Queued(spawners), 39);
        seen.insert(GetParam().seen(spawners));
        // The same wave once more, before a monster has left a queue.
        for (MonsterSpawnerCreature* spawner : spawners) {
            // With empty queues and no monster on the map the wave counts as cleared, so the next
            // start follows without a fight.
            spawner->monstersQueue.clear();
        }
        // Back at 0, the next start is a first one again and takes its number from the preset, so
        // each deal is of wave 7.
        waves().currentWave = 0;
    }
    EXPECT_GT(seen.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, WaveStartShuffle,
    ::testing::Values(
        // Of two spawners, the one dealt to first takes 19 of the 39 monsters, the other 20.
        ShuffleCase{"OfTheSpawners", 2,
                    [](const std::vector<MonsterSpawnerCreature*>& spawners) {
                        // The spawners keep their places in the test's vector, so the front one's
                        // count, 19 or 20, tells whether it was dealt to first.
                        return std::to_string(spawners.front()->GetQueueCount());
                    }},
        ShuffleCase{"OfTheMonsters", 1,
                    [](const std::vector<MonsterSpawnerCreature*>& spawners) {
                        // A single spawner receives the whole wave, so its queue shows the order
                        // of the monsters with no influence from the order of spawners.
                        std::string kinds;
                        for (const SerializableCreature& record : spawners.front()->monstersQueue) {
                            kinds += std::to_string(static_cast<int>(record.id)) + " ";
                        }
                        return kinds;
                    }}),
    [](const auto& info) { return info.param.name; });

class NextWaveSound : public WaveStartTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NextWaveSound, SoundsASecondAfterTheLevelIsClearedWhileSoundsAreOn) {
    const bool soundsOn = GetParam();
    UserData::Get().SetSounds(soundsOn);
    // The assets and their clip are in the scene before Start, so that the level begins with a
    // sound to play.
    auto& holder = app.scene().CreateGameObject(LevelAssets::OBJECT_NAME).AddComponent<LevelAssets>();
    holder.nextWaveSound =
        std::make_shared<engine::AudioClip>("next wave", std::vector<int16_t>(44100, 1000));
    Start();
    // Stops just short of the second that passes before the wave starts: the source exists by then
    // but must still be silent.
    StepSeconds(0.9f);
    ASSERT_NE(holder.nextWaveAudioSource.get(), nullptr);
    EXPECT_FALSE(holder.nextWaveAudioSource->isPlaying());
    for (int wave = 1; wave <= 2; ++wave) {
        ASSERT_TRUE(StepUntil([&] { return waves().currentWave == wave; }, 3.0f));
        EXPECT_EQ(holder.nextWaveAudioSource->isPlaying(), soundsOn) << "wave " << wave;
        // Without the stop, a sound left over from the first wave could pass for that of the
        // second.
        holder.nextWaveAudioSource->Stop();
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, NextWaveSound, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SoundsOn" : "SoundsOff"; });

} // namespace
} // namespace quorvale::testing
