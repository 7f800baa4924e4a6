// Animator controllers on any text: an accepted controller runs on an object with the children its
// tracks name, with every parameter driven, for a second of frames.
#include "FuzzSupport.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Application.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <set>
#include <string>

namespace {

// The loop below drives the parameters at frames 0, 7, 14 and so on up to 56, which is nine
// rounds. Each round steps seven whole frames, so a run covers 63 frames, slightly more than this
// bound.
constexpr int kFrames = 60;
constexpr int kFramesPerParameterChange = 7;

void AddTrackTargets(engine::Scene& scene, engine::GameObject& root,
                     const engine::AnimatorController& controller) {
    // Several tracks, in one clip or across clips, can name the same child. The set folds them
    // together so that each name gets one object.
    std::set<std::string> paths;
    for (const engine::AnimationClip& clip : controller.clips()) {
        for (const engine::PropertyTrack& track : clip.tracks) {
            paths.insert(track.path);
        }
    }
    for (const std::string& path : paths) {
        // Only a plain name gets a child directly under the root. An empty path, or a nested one
        // such as "a/b", gets none, so the animator also meets tracks for which nothing was made
        // here.
        if (path.empty() || path.find('/') != std::string::npos) {
            continue;
        }
        engine::GameObject& child = scene.CreateGameObject(path, &root.transform());
        child.AddComponent<engine::SpriteRenderer>();
        child.AddComponent<engine::BoxCollider2D>();
        child.AddComponent<engine::CircleCollider2D>();
    }
}

// Floats sweep across both signs and the blend axes, bools flip, triggers fire.
void DriveParameters(engine::Animator& animator, const engine::AnimatorController& controller, int round) {
    for (const engine::AnimatorParameter& parameter : controller.parameters()) {
        switch (parameter.type) {
        case engine::AnimatorParameterType::Float:
            // Rounds 0 to 8 give -2, -1, 0, 1, 2, -2, -1, 0, 1, so the value also jumps from 2
            // back to -2. Bools are true in the odd rounds.
            animator.SetFloat(parameter.name, static_cast<float>(round % 5 - 2));
            break;
        case engine::AnimatorParameterType::Bool:
            animator.SetBool(parameter.name, round % 2 == 1);
            break;
        case engine::AnimatorParameterType::Trigger:
            animator.SetTrigger(parameter.name);
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quorvale::fuzz::PrepareProcess();
    std::string error;
    const std::shared_ptr<engine::AnimatorController> controller =
        engine::AnimatorController::ParseText(std::string(quorvale::fuzz::AsText(data, size)), error);
    if (!controller) {
        quorvale::fuzz::Require(!error.empty(), "a refused controller says why");
        return 0;
    }
    engine::Application app(std::make_unique<engine::NullPlatform>(),
                            std::make_unique<engine::NullRenderer>());
    // The scene is registered with an empty builder, so it holds only what is added below.
    app.scenes().Register("Animated", [](engine::Scene&) {});
    app.scenes().LoadImmediate("Animated");
    engine::Scene& scene = app.scenes().active();
    engine::GameObject& object = scene.CreateGameObject("Animated");
    object.AddComponent<engine::SpriteRenderer>();
    // The children are made before the animator is added, so it never exists without them.
    AddTrackTargets(scene, object, *controller);
    auto& animator = object.AddComponent<engine::Animator>(controller);
    for (int frame = 0; frame < kFrames; frame += kFramesPerParameterChange) {
        DriveParameters(animator, *controller, frame / kFramesPerParameterChange);
        app.Step(kFramesPerParameterChange);
    }
    return 0;
}
