/*
 * Animates the promo strip from a single number, the seconds played. Awake creates all the pieces
 * once, and Play then moves, shows, hides and fades them without creating more. Each picture is
 * worked out from the looped time and the reel's current width, so jumping to another time needs
 * no replay of what came before. The barrels depend on a chain of derived moments: the shot, the
 * arrow's hit, the blast, the coin's appearance and its pickup by the archer.
 */
#include "game/shop/PromoReel.h"

#include "assets/Palette.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvale {
namespace {

using engine::Color;
using engine::Sprite;
using engine::Texture;
using engine::Vec2;

constexpr int kCellTexels = 16;
constexpr float kArcherFramesPerSecond = 8.0f;
constexpr float kBlastFramesPerSecond = 10.0f;
// Five frames at 10 per second make a blast of half a second, so a coin that appears 0.25 seconds
// after the hit comes out while the blast still plays.
constexpr int kBlastFrames = 5;
constexpr float kArrowCellsPerSecond = 14.0f;
constexpr float kCoinDropDelay = 0.25f;
constexpr float kCoinFlightSeconds = 0.4f;
constexpr Color kShadowTint = palette::WithAlpha(palette::kBlack, 0.35f);

// Cells of the promo's sheets, counted from the lower-left corner as the baker lays them out.
enum ReelCell { GRASS, GRASS_TUFT, GRASS_FLOWERS, PATH, BUSH, ROCK, STUMP, BARREL, COIN };
constexpr int kReelColumns = 8;
constexpr int kCoinFrames = 4;
constexpr float kCoinFramesPerSecond = 8.0f;
constexpr int kArcherFrames = 4;

// Index 9 on a sheet of 8 columns is column 1 of row 1, so its texel rectangle starts at 16, 16.
Sprite Cell(const char* texturePath, int index, int columns, int cellTexels = kCellTexels) {
    std::shared_ptr<Texture> texture = engine::Resources::Load<Texture>(texturePath);
    return Sprite::Create(
        texture, {index % columns * cellTexels, index / columns * cellTexels, cellTexels, cellTexels});
}

Sprite Reel(int index) {
    return Cell("Textures/promo_reel", index, kReelColumns);
}
Sprite Archer(int frame) {
    return Cell("Textures/promo_archer", frame, kArcherFrames);
}
// The spin's frames follow COIN on the sheet, so COIN has to stay the last entry of the enum. At
// 0.3 seconds the product is 2.4, which selects the third frame.
Sprite SpinningCoin(float seconds) {
    return Reel(COIN + static_cast<int>(std::max(0.0f, seconds) * kCoinFramesPerSecond) % kCoinFrames);
}
// Blast cells are 32 texels wide, which is why the blast piece is two cells across: its texels
// stay as large as the others.
Sprite Blast(int frame) {
    return Cell("Textures/explosion", frame, kBlastFrames, 32);
}
Sprite Whole(const char* texturePath) {
    return Sprite::Whole(engine::Resources::Load<Texture>(texturePath));
}

} // namespace

Sprite PromoReel::CoinSprite() {
    return Reel(COIN);
}

// Pieces are created from back to front: ground, shadow, barrels and coins, archer, then arrows
// and blasts. That is why the barrels are completed in a second loop after the archer.
void PromoReel::Awake() {
    BuildGround();
    archerShadow_ = AddPiece("ArcherShadow", Whole("Textures/shadow"), {1, 1});
    archerShadow_.image->SetColor(kShadowTint);
    const float barrelFractions[] = {0.42f, 0.78f};
    const float shotSeconds[] = {0.35f, 2.55f};
    for (int i = 0; i < 2; ++i) {
        Barrel barrel{
            barrelFractions[i], shotSeconds[i], AddPiece("Barrel", Reel(BARREL), {1, 1}), {}, {}, {}};
        barrel.coin = AddPiece("LootCoin", CoinSprite(), {1, 1});
        barrels_.push_back(barrel);
    }
    for (float fraction : {0.22f, 0.6f}) {
        looseCoins_.push_back({fraction, AddPiece("Coin", CoinSprite(), {1, 1})});
    }
    archer_ = AddPiece("Archer", Archer(0), {1, 1});
    for (Barrel& barrel : barrels_) {
        barrel.arrow = AddPiece("Arrow", Whole("Textures/arrow_projectile"), {1, 1});
        barrel.blast = AddPiece("Blast", Blast(0), {2, 2});
    }
    // Puts the pieces in place for the first picture; until then the moving ones all sit at the
    // lower-left corner.
    Play(0.0f);
}

