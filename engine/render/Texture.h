#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

// An RGBA image in memory, rows stored top to bottom as in the PNG file. Sprites address it in
// pixels counted from the lower-left corner. Backends upload it once per id and version.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static constexpr const char* kAssetExtension = ".png";

    // Pixels are 0xAABBGGRR words, i.e. the bytes R, G, B, A in memory order.
    Texture(int width, int height, std::vector<uint32_t> pixels);

    static std::shared_ptr<Texture> Create(int width, int height, std::vector<uint32_t> pixels);
    static std::shared_ptr<Texture> Solid(int width, int height, uint32_t rgba);
    // Null with a warning when the file cannot be read as an image.
    static std::shared_ptr<Texture> LoadAsset(const std::filesystem::path& file);

    static constexpr uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
               static_cast<uint32_t>(a) << 24;
    }
    static constexpr uint8_t Alpha(uint32_t rgba) { return static_cast<uint8_t>(rgba >> 24); }

    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t id() const { return id_; }
    // Raised by every change of the pixels so that uploaded copies are refreshed.
    uint64_t version() const { return version_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    // Pixel at (x, y) counted from the lower-left corner; transparent outside the image.
    uint32_t PixelFromBottom(int x, int y) const;
    void SetPixelFromBottom(int x, int y, uint32_t rgba);

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    uint64_t id_;
    uint64_t version_ = 0;
};

} // namespace engine
