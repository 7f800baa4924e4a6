/*
 * Turns a frame's draw list into SDL calls, in the order of its quads. Draw clears the target,
 * limits drawing to the viewport if there are bars, and sends each quad down one of two paths.
 * Copies mode draws it at once from a texture of its own in uploads_; Batched mode collects
 * corners in vertices_ and indices_ until the shared page changes, then sends them as one call.
 * Every 600 draws, copies whose source texture has died are released. The SDL renderer is borrowed
 * and must outlive this object.
 */
#include "engine/render/SdlSpriteDrawer.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {

// Counted in calls of Draw, so about ten seconds at 60 frames per second.
constexpr int kFramesBetweenPurges = 600;

// Adding a half rounds to the nearest byte instead of down: 0.5 becomes 127.5, then 128. The clamp
// keeps values above 1 from wrapping round.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(math::Clamp01(v) * 255.0f + 0.5f);
}

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

} // namespace

SdlSpriteDrawer::SdlSpriteDrawer(SDL_Renderer* renderer, Mode mode)
    : renderer_(renderer), mode_(mode), pages_(renderer) {}

SdlSpriteDrawer::~SdlSpriteDrawer() {
    for (auto& [id, upload] : uploads_) {
        SDL_DestroyTexture(upload.texture);
    }
}

