#include "tools/baker/ArtSource.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "quorvale_asset_baker: %s\n", message.c_str());
    return 1;
}

} // namespace

// quorvale_asset_baker PALETTE SOURCE.art OUTPUT.png
int main(int argc, char** argv) {
    if (argc != 4) {
        return Fail("usage: quorvale_asset_baker PALETTE SOURCE.art OUTPUT.png");
    }
    std::string paletteText;
    std::string artText;
    if (!ReadFile(argv[1], paletteText)) {
        return Fail(std::string("cannot read the palette ") + argv[1]);
    }
    if (!ReadFile(argv[2], artText)) {
        return Fail(std::string("cannot read ") + argv[2]);
    }
    baker::Palette palette{};
    baker::Image image;
    std::string error;
    if (!baker::ParsePalette(paletteText, palette, error)) {
        return Fail(std::string(argv[1]) + ": " + error);
    }
    if (!baker::BakeArt(artText, palette, image, error)) {
        return Fail(std::string(argv[2]) + ": " + error);
    }
    std::filesystem::create_directories(std::filesystem::path(argv[3]).parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height,
                                                              32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    bool saved = surface != nullptr && IMG_SavePNG(surface, argv[3]) == 0;
    SDL_FreeSurface(surface);
    return saved ? 0 : Fail(std::string("cannot write ") + argv[3] + ": " + IMG_GetError());
}