// Anchored at the lower-left corner with a central pivot, which is what makes the positions given
// to Place the centres of the pieces.
PromoReel::Piece PromoReel::AddPiece(const char* name, const Sprite& sprite, Vec2 cells) {
    engine::RectTransform& rect = scene()
                                      .CreateGameObject(name, &transform())
                                      .AddComponent<engine::RectTransform>()
                                      .Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {}, cells * cell());
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>(sprite);
    image.SetRaycastTarget(false);
    return {&rect, &image};
}

void PromoReel::BuildGround() {
    // Wide enough for the widest screen the canvas allows.
    const int columns = static_cast<int>(std::ceil(2560.0f / cell())) + 1;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A fixed formula instead of chance, so the ground is the same on every build. In row
            // 0, column 0 gives 0 (flowers), column 1 gives 2 (a tuft) and column 2 gives 4 (plain
            // grass).
            const int variety = (column * 7 + row * 3) % 5;
            const int tile =
                row == 1 ? PATH : (variety == 0 ? GRASS_FLOWERS : (variety == 2 ? GRASS_TUFT : GRASS));
            Place(AddPiece("Ground", Reel(tile), {1, 1}), {(column + 0.5f) * cell(), (row + 0.5f) * cell()},
                  true);
        }
    }
    // Props on the verges, a repeating pattern so that any width looks dressed.
    const int verge[] = {BUSH, -1, ROCK, STUMP, -1, -1, BUSH, -1, STUMP, ROCK, -1, -1};
    constexpr int kVergeLength = static_cast<int>(std::size(verge));
    for (int column = 0; column < columns; ++column) {
        // Only the top and bottom rows get props, which keeps the path clear. The shift of 5 stops
        // the two rows from mirroring each other: column 0 has a bush at the top and nothing at
        // the bottom.
        for (auto [row, shift] : {std::pair{kRows - 1, 0}, std::pair{0, 5}}) {
            if (const int prop = verge[(column + shift) % kVergeLength]; prop >= 0) {
                Place(AddPiece("Prop", Reel(prop), {1, 1}), {(column + 0.5f) * cell(), (row + 0.5f) * cell()},
                      true);
            }
        }
    }
}

void PromoReel::Place(const Piece& piece, Vec2 centre, bool visible, float alpha) const {
    engine::RectTransform* rect = piece.rect.get();
    if (rect == nullptr) {
        return;
    }
    rect->gameObject().SetActive(visible);
    // At 9 units per texel an x of 100 becomes 99, so moving pieces stay on the same grid as the
    // ground.
    rect->SetAnchoredPosition(
        {std::round(centre.x / texel_) * texel_, std::round(centre.y / texel_) * texel_});
    if (engine::Image* image = piece.image.get()) {
        // Keeps the tint but replaces its alpha on every call, so a piece that should be
        // translucent must pass its alpha each time.
        Color color = image->color();
        // Missing art (a warning is logged) leaves a hole rather than a white block.
        color.a = image->sprite() && image->sprite()->texture ? alpha : 0.0f;
        image->SetColor(color);
    }
}

// Read anew on each use, so positions follow a change in the reel's width.
float PromoReel::width() const {
    const auto* rect = gameObject().GetComponent<engine::RectTransform>();
    return rect != nullptr ? rect->size().x : 0.0f;
}

// The walk covers the strip plus one cell on either side. With a width of 1920 and cells of 144
// that is 2208 units in 6.5 seconds, about 340 per second.
float PromoReel::ArcherSpeed() const {
    return (width() + 2.0f * cell()) / kLoopSeconds;
}

// Starts and ends with the archer's centre a whole cell outside the strip, so the jump back at the
// loop happens out of sight.
float PromoReel::ArcherX(float t) const {
    return -cell() + ArcherSpeed() * t;
}

// The arrow flies from half a cell ahead of the archer to 0.3 cells short of the barrel's centre.
// For the first barrel, at a width of 1920 and cells of 144, that is from about 47 to 763, which
// takes 0.36 seconds and puts the hit near 0.71. The lower bound of zero keeps a hit from coming
// before its shot.
float PromoReel::HitSeconds(const Barrel& barrel) const {
    const float from = ArcherX(barrel.shotSeconds) + 0.5f * cell();
    const float to = barrel.fraction * width() - 0.3f * cell();
    return barrel.shotSeconds + std::max(0.0f, to - from) / (kArrowCellsPerSecond * cell());
}