// Looks in the last answer first, then in the map. A failed upload returns null and is not
// recorded, so the next use tries again.
SDL_Texture* SdlSpriteDrawer::Upload(const Texture& texture) {
    if (texture.id() == lastId_ && texture.version() == lastVersion_) {
        return lastUpload_;
    }
    auto it = uploads_.find(texture.id());
    if (it != uploads_.end() && it->second.version == texture.version()) {
        return Remember(texture, it->second.texture);
    }
    // The entry is out of date here: its version differs from the texture's, so the old copy goes
    // before a new one is made.
    if (it != uploads_.end()) {
        SDL_DestroyTexture(it->second.texture);
        uploads_.erase(it);
    }
    // The surface only borrows the texture's pixels, and SDL's signature asks for a non-const
    // pointer. SDL_CreateTextureFromSurface copies them, so the surface can be freed straight
    // away.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(texture.pixels().data()), texture.width(),
                                           texture.height(), 32, texture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* uploaded = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    SDL_FreeSurface(surface);
    if (uploaded == nullptr) {
        Log::Warning(std::string("Cannot upload a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeNearest);
    // The weak pointer lets the purge notice that the source has died without keeping it alive. A
    // texture not owned by a shared_ptr counts as dead at the next purge and is uploaded again on
    // its next use.
    uploads_[texture.id()] = {uploaded, texture.version(), texture.weak_from_this()};
    return Remember(texture, uploaded);
}

SDL_Texture* SdlSpriteDrawer::Remember(const Texture& source, SDL_Texture* uploaded) {
    lastId_ = source.id();
    lastVersion_ = source.version();
    lastUpload_ = uploaded;
    return uploaded;
}

void SdlSpriteDrawer::Draw(const DrawList& list) {
    batchesDrawn_ = 0;
    // A frame with bars leaves its clip rectangle set. Without this reset, a following full-screen
    // frame, which sets none, would still be cut to the old viewport.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const RectInt& v = list.viewport;
    // Without bars one clear paints the background; a second full-screen fill costs as much as the sprites.
    bool fullScreen = v.x <= 0 && v.y <= 0 && v.x + v.width >= outputWidth && v.y + v.height >= outputHeight;
    // On a 1280 x 720 output, a viewport of the same size clears straight to the background. One
    // of 960 x 720 at x 160 clears to the letterbox colour, and the background is filled in below.
    SDL_Color clear = ToSdl(list.hasCamera && fullScreen ? list.background : list.letterbox);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    if (list.hasCamera) {
        SDL_Rect viewport{v.x, v.y, v.width, v.height};
        if (!fullScreen) {
            SDL_Color background = ToSdl(list.background);
            SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
            SDL_RenderFillRect(renderer_, &viewport);
            SDL_RenderSetClipRect(renderer_, &viewport);
        }
        for (const DrawQuad& quad : list.quads) {
            if (mode_ == Mode::Batched) {
                AppendGeometry(quad);
            } else {
                DrawCopy(quad);
            }
        }
        // Sends the last run, which no page change has pushed out. In Copies mode there is nothing
        // collected and this draws nothing.
        FlushGeometry();
    }
    // Comes before the purge, so the frame's queued commands are carried out before any texture is
    // destroyed.
    SDL_RenderFlush(renderer_);
    if (++framesSincePurge_ >= kFramesBetweenPurges) {
        ForgetDeadTextures();
    }
}

void SdlSpriteDrawer::DrawCopy(const DrawQuad& quad) {
    SDL_Texture* texture = Upload(*quad.texture);
    if (texture == nullptr) {
        return;
    }
    SDL_Color c = ToSdl(quad.color);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 0;
    // The colour and alpha factors stay on the texture between draws, so they are set only when
    // this quad needs different ones.
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    if (r != c.r || g != c.g || b != c.b || a != c.a) {
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
    }
    SDL_Rect source{quad.source.x, quad.source.y, quad.source.width, quad.source.height};
    // An upright, unflipped quad takes the plain copy with whole pixels: a target x of 10.9 is cut
    // to 10. Rotated or flipped quads keep their fractions.
    if (quad.angleDegrees == 0.0f && !quad.flipX && !quad.flipY) {
        SDL_Rect target{static_cast<int>(quad.target.x), static_cast<int>(quad.target.y),
                        static_cast<int>(quad.target.width), static_cast<int>(quad.target.height)};
        SDL_RenderCopy(renderer_, texture, &source, &target);
        return;
    }
    SDL_FRect target{quad.target.x, quad.target.y, quad.target.width, quad.target.height};
    SDL_FPoint pivot{quad.pivot.x, quad.pivot.y};
    int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, texture, &source, &target, quad.angleDegrees, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlSpriteDrawer::AppendGeometry(const DrawQuad& quad) {
    const SdlTexturePages::Place place = pages_.Find(*quad.texture);
    if (place.page == nullptr) {
        return;
    }
    // Quads of one page can share a call, but a new page ends the run. Sending the old run first
    // keeps the draw order.
    if (place.page != batchTexture_) {
        FlushGeometry();
        batchTexture_ = place.page;
    }
    // Texture coordinates are fractions of the whole page: a texture placed at x 1 with source x
    // 16 and width 16 on a page 256 wide spans 17/256 to 33/256. A flip only swaps the two ends.
    float u0 = static_cast<float>(place.x + quad.source.x) / place.pageWidth;
    float v0 = static_cast<float>(place.y + quad.source.y) / place.pageHeight;
    float u1 = static_cast<float>(place.x + quad.source.x + quad.source.width) / place.pageWidth;
    float v1 = static_cast<float>(place.y + quad.source.y + quad.source.height) / place.pageHeight;
    if (quad.flipX) {
        std::swap(u0, u1);
    }
    if (quad.flipY) {
        std::swap(v0, v1);
    }
    const Rect& r = quad.target;
    Vec2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    if (quad.angleDegrees != 0.0f) {
        // The pivot is relative to the target's corner, so it is moved to target pixels before the
        // corners turn about it.
        Vec2 center{r.x + quad.pivot.x, r.y + quad.pivot.y};
        for (Vec2& corner : corners) {
            corner = center + math::Rotate(corner - center, quad.angleDegrees);
        }
    }
    SDL_Color c = ToSdl(quad.color);
    // Two triangles share the corners 0 and 2. For the second quad of a run `first` is 4, which
    // gives the indices 4, 5, 6 and 4, 6, 7.
    int first = static_cast<int>(vertices_.size());
    vertices_.push_back({{corners[0].x, corners[0].y}, c, {u0, v0}});
    vertices_.push_back({{corners[1].x, corners[1].y}, c, {u1, v0}});
    vertices_.push_back({{corners[2].x, corners[2].y}, c, {u1, v1}});
    vertices_.push_back({{corners[3].x, corners[3].y}, c, {u0, v1}});
    for (int i : {0, 1, 2, 0, 2, 3}) {
        indices_.push_back(first + i);
    }
}

void SdlSpriteDrawer::FlushGeometry() {
    if (!vertices_.empty()) {
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++batchesDrawn_;
    }
    // Clearing keeps the vectors' memory for the next run. The null page makes the next quad start
    // a new one.
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

void SdlSpriteDrawer::ForgetDeadTextures() {
    framesSincePurge_ = 0;
    pages_.ForgetDeadTextures();
    // Drops the remembered look-up, whose texture may be among those destroyed below.
    lastId_ = 0;
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
