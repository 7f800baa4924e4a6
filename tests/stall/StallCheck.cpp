// Plays the long survival round once per seed given on the command line and fails when a wave
// stands still: for a minute of game time no monster is killed and none leaves a gate.

#include "engine/scene/Scene.h"
#include "game/creatures/CreatureController.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelManager.h"
#include "game/survival/MonsterSpawnerCreature.h"
#include "game/survival/SurvivalModeManager.h"
#include "support/LongSurvivalRound.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

namespace quorvale::testing {
namespace {

// Game time, not real time. PlayRound turns it into a number of frames.
constexpr float STALL_SECONDS = 60.0f;

// Monsters on the map and monsters in the gates are kept apart, since a release only moves one
// from queued to alive and leaves the sum as it was.
struct WaveCount {
    int alive = 0;
    int queued = 0;
};

WaveCount CountWave(LevelManager& level) {
    WaveCount count;
    for (const engine::Weak<CreatureController>& listed : level.creaturesManager->creatures) {
        const CreatureController* creature = listed.get();
        // The list holds weak references, and an entry whose creature is gone gives null.
        if (creature == nullptr) {
            continue;
        }
        // A creature can be dead and still listed, so the flag decides and not its presence.
        if (creature->props.survivalWaveBlocker && !creature->state.dead) {
            ++count.alive;
        }
        if (const auto* spawner = dynamic_cast<const MonsterSpawnerCreature*>(creature)) {
            count.queued += spawner->GetQueueCount();
        }
    }
    return count;
}

// Picks creatures by the same conditions as the alive count, so the lines printed match the number
// in the stall message. The exact position stands beside the cell to show where in it a monster is
// stuck.
void PrintHoldouts(LevelManager& level) {
    for (const engine::Weak<CreatureController>& listed : level.creaturesManager->creatures) {
        const CreatureController* creature = listed.get();
        if (creature == nullptr || !creature->props.survivalWaveBlocker || creature->state.dead) {
            continue;
        }
        const engine::Vec2 cell = creature->GetIntRoundedPosition();
        const engine::Vec3 at = creature->transform().position();
        std::printf("  %s in cell (%g,%g) at (%.2f,%.2f)\n",
                    std::string(ToString(creature->serializable.id)).c_str(), cell.x, cell.y, at.x, at.y);
    }
}

// True when every wave of the round kept moving.
bool PlayRound(uint64_t seed) {
    LongSurvivalRound round(seed);
    LevelManager& level = round.level();
    WaveCount last = CountWave(level);
    int lastWave = round.waves().currentWave;
    int stillFrames = 0;
    int longestStill = 0;
    // At 0.05 s a frame this makes 1,200 frames.
    const int stallFrames = static_cast<int>(STALL_SECONDS / LongSurvivalRound::FRAME_SECONDS);
    for (int frame = 0; frame < LongSurvivalRound::FRAMES; ++frame) {
        round.Step();
        const WaveCount now = CountWave(level);
        const int wave = round.waves().currentWave;
        // Going from 3 alive and 4 queued to 4 and 3 is a release and no kill, because the sum
        // stays 7. A new wave raises the sum, which is why the wave number is compared separately.
        const bool killed = now.alive + now.queued < last.alive + last.queued;
        const bool released = now.queued < last.queued;
        // With nobody alive on the map there is no monster that could be stuck, so pauses between
        // waves and waits at the gates do not count.
        stillFrames = (killed || released || wave != lastWave || now.alive == 0) ? 0 : stillFrames + 1;
        longestStill = std::max(longestStill, stillFrames);
        last = now;
        lastWave = wave;
        if (stillFrames >= stallFrames) {
            // The time printed is when the standstill began. With frame 1999 and 1,200 still
            // frames, 800 frames had passed before it, which is 40.0 s.
            std::printf("seed %llu: STALL in wave %d from %.1f s: %d monsters left, %d at the gates\n",
                        static_cast<unsigned long long>(seed), wave,
                        (frame + 1 - stillFrames) * LongSurvivalRound::FRAME_SECONDS, now.alive, now.queued);
            PrintHoldouts(level);
            return false;
        }
    }
    // The longest standstill is printed for a passed round too, so a seed that came close to the
    // limit can be seen.
    std::printf("seed %llu: wave %d after %d frames of %.2f s, score %d, longest still %.1f s\n",
                static_cast<unsigned long long>(seed), round.waves().currentWave, LongSurvivalRound::FRAMES,
                LongSurvivalRound::FRAME_SECONDS, level.score,
                longestStill * LongSurvivalRound::FRAME_SECONDS);
    return true;
}

// The whole text must be a number: "12x" leaves a rest and fails, as do an empty text, a minus
// sign and a value too large for 64 bits.
bool ParseSeed(std::string_view text, uint64_t& seed) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace
} // namespace quorvale::testing

int main(int argc, char** argv) {
    // All seeds are read before the first round is played, so a mistyped one ends the run at once.
    std::vector<uint64_t> seeds;
    for (int i = 1; i < argc; ++i) {
        uint64_t seed = 0;
        if (!quorvale::testing::ParseSeed(argv[i], seed)) {
            std::fprintf(stderr, "stall_check: a seed is a whole number, not '%s'\n", argv[i]);
            return 2;
        }
        seeds.push_back(seed);
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "usage: stall_check SEED...\n");
        return 2;
    }
    bool allMoved = true;
    for (const uint64_t seed : seeds) {
        // PlayRound stands on the left so that it runs for every seed. The other way round, the
        // first stall would skip all later rounds.
        allMoved = quorvale::testing::PlayRound(seed) && allMoved;
    }
    // 0 means every round kept moving and 1 that at least one stalled, while 2 is kept for a wrong
    // command line.
    return allMoved ? 0 : 1;
}
