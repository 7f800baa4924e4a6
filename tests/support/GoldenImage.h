#pragma once

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace quorvale::testing {

// Where a test writes the screenshot NAME before comparing it; the process id keeps parallel test
// processes apart.
inline std::filesystem::path TemporaryScreenshotPath(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(getpid()) + ".png");
}

// Compares a screenshot with a committed golden image. Channels may differ by a little (rounding
// in the blending) and a small share of pixels by more. A mismatch leaves the actual picture next
// to the golden one; QUORVALE_UPDATE_GOLDEN=1 makes the screenshot the new golden image.
inline ::testing::AssertionResult MatchesGoldenImage(const std::filesystem::path& shot,
                                                     const std::filesystem::path& golden,
                                                     double differentPixelShare = 0.002) {
    namespace fs = std::filesystem;
    constexpr int kChannelTolerance = 8;
    if (std::getenv("QUORVALE_UPDATE_GOLDEN") != nullptr) {
        fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
    }
    auto actual = engine::Texture::LoadAsset(shot);
    auto expected = engine::Texture::LoadAsset(golden);
    if (actual == nullptr || expected == nullptr) {
        return ::testing::AssertionFailure() << "cannot read " << (actual ? golden : shot);
    }
    fs::path actualCopy = golden;
    actualCopy.replace_extension(".actual.png");
    size_t different = 0;
    const bool sameSize = actual->width() == expected->width() && actual->height() == expected->height();
    if (sameSize) {
        for (size_t i = 0; i < actual->pixels().size(); ++i) {
            const uint32_t a = actual->pixels()[i];
            const uint32_t b = expected->pixels()[i];
            for (int shift = 0; shift < 32; shift += 8) {
                if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) >
                    kChannelTolerance) {
                    ++different;
                    break;
                }
            }
        }
    }
    if (sameSize && static_cast<double>(different) <=
                        differentPixelShare * static_cast<double>(actual->pixels().size())) {
        fs::remove(actualCopy);
        return ::testing::AssertionSuccess();
    }
    fs::copy_file(shot, actualCopy, fs::copy_options::overwrite_existing);
    return ::testing::AssertionFailure()
           << (sameSize ? std::to_string(different) + " pixels differ" : std::string("the sizes differ"))
           << "; the actual picture is in " << actualCopy;
}

} // namespace quorvale::testing
