/*
 * Builds a still scene from texture sheets, with a fixed camera and one moving knight.
 * BuildGalleryScene loads the sheets once and passes them to one builder per theme, and nearly
 * every sprite then goes through Place. What covers what is settled by the sorting layer first and
 * the order within it second, not by the sequence of the calls. On the game element layer the
 * order comes from the height on screen through DepthOrder.
 */
#include "game/scenes/dev/GalleryScene.h"

#include "assets/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/GlowOutline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/scenes/dev/GalleryWalker.h"

#include <cmath>
#include <string>

namespace quorvale {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Sprite;
using engine::Texture;
using engine::Vec2;

// The layers by index, back to front, as the game names them.
enum Layer { kDefault, kFloor, kGround, kBelowGameElements, kGameElements, kAboveGameElements, kUi, kUi2 };

constexpr Color kShadowTint = palette::WithAlpha(palette::kWhite, 0.35f);
// The hero's glow in supermode, a light effect rather than a colour of the art.
constexpr Color kSupermodeGlow{0.0f, 215.0f / 255.0f, 1.0f};

// 4 screen pixels per sprite pixel at 720 lines: 720 / (2 * 16 * 4).
constexpr float kOrthographicSize = 5.625f;

// A sheet of square cells, numbered row by row from zero. With the default 8 columns of 16 pixels,
// index 6 is cut at (96, 0) and index 9 at (16, 16). There is no range check, so the index must
// lie within the sheet.
struct Atlas {
    std::shared_ptr<const Texture> texture;
    int columns = 8;
    int cell = 16;

