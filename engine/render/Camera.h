#pragma once

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic camera looking down the z axis from its object's position. The first active
// camera of a scene is the one that renders.
class Camera : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 5.0f;

    // Half the visible height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    // The rendering camera of the active scene, or null.
    static Camera* main();

    // The mapping for the current screen of the running application (1280 x 720 without one).
    CameraView view() const;
    CameraView ViewFor(Vec2 screenSize) const;
    float aspect() const { return view().aspect(); }
    // Screen pixels with the origin at the bottom left, y up.
    Vec2 WorldToScreen(Vec3 world) const { return view().WorldToScreen(world.xy()); }
    Vec3 ScreenToWorld(Vec2 screen) const { return Vec3(view().ScreenToWorld(screen), 0.0f); }

    void Awake() override;
    void OnDestroy() override;

private:
    float orthographicSize_ = kDefaultOrthographicSize;
    Color backgroundColor_ = Color::FromRgba8(24, 20, 37);
};

} // namespace engine
