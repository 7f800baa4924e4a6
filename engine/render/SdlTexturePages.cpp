/*
 * Packs many small textures into a few large SDL textures, the pages, so that quads with different
 * textures can be drawn in one call. Find is the way in: it answers from the last look-up or from
 * entries_, uploads changed pixels again, and lets Add place a texture it has not met. Add
 * reserves room on a page, or gives the texture an SDL texture of its own. ForgetDeadTextures
 * drops entries whose source has died and may repack the pages, so places handed out earlier must
 * not be used after it.
 */
#include "engine/render/SdlTexturePages.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

// The new texture has no pixels yet; UploadFramed fills it. Nearest scaling keeps pixel art sharp,
// and blending lets transparent pixels show what is behind. Returns null on failure, after a
// warning.
SDL_Texture* CreateUploaded(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        Log::Warning(std::string("Cannot upload a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

} // namespace

SdlTexturePages::SdlTexturePages(SDL_Renderer* renderer, int pageSize)
    : renderer_(renderer), pageSize_(pageSize) {}

SdlTexturePages::~SdlTexturePages() {
    for (auto& [id, entry] : entries_) {
        // A negative index marks a texture that does not lie on a shared page. The others only
        // point at a page, which the second loop destroys once.
        if (entry.page < 0) {
            SDL_DestroyTexture(entry.place.page);
        }
    }
    for (Page& page : pages_) {
        SDL_DestroyTexture(page.texture);
    }
}

SdlTexturePages::Place SdlTexturePages::Find(const Texture& texture) {
    if (texture.id() == lastId_ && texture.version() == lastVersion_) {
        return lastPlace_;
    }
    lastId_ = texture.id();
    lastVersion_ = texture.version();
    auto it = entries_.find(texture.id());
    if (it == entries_.end()) {
        // A failed placement is stored too, so later calls return a place without a page instead
        // of trying again and warning each time.
        lastPlace_ = entries_.emplace(texture.id(), Add(texture)).first->second.place;
        return lastPlace_;
    }
    Entry& entry = it->second;
    if (entry.version != texture.version() && entry.place.page != nullptr) {
        // A texture keeps its size, so its changed pixels go where the old ones were.
        const bool framed = entry.page >= 0;
        // The place names the texture's own first pixel, while the upload starts at its frame: a
        // place of 11, 21 goes back to 10, 20. A texture with its own SDL texture has no frame and
        // starts at 0, 0.
        UploadFramed(texture, entry.place.page, entry.place.x - (framed ? 1 : 0),
                     entry.place.y - (framed ? 1 : 0), framed);
    }
    entry.version = texture.version();
    lastPlace_ = entry.place;
    return lastPlace_;
}

SdlTexturePages::Entry SdlTexturePages::Add(const Texture& texture) {
    Entry entry;
    entry.version = texture.version();
    entry.source = texture.weak_from_this();
    entry.width = texture.width();
    entry.height = texture.height();
    if (entry.width <= 0 || entry.height <= 0) {
        return entry;
    }
    int page = 0;
    int x = 0;
    int y = 0;
    // The two extra pixels each way hold the frame, so a 16 x 16 texture takes 18 x 18 and adds
    // 324 to the page's live area. If there is no room or the upload fails, the texture gets its
    // own SDL texture below.
    if (Reserve(entry.width + 2, entry.height + 2, page, x, y) &&
        UploadFramed(texture, pages_[page].texture, x, y, true)) {
        pages_[page].liveArea += int64_t{entry.width + 2} * (entry.height + 2);
        entry.page = page;
        entry.place = {pages_[page].texture, x + 1, y + 1, static_cast<float>(pageSize_),
                       static_cast<float>(pageSize_)};
        return entry;
    }
    SDL_Texture* own = CreateUploaded(renderer_, entry.width, entry.height);
    if (own == nullptr || !UploadFramed(texture, own, 0, 0, false)) {
        SDL_DestroyTexture(own);
        return entry;
    }
    entry.place = {own, 0, 0, static_cast<float>(entry.width), static_cast<float>(entry.height)};
    return entry;
}

// Fills pages in rows from left to right, each row as high as its tallest texture. x and y receive
// the corner of the reserved area, frame included.
bool SdlTexturePages::Reserve(int width, int height, int& page, int& x, int& y) {
    if (width > pageSize_ || height > pageSize_) {
        return false;
    }
    // Runs one step past the existing pages; that last step makes a new page. The size check above
    // ensures that an empty page has room.
    for (size_t i = 0; i <= pages_.size(); ++i) {
        if (i == pages_.size()) {
            SDL_Texture* texture = CreateUploaded(renderer_, pageSize_, pageSize_);
            if (texture == nullptr) {
                return false;
            }
            pages_.push_back({texture});
        }
        // Works on a copy, so a page that turns out to be too full keeps its current row open for
        // smaller textures.
        Page candidate = pages_[i];
        // With a page size of 256 and nextX at 250, a width of 18 would end at 268, so a new row
        // starts below the current one.
        if (candidate.nextX + width > pageSize_) {
            candidate.rowY += candidate.rowHeight;
            candidate.rowHeight = 0;
            candidate.nextX = 0;
        }
        if (candidate.rowY + height > pageSize_) {
            continue;
        }
        page = static_cast<int>(i);
        x = candidate.nextX;
        y = candidate.rowY;
        candidate.nextX += width;
        candidate.rowHeight = std::max(candidate.rowHeight, height);
        pages_[i] = candidate;
        return true;
    }
    return false;
}

bool SdlTexturePages::UploadFramed(const Texture& texture, SDL_Texture* target, int x, int y, bool framed) {
    const int w = texture.width();
    const int h = texture.height();
    const uint32_t* pixels = texture.pixels().data();
    SDL_Rect rect{x, y, w, h};
    // The frame repeats the texture's edge pixels, so a sample that falls just outside reads the
    // same colour and not a neighbour on the page. For a height of 16, rows 0 to 17 take source
    // rows 0, 0, 1 and so on up to 15, 15.
    if (framed) {
        rect = {x, y, w + 2, h + 2};
        framed_.resize(static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h));
        for (int row = 0; row < rect.h; ++row) {
            const uint32_t* source = pixels + static_cast<size_t>(std::clamp(row - 1, 0, h - 1)) * w;
            uint32_t* out = framed_.data() + static_cast<size_t>(row) * rect.w;
            out[0] = source[0];
            std::copy(source, source + w, out + 1);
            out[w + 1] = source[w - 1];
        }
        pixels = framed_.data();
    }
    // The pitch is the length of one row in bytes, at four bytes per pixel, and includes the frame
    // when there is one.
    if (SDL_UpdateTexture(target, &rect, pixels, rect.w * 4) != 0) {
        Log::Warning(std::string("Cannot upload a texture: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlTexturePages::ForgetDeadTextures() {
    // Repacking moves living textures too, so the remembered place may not outlast this call.
    lastId_ = 0;
    int64_t liveArea = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        if (it->second.page < 0) {
            SDL_DestroyTexture(it->second.place.page);
        } else {
            // Only the count goes down. Reserve does not go back to the gap, so the room becomes
            // usable again through repacking.
            pages_[it->second.page].liveArea -= int64_t{it->second.width + 2} * (it->second.height + 2);
        }
        it = entries_.erase(it);
    }
    for (const Page& page : pages_) {
        liveArea += page.liveArea;
    }
    const int64_t room = static_cast<int64_t>(pages_.size()) * pageSize_ * pageSize_;
    // Repacks when nothing on the pages is alive, or when several pages are less than half used:
    // two pages of 256 x 256 have 131072 pixels of room and are repacked below 65536. A single
    // page with something alive on it is left alone.
    if (!pages_.empty() && (liveArea == 0 || (pages_.size() > 1 && liveArea * 2 < room))) {
        RepackPages();
    }
}

// Destroys all pages and places their living textures again from the source pixels. Until an entry
// has been added again its page pointer is stale, so it is only compared with null here.
void SdlTexturePages::RepackPages() {
    for (Page& page : pages_) {
        SDL_DestroyTexture(page.texture);
    }
    pages_.clear();
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The lock keeps the source alive while Add reads its pixels.
        std::shared_ptr<const Texture> source = it->second.source.lock();
        // Textures with their own SDL texture, or with none, are not affected by the pages and
        // stay as they are.
        if (it->second.page < 0 || it->second.place.page == nullptr) {
            ++it;
        } else if (source == nullptr) {
            it = entries_.erase(it);
        } else {
            it->second = Add(*source);
            ++it;
        }
    }
}

} // namespace engine