    Sprite operator[](int index) const {
        return Sprite::Create(texture, {(index % columns) * cell, (index / columns) * cell, cell, cell});
    }
};

// The values of these three enums are cell indices in their sheets, so their order must follow the
// pictures. kShore is set by hand because it does not follow directly on kWater0, which is 4.
enum Tile { kGrass, kGrassFlowers, kStone, kPath, kWater0, kShore = 6 };
enum Prop { kBush, kRock, kBarrel, kChest, kCrystal, kMushroom, kCampfire, kTrunk, kCanopy };
enum Ui { kPanelLeft, kPanelMiddle, kPanelRight, kHeart, kCoin };

int DepthOrder(float y) {
    return -static_cast<int>(y * 1000.0f);
}

// The position is local: with a parent it is an offset from that parent, without one it is the
// place in the scene. The renderer is returned so that the caller can tint it or reach its object.
engine::SpriteRenderer& Place(Scene& scene, const std::string& name, const Sprite& sprite, int layer,
                              Vec2 position, int order, engine::Transform* parent = nullptr) {
    GameObject& object = scene.CreateGameObject(name, parent);
    object.transform().SetLocalPosition(position);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingLayer(layer);
    renderer.SetSortingOrder(order);
    return renderer;
}

// For things that stand still, since this shadow is an object of its own and would stay behind if
// its owner moved. The knights parent theirs instead.
void Shadow(Scene& scene, const Sprite& shadow, Vec2 at) {
    Place(scene, "Shadow", shadow, kBelowGameElements, at + Vec2{0.0f, -0.4f}, 0).SetColor(kShadowTint);
}

// Lays the ground in overlapping sheets. Water fills 21 by 13 tiles, and the smaller island of
// grass and shore covers its middle from the layer above. Stones and path lie one layer higher
// again, so the grass beneath them needs no gaps.
void BuildGround(Scene& scene, const Atlas& tiles) {
    auto ripple = engine::Resources::Load<engine::AnimatorController>("Animators/gallery_water");
    for (int y = -6; y <= 6; ++y) {
        for (int x = -10; x <= 10; ++x) {
            auto& water = Place(scene, "Water", tiles[kWater0], kDefault, {float(x), float(y)}, 0);
            // The remainder keeps the sign of its left side in C++, so 4 is added and the
            // remainder taken again to reach 0 to 3. At x = -1, y = 0 that runs -3, 1, 1 and gives
            // a head start of 0.25.
            auto& animator = water.gameObject().AddComponent<engine::Animator>(ripple);
            // Neighbouring tiles ripple out of step so that the sea does not blink as one.
            animator.Advance(static_cast<float>(((x * 3 + y * 5) % 4 + 4) % 4) * 0.25f);
        }
    }
    for (int y = -3; y <= 3; ++y) {
        for (int x = -8; x <= 8; ++x) {
            // Scatters the flowers by a fixed rule instead of by chance, so the picture is the
            // same in every run. In each row every fifth tile has them: x = 1, y = 1 gives 20 and
            // flowers, x = 1, y = 0 gives 7 and plain grass.
            bool flowers = (x * 7 + y * 13) % 5 == 0;
            Place(scene, "Grass", tiles[flowers ? kGrassFlowers : kGrass], kFloor, {float(x), float(y)}, 0);
        }
    }
    for (int x = -8; x <= 8; ++x) {
        Place(scene, "Shore", tiles[kShore], kFloor, {float(x), -4.0f}, 0);
    }
    for (int y = -1; y <= 1; ++y) {
        for (int x = -2; x <= 2; ++x) {
            Place(scene, "Stone", tiles[kStone], kGround, {float(x), float(y)}, 0);
        }
    }
    for (int x = -8; x <= 8; ++x) {
        // Leaves out columns -2 to 2, where the stones already lie. Both use the same layer and
        // order, so neither would be sure to draw on top.
        if (std::abs(x) > 2) {
            Place(scene, "Path", tiles[kPath], kGround, {float(x), 0.0f}, 0);
        }
    }
}

void BuildProps(Scene& scene, const Atlas& props, const Sprite& shadow) {
    struct Placed {
        Prop prop;
        Vec2 at;
    };
    const Placed placed[] = {{kBush, {-7, 2}},          {kBush, {-5.5f, -2.5f}}, {kBush, {6, -2.5f}},
                             {kRock, {-4, 2.5f}},       {kRock, {7, 1}},         {kBarrel, {4, 2.2f}},
                             {kBarrel, {4.9f, 2}},      {kChest, {-6, -1}},      {kMushroom, {2.5f, -2.6f}},
                             {kMushroom, {-1.4f, 2.7f}}};
    for (const Placed& p : placed) {
        Shadow(scene, shadow, p.at);
        Place(scene, "Prop", props[p.prop], kGameElements, p.at, DepthOrder(p.at.y));
    }
    // A tree is split in two. The trunk is sorted by depth among the props, while the canopy sits
    // on the layer above, so it covers whatever passes beneath it regardless of height.
    for (Vec2 at : {Vec2{-7.5f, -2.2f}, Vec2{7.6f, 2.4f}}) {
        Place(scene, "Trunk", props[kTrunk], kGameElements, at, DepthOrder(at.y));
        auto& canopy = Place(scene, "Canopy", props[kCanopy], kAboveGameElements, at + Vec2{0.0f, 0.6f}, 0);
        canopy.transform().SetLocalScale({1.5f, 1.5f, 1.0f});
    }
}

// Sets only the place, sprite and sorting. The caller fills in the rest through settings(), which
// hands back a reference to the emitter's own values.
engine::ParticleSystem& Emitter(Scene& scene, const std::string& name, Vec2 at, const Sprite& sprite,
                                int order) {
    GameObject& object = scene.CreateGameObject(name);
    object.transform().SetPosition(at);
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.SetSprite(sprite);
    particles.SetSortingLayer(kGameElements);
    particles.SetSortingOrder(order);
    return particles;
}

void BuildEffects(Scene& scene, const Atlas& props, const Atlas& sparks, const Sprite& shadow) {
    Vec2 fire{-3.5f, -1.6f};
    Shadow(scene, shadow, fire);
    Place(scene, "Campfire", props[kCampfire], kGameElements, fire, DepthOrder(fire.y));
    // The order is taken from the fire and raised by one, 1601 against 1600, because the embers'
    // own higher position would sort them behind it.
    auto& embers = Emitter(scene, "Embers", fire + Vec2{0.0f, 0.1f}, sparks[1], DepthOrder(fire.y) + 1);
    auto& e = embers.settings();
    e.rate = 18.0f;
    e.lifetime = 1.1f;
    e.speed = 1.3f;
    e.speedVariation = 0.4f;
    e.spreadDegrees = 50.0f;
    e.emitRadius = 0.2f;
    e.startColor = palette::kYellow;
    e.endColor = palette::WithAlpha(palette::kRed, 0.0f);
    // Throws out a first batch at once, so the fire does not have to build up from nothing at 18
    // embers a second. The smoke and the twinkles do the same with 4.
    embers.Emit(12);
    auto& smoke = Emitter(scene, "Smoke", fire + Vec2{0.0f, 0.6f}, sparks[2], DepthOrder(fire.y));
    // Replaces the layer chosen by Emitter, so the smoke drifts over the props and knights instead
    // of being sorted among them.
    smoke.SetSortingLayer(kAboveGameElements);
    auto& s = smoke.settings();
    s.rate = 5.0f;
    s.lifetime = 2.4f;
    s.speed = 0.7f;
    s.spreadDegrees = 30.0f;
    s.startScale = 1.0f;
    s.endScale = 2.5f;
    s.startColor = palette::WithAlpha(palette::kIce, 0.55f);
    s.endColor = palette::WithAlpha(palette::kSilver, 0.0f);
    smoke.Emit(4);

    Vec2 crystalAt{5.5f, -1.0f};
    Shadow(scene, shadow, crystalAt);
    auto& crystal =
        Place(scene, "Crystal", props[kCrystal], kGameElements, crystalAt, DepthOrder(crystalAt.y));
    auto& glow = crystal.gameObject().AddComponent<engine::GlowOutline>();
    glow.SetColor(palette::kCyan);
    auto& twinkles = Emitter(scene, "Sparkles", crystalAt, sparks[0], DepthOrder(crystalAt.y) + 1);
    auto& t = twinkles.settings();
    t.rate = 6.0f;
    t.lifetime = 0.9f;
    t.speed = 0.3f;
    t.emitRadius = 0.6f;
    t.startColor = palette::kWhite;
    t.endColor = palette::WithAlpha(palette::kCyan, 0.0f);
    twinkles.Emit(4);
}

// Both knights share one animator controller. The shadow is a child of the knight, so it follows
// the walker round. The sorting order set here stays right for the guard, who does not move, while
// GalleryWalker renews the walker's every frame.
void BuildKnights(Scene& scene, const Sprite& shadow) {
    auto controller = engine::Resources::Load<engine::AnimatorController>("Animators/knight");
    auto knight = [&](const std::string& name, Vec2 at) -> GameObject& {
        GameObject& object = scene.CreateGameObject(name);
        object.transform().SetPosition(at);
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSortingLayer(kGameElements);
        renderer.SetSortingOrder(DepthOrder(at.y));
        object.AddComponent<engine::Animator>(controller);
        Place(scene, "Shadow", shadow, kBelowGameElements, {0.0f, -0.4f}, 0, &object.transform())
            .SetColor(kShadowTint);
        return object;
    };
    GameObject& walker = knight("Knight", {-2.8f, -2.0f});
    // A rectangle round the stones that starts where the knight is placed, walked right, up, left
    // and down. Its 19 units take about 8.6 seconds at speed 2.2.
    walker.AddComponent<GalleryWalker>(
        std::vector<Vec2>{{-2.8f, -2.0f}, {2.8f, -2.0f}, {2.8f, 1.9f}, {-2.8f, 1.9f}}, 2.2f);
    GameObject& guard = knight("Guard", {0.0f, 0.2f});
    auto& glow = guard.AddComponent<engine::GlowOutline>();
    glow.SetColor(kSupermodeGlow);
}

// The banner is made of ordinary scene sprites at a fixed height, which works because the
// gallery's camera stays put. Hearts and coin use the second interface layer so that they draw
// over the panel.
void BuildBanner(Scene& scene, const Atlas& ui) {
    const float y = 4.6f;
    for (int x = -3; x <= 3; ++x) {
        Ui part = x == -3 ? kPanelLeft : (x == 3 ? kPanelRight : kPanelMiddle);
        Place(scene, "Banner", ui[part], kUi, {float(x), y}, 0);
    }
    for (int i = 0; i < 3; ++i) {
        Place(scene, "Heart", ui[kHeart], kUi2, {-2.0f + float(i) * 0.9f, y}, 0);
    }
    Place(scene, "Coin", ui[kCoin], kUi2, {1.9f, y}, 0);
}

} // namespace

void BuildGalleryScene(Scene& scene) {
    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(kOrthographicSize);
    camera.SetBackgroundColor(palette::kNight);

    Atlas tiles{engine::Resources::Load<Texture>("Textures/gallery_tiles")};
    Atlas props{engine::Resources::Load<Texture>("Textures/gallery_props")};
    Atlas ui{engine::Resources::Load<Texture>("Textures/gallery_ui")};
    // This sheet is cut differently from the others: 4 columns of 4 pixel cells.
    Atlas sparks{engine::Resources::Load<Texture>("Textures/particles"), 4, 4};
    Sprite shadow = Sprite::Whole(engine::Resources::Load<Texture>("Textures/shadow"));

    BuildGround(scene, tiles);
    BuildProps(scene, props, shadow);
    BuildEffects(scene, props, sparks, shadow);
    BuildKnights(scene, shadow);
    BuildBanner(scene, ui);
}

} // namespace quorvale
