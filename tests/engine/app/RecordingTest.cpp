/*
 * Runs a small scene without a real window, feeds it scripted input and records the seconds and
 * events of each frame. The scene's state at the end becomes a hash string, and a replay of the
 * recording must arrive at the same string. MakeRecording supplies the live run; the first test
 * sends it through bytes and back before replaying, and the second spoils those bytes in several
 * ways. The last test leaves scenes alone and checks the exact messages for paths that cannot be
 * read or written.
 */
#include "engine/app/Recording.h"
#include "engine/app/Application.h"
#include "engine/app/StateHash.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// Walks right while D is held and jumps up on each click: state that only input can make.
struct Walker : Component {
    void Update() override {
        // The step scales with the frame's length, so a replay must reproduce the recorded seconds
        // as well as the keys.
        if (Input::GetKey(Key::D)) {
            transform().Translate({3.0f * Time::deltaTime(), 0, 0});
        }
        // The height depends on where the click lands: x = 250 lifts the walker by 2.5. A replay
        // that lost the pointer position would end in another state.
        if (Input::GetMouseButtonDown(MouseButton::Left)) {
            transform().Translate({0, Input::mousePosition().x / 100.0f, 0});
        }
    }
};

void BuildWalkerScene(Scene& s) {
    s.CreateGameObject("walker").AddComponent<Walker>();
}

std::string RunAndHash(std::unique_ptr<PlatformBackend> platform, long long frames, Recording* record,
                       const std::vector<std::pair<int, InputEvent>>& inject = {}) {
    Application app(std::move(platform), std::make_unique<NullRenderer>());
    app.scenes().Register("Walk", BuildWalkerScene);
    app.scenes().LoadImmediate("Walk");
    if (record != nullptr) {
        // The observer keeps the bare pointer, so the recording has to outlive the application,
        // which is local here.
        app.SetFrameObserver([record](float seconds, const std::vector<InputEvent>& events) {
            record->frames.push_back({seconds, events});
        });
    }
    // One frame per Run call, with the events injected just before it, so an event listed for
    // frame 2 ends up in frames[2] of the recording.
    for (long long f = 0; f < frames; ++f) {
        for (const auto& [frame, event] : inject) {
            if (frame == f) {
                Input::Inject(event);
            }
        }
        app.Run(1);
    }
    std::string hex;
    HashSceneState(app.scenes().active(), &hex);
    return hex;
}

Recording MakeRecording(std::string& liveHash) {
    Recording rec;
    rec.seed = 42;
    rec.settings = {{"scene", "Walk"}};
    // D is held from frame 2 until frame 9 and the click falls on frame 12, so the two movements
    // do not overlap.
    liveHash = RunAndHash(std::make_unique<NullPlatform>(), 40, &rec,
                          {{2, InputEvent::KeyDownEvent(Key::D)},
                           {9, InputEvent::KeyUpEvent(Key::D)},
                           {12, InputEvent::Mouse(InputEvent::Type::MouseDown, {250, 10})},
                           {13, InputEvent::Mouse(InputEvent::Type::MouseUp, {250, 10})}});
    return rec;
}

TEST(Recording, ReplayReachesTheSameStateAsTheLiveRunEveryTime) {
    std::string live;
    Recording rec = MakeRecording(live);
    std::string error;
    auto loaded = Recording::Deserialize(rec.Serialize(), error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->seed, 42u);
    ASSERT_EQ(loaded->frames.size(), 40u);
    EXPECT_EQ(loaded->frames[2].events, rec.frames[2].events);
    std::string first = RunAndHash(std::make_unique<ReplayPlatform>(*loaded), 40, nullptr);
    std::string second = RunAndHash(std::make_unique<ReplayPlatform>(*loaded), 40, nullptr);
    EXPECT_EQ(first, live);
    EXPECT_EQ(second, live);
    // Without this check a walker that never moved would satisfy both comparisons above.
    EXPECT_NE(live, RunAndHash(std::make_unique<NullPlatform>(), 40, nullptr)) << "the input must matter";
}

TEST(Recording, RefusesForeignDamagedAndTruncatedFiles) {
    std::string live;
    std::vector<uint8_t> good = MakeRecording(live).Serialize();
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<uint8_t> flipped = good;
    flipped[good.size() / 2] ^= 0x40;
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() - 9));
    std::vector<uint8_t> foreign = {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<uint8_t> future = good;
    // The other bytes stay as they were, yet the expected reason is the version and not damage, so
    // a reader has to report an unknown version first.
    future[8] = 9;
    const Case cases[] = {
        {"flipped bit", flipped, "damaged"},
        {"truncated", truncated, "damaged"},
        {"foreign", foreign, "not a Quorvale recording"},
        {"empty", {}, "not a Quorvale recording"},
        {"other version", future, "version 9"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Recording::Deserialize(c.bytes, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(Recording, LoadAndSaveNameTheFileAndTheReason) {
    quorvale::testing::TemporaryDirectory directory;
    const std::string folder = directory.path().string();
    const std::string huge = folder + "/huge.qvrec";
    // resize_file works only on a file that exists, so an empty one is made first.
    std::ofstream(huge).close();
    std::filesystem::resize_file(huge, Recording::kMaximumFileBytes + 1); // sparse: costs no disk
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {folder + "/missing.qvrec", folder + "/missing.qvrec: No such file or directory"},
        {folder, folder + ": it is not a file"},
        {huge, huge + ": the recording is larger than 256 MiB"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Recording::Load(c.path, error)) << c.path;
        EXPECT_EQ(error, c.reason);
    }
    std::string error;
    // The message names a .tmp path because Save writes beside the target and then replaces it.
    EXPECT_FALSE(Recording().Save(folder + "/missing/run.qvrec", error));
    EXPECT_EQ(error, "cannot create " + folder + "/missing/run.qvrec.tmp: No such file or directory");
    EXPECT_FALSE(Recording().Save(folder, error));
    EXPECT_EQ(error, "cannot replace " + folder + ": Is a directory");
    // The failed replacement must not leave its temporary file behind. This one would lie next to
    // the temporary directory, not inside it.
    EXPECT_FALSE(std::filesystem::exists(folder + ".tmp"));
}

} // namespace
} // namespace engine
