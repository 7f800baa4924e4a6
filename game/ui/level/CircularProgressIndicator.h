#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace quorvale {

class LevelManager;

// A picture revealed from the bottom up as its progress grows: a clipping mask grows in height
// while the picture inside is shifted so that it stays in place.
class CircularProgressIndicator : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    // From 0 (nothing shown) to 1 (the whole picture).
    virtual float GetProgress() const = 0;
    const engine::Weak<LevelManager>& levelManager() const { return levelManager_; }

private:
    engine::Weak<engine::RectTransform> mask_;
    engine::Weak<engine::RectTransform> image_;
    engine::Weak<LevelManager> levelManager_;
    float initialImageHeight_ = 0.0f;
};

// The supermode's charge.
class SupermodeLoadingProgressIndicator : public CircularProgressIndicator {
protected:
    float GetProgress() const override;
};

} // namespace quorvale
