#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// Simulates the common colour-vision deficiencies on pictures, and measures how far apart two
// colours look. The simulation is the physiologically based model of Machado, Oliveira and Fernandes
// (2009) at full severity, applied to linear RGB; the distance is CIE76, the Euclidean distance in
// CIELAB under D65, where about 2.3 is just noticeable and 10 tells colours apart at a glance.
namespace quorvale::testing {

enum class Deficiency { NONE, PROTANOPIA, DEUTERANOPIA, TRITANOPIA };

struct Lab {
    double l = 0.0;
    double a = 0.0;
    double b = 0.0;
};

namespace colour_vision_detail {

using Matrix = std::array<std::array<double, 3>, 3>;

inline const Matrix& MatrixOf(Deficiency deficiency) {
    static const Matrix kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    static const Matrix kProtanopia{
        {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
    static const Matrix kDeuteranopia{
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    static const Matrix kTritanopia{
        {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
    switch (deficiency) {
    case Deficiency::PROTANOPIA:
        return kProtanopia;
    case Deficiency::DEUTERANOPIA:
        return kDeuteranopia;
    case Deficiency::TRITANOPIA:
        return kTritanopia;
    case Deficiency::NONE:
        break;
    }
    return kIdentity;
}

inline double ToLinear(uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline uint32_t ToEncoded(double linear) {
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return static_cast<uint32_t>(std::lround(encoded * 255.0));
}

inline std::array<double, 3> LinearOf(uint32_t rgba) {
    return {ToLinear(rgba & 0xFF), ToLinear(rgba >> 8 & 0xFF), ToLinear(rgba >> 16 & 0xFF)};
}

} // namespace colour_vision_detail

// A pixel packed as the engine's textures pack it (red in the lowest byte); alpha is kept.
inline uint32_t Simulate(uint32_t rgba, Deficiency deficiency) {
    using namespace colour_vision_detail;
    const std::array<double, 3> in = LinearOf(rgba);
    const Matrix& m = MatrixOf(deficiency);
    uint32_t out = rgba & 0xFF000000u;
    for (int row = 0; row < 3; ++row) {
        const double value = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
        out |= ToEncoded(value) << (8 * row);
    }
    return out;
}

// The whole picture as a viewer with the deficiency sees it.
inline std::vector<uint32_t> Simulate(const std::vector<uint32_t>& pixels, Deficiency deficiency) {
    std::vector<uint32_t> out(pixels.size());
    std::transform(pixels.begin(), pixels.end(), out.begin(),
                   [deficiency](uint32_t p) { return Simulate(p, deficiency); });
    return out;
}

inline Lab ToLab(uint32_t rgba) {
    using namespace colour_vision_detail;
    const auto [r, g, b] = LinearOf(rgba);
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

inline double DeltaE(const Lab& p, const Lab& q) {
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

inline double DeltaE(uint32_t first, uint32_t second) {
    return DeltaE(ToLab(first), ToLab(second));
}

} // namespace quorvale::testing
