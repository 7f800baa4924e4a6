/*
 * Runs the baker from the command line in one of two modes. Both read and check the palette first;
 * one then writes a header of colour constants, the other bakes an art source and saves it as a
 * PNG. Helpers hand their reason back as a string, and Fail prints it and supplies the exit
 * status.
 */
#include "tools/baker/ArtSource.h"
#include "tools/baker/PaletteHeader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Binary mode keeps the bytes as they are, and an empty file gives empty text and still succeeds.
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

bool ReadPalette(const std::string& path, baker::PaletteFile& palette, std::string& error) {
    std::string text;
    if (!ReadFile(path, text)) {
        error = "cannot read the palette " + path;
        return false;
    }
    if (!baker::ParsePalette(text, palette, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

int WritePaletteHeader(const std::string& palettePath, const std::string& output) {
    baker::PaletteFile palette;
    std::string error;
    if (!ReadPalette(palettePath, palette, error)) {
        return Fail(error);
    }
    std::filesystem::create_directories(std::filesystem::path(output).parent_path());
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << baker::PaletteHeader(palette);
    // Flushing first brings out errors from buffered writes, so a failed write is reported in the
    // exit status.
    return out.flush() ? 0 : Fail("cannot write " + output);
}

} // namespace

// quorvale_asset_baker PALETTE SOURCE.art OUTPUT.png
// quorvale_asset_baker --palette-header PALETTE OUTPUT.h
int main(int argc, char** argv) {
    // Both modes take three arguments, so the flag must be tested before the baking form.
    if (argc == 4 && std::string(argv[1]) == "--palette-header") {
        return WritePaletteHeader(argv[2], argv[3]);
    }
    if (argc != 4) {
        return Fail("usage: quorvale_asset_baker PALETTE SOURCE.art OUTPUT.png\n"
                    "       quorvale_asset_baker --palette-header PALETTE OUTPUT.h");
    }
    baker::PaletteFile palette;
    std::string error;
    if (!ReadPalette(argv[1], palette, error)) {
        return Fail(error);
    }
    std::string artText;
    if (!ReadFile(argv[2], artText)) {
        return Fail(std::string("cannot read ") + argv[2]);
    }
    baker::Image image;
    if (!baker::BakeArt(artText, palette.colours, image, error)) {
        return Fail(std::string(argv[2]) + ": " + error);
    }
    std::filesystem::create_directories(std::filesystem::path(argv[3]).parent_path());
    // The surface borrows the pixels rather than copying them, so image must outlive it. The pitch
    // is in bytes, four to a pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height,
                                                              32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    bool saved = surface != nullptr && IMG_SavePNG(surface, argv[3]) == 0;
    // Frees only the surface, as the vector owns the pixels; null is accepted.
    SDL_FreeSurface(surface);
    return saved ? 0 : Fail(std::string("cannot write ") + argv[3] + ": " + IMG_GetError());
}
