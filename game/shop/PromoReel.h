#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace quorvale {

// The house video's picture: a strip of the arena that the archer walks across, shooting arrows at
// barrels that burst into coins, which he picks up. Everything is a function of the time played,
// so the reel shows the same frame for the same time. Sits on a rectangle that it fills.
class PromoReel : public engine::Component {
public:
    // One walk across the strip; the archer comes back from the left for the next.
    static constexpr float kLoopSeconds = 6.5f;
    static constexpr int kRows = 4;

    // One texel of the art in canvas units; a cell is 16 of them.
    explicit PromoReel(float texelUnits) : texel_(texelUnits) {}

    // The coin of the promo's art, also the reward the overlay shows.
    static engine::Sprite CoinSprite();

    void Awake() override;

    // Shows the picture `seconds` into the video; it loops after kLoopSeconds.
    void Play(float seconds);
    int coinsCollected() const { return coinsCollected_; }

private:
    struct Piece {
        engine::Weak<engine::RectTransform> rect;
        engine::Weak<engine::Image> image;
    };
    struct Barrel {
        float fraction;
        float shotSeconds;
        Piece barrel;
        Piece arrow;
        Piece blast;
        Piece coin;
    };
    struct LooseCoin {
        float fraction;
        Piece coin;
    };

    Piece AddPiece(const char* name, const engine::Sprite& sprite, engine::Vec2 cells);
    void BuildGround();
    // Centre of the piece in canvas units from the reel's lower-left corner, snapped to texels.
    void Place(const Piece& piece, engine::Vec2 centre, bool visible, float alpha = 1.0f) const;
    void PlayBarrel(const Barrel& barrel, float t, float archerX);
    // Lying, then flying up and fading once the archer reaches it; true once collected.
    bool PlayCoin(const Piece& coin, engine::Vec2 at, float t, float archerX, float bobPhase) const;
    float cell() const { return texel_ * 16.0f; }
    float width() const;
    // Canvas units per second; one walk enters on the left and leaves on the right.
    float ArcherSpeed() const;
    float ArcherX(float t) const;
    float HitSeconds(const Barrel& barrel) const;

    float texel_;
    Piece archer_;
    Piece archerShadow_;
    std::vector<Barrel> barrels_;
    std::vector<LooseCoin> looseCoins_;
    int coinsCollected_ = 0;
};

} // namespace quorvale
