#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SdlTexturePages.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Texture;

// Draws draw lists through one SDL renderer and keeps the uploaded copy of every texture it met.
class SdlSpriteDrawer {
public:
    enum class Mode {
        // One SDL_RenderCopy per quad: the fastest path of SDL's software renderer.
        Copies,
        // Runs of quads whose textures share a page go out as one SDL_RenderGeometry call.
        Batched,
    };

    SdlSpriteDrawer(SDL_Renderer* renderer, Mode mode);
    ~SdlSpriteDrawer();
    SdlSpriteDrawer(const SdlSpriteDrawer&) = delete;
    SdlSpriteDrawer& operator=(const SdlSpriteDrawer&) = delete;

    // Clears, draws and flushes; presenting is the caller's business.
    void Draw(const DrawList& list);
    // The uploaded copy of a texture, made on first use and remade when its pixels changed.
    SDL_Texture* Upload(const Texture& texture);
    // The geometry calls of the last Draw.
    int batchesDrawn() const { return batchesDrawn_; }

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        std::weak_ptr<const Texture> source;
    };
    void DrawCopy(const DrawQuad& quad);
    void AppendGeometry(const DrawQuad& quad);
    void FlushGeometry();
    void ForgetDeadTextures();
    SDL_Texture* Remember(const Texture& source, SDL_Texture* uploaded);

    SDL_Renderer* renderer_;
    Mode mode_;
    // The copies' textures, one uploaded texture each.
    std::unordered_map<uint64_t, Uploaded> uploads_;
    // The batches' textures.
    SdlTexturePages pages_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    int batchesDrawn_ = 0;
    int framesSincePurge_ = 0;
    // Consecutive quads mostly share a texture: the last look-up answers them without the map.
    uint64_t lastId_ = 0;
    uint64_t lastVersion_ = 0;
    SDL_Texture* lastUpload_ = nullptr;
};

} // namespace engine
