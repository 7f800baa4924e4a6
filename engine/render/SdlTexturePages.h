#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// Small textures share a few large uploaded textures, pages, so that sprites of different textures
// drawn in turn (a monster, its shadow, the next monster) go out as one draw call; a texture too
// large for a page has an uploaded texture of its own. Each texture on a page is framed by a copy
// of its edge texels, so that sampling at its border finds what a texture of its own would.
class SdlTexturePages {
public:
    static constexpr int kPageSize = 1024;

    // Where a texture's texels are: its top-left texel at (x, y) of `page`, which measures
    // `pageWidth` by `pageHeight`. `page` is null when the texture cannot be uploaded.
    struct Place {
        SDL_Texture* page = nullptr;
        int x = 0;
        int y = 0;
        float pageWidth = 1.0f;
        float pageHeight = 1.0f;
    };

    SdlTexturePages(SDL_Renderer* renderer, int pageSize = kPageSize);
    ~SdlTexturePages();
    SdlTexturePages(const SdlTexturePages&) = delete;
    SdlTexturePages& operator=(const SdlTexturePages&) = delete;

    // The texture's place, uploaded on first use and again when its pixels changed.
    Place Find(const Texture& texture);
    // Forgets the textures that are gone; when they leave most of the pages' room unused, the live
    // ones are packed anew. Never between a Find and the drawing of what it found.
    void ForgetDeadTextures();
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    // Rows of slots, filled left to right, each row as tall as its tallest slot.
    struct Page {
        SDL_Texture* texture = nullptr;
        int rowY = 0;
        int rowHeight = 0;
        int nextX = 0;
        int64_t liveArea = 0;
    };
    struct Entry {
        Place place;
        // Index in pages_, or -1 for a texture of its own.
        int page = -1;
        int width = 0;
        int height = 0;
        uint64_t version = 0;
        std::weak_ptr<const Texture> source;
    };
    Entry Add(const Texture& texture);
    bool Reserve(int width, int height, int& page, int& x, int& y);
    // Writes the texture's texels at (x, y) of `target`, framed by a copy of its edges when `framed`.
    bool UploadFramed(const Texture& texture, SDL_Texture* target, int x, int y, bool framed);
    void RepackPages();

    SDL_Renderer* renderer_;
    int pageSize_;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<uint32_t> framed_;
    // Consecutive sprites mostly share a texture: the last look-up answers them without the map.
    uint64_t lastId_ = 0;
    uint64_t lastVersion_ = 0;
    Place lastPlace_;
};

} // namespace engine