void PromoReel::Play(float seconds) {
    // Negative times count as 0, and 7 seconds show the same picture as 0.5.
    const float t = std::fmod(std::max(0.0f, seconds), kLoopSeconds);
    const float archerX = ArcherX(t);
    const float walkRow = 1.5f * cell();
    const int step = static_cast<int>(t * kArcherFramesPerSecond) % kArcherFrames;
    if (engine::Image* image = archer_.image.get()) {
        image->SetSprite(Archer(step));
    }
    Place(archer_, {archerX, walkRow + 0.1f * cell()}, true);
    // The alpha is passed because Place would otherwise make the shadow fully opaque.
    Place(archerShadow_, {archerX, walkRow - 0.45f * cell()}, true, kShadowTint.a);

    // Counted from zero on every call rather than carried on, so the number fits any time shown
    // and drops back when the loop restarts.
    coinsCollected_ = 0;
    for (const Barrel& barrel : barrels_) {
        PlayBarrel(barrel, t, archerX);
    }
    float phase = 0.0f;
    for (const LooseCoin& coin : looseCoins_) {
        // A different phase per coin keeps them from bobbing in step.
        phase += 1.7f;
        if (PlayCoin(coin.coin, {coin.fraction * width(), walkRow}, t, archerX, phase)) {
            ++coinsCollected_;
        }
    }
}

void PromoReel::PlayBarrel(const Barrel& barrel, float t, float archerX) {
    const float x = barrel.fraction * width();
    const float row = 1.5f * cell();
    const float hit = HitSeconds(barrel);
    // The barrel stays 0.05 seconds past the hit, so that the blast is already over it when it
    // disappears.
    Place(barrel.barrel, {x, row + 0.1f * cell()}, t < hit + 0.05f);
    // Uses the same start and speed as HitSeconds; a change to one has to be made in both, or the
    // arrow would vanish short of the barrel or beyond it.
    const float arrowX = ArcherX(barrel.shotSeconds) + 0.5f * cell() +
                         (t - barrel.shotSeconds) * kArrowCellsPerSecond * cell();
    Place(barrel.arrow, {arrowX, row}, t >= barrel.shotSeconds && t < hit);
    const int blastFrame = static_cast<int>((t - hit) * kBlastFramesPerSecond);
    // The test on t is needed because the cast rounds toward zero: 0.05 seconds before the hit
    // gives -0.5, which becomes frame 0.
    const bool blasting = t >= hit && blastFrame < kBlastFrames;
    if (engine::Image* image = barrel.blast.image.get(); image != nullptr && blasting) {
        image->SetSprite(Blast(blastFrame));
    }
    Place(barrel.blast, {x, row + 0.35f * cell()}, blasting);
    // Until the delay has passed PlayCoin isn't called and the second branch hides the coin. Later
    // a false result means that it still lies there, so it must stay visible and uncounted.
    if (t >= hit + kCoinDropDelay && PlayCoin(barrel.coin, {x, row}, t, archerX, x)) {
        ++coinsCollected_;
    } else if (t < hit + kCoinDropDelay) {
        Place(barrel.coin, {x, row}, false);
    }
}

bool PromoReel::PlayCoin(const Piece& coin, Vec2 at, float t, float archerX, float bobPhase) const {
    if (engine::Image* image = coin.image.get()) {
        image->SetSprite(SpinningCoin(t + bobPhase));
    }
    const float reach = at.x - 0.2f * cell();
    if (archerX < reach) {
        Place(coin, at + Vec2{0, std::sin(t * 5.0f + bobPhase) * 1.5f * texel_}, true);
        return false;
    }
    // The time since the pickup is recovered from the distance walked, so nothing has to be
    // remembered. At 340 units per second, 68 units past the reach are 0.2 seconds, half the
    // flight: the coin is 0.75 cells up at half opacity.
    const float flight = std::clamp((archerX - reach) / ArcherSpeed() / kCoinFlightSeconds, 0.0f, 1.0f);
    Place(coin, at + Vec2{0, flight * 1.5f * cell()}, flight < 1.0f, 1.0f - flight);
    // Stays true after the coin has faded out, so it counts until the loop ends.
    return true;
}

} // namespace quorvale
