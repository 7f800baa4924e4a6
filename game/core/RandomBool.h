#pragma once

namespace quorvale {

class RandomBool {
public:
    // True for probability x 100 (truncated) of the 100 possible draws from 0 to 99: 0 is never
    // true, 1 or more always. The generator is asked for Next(100) exactly once in every case, so
    // a run stays repeatable whatever the probability.
    template <class Generator> static bool Generate(Generator& generator, float probability) {
        const int draw = generator.Next(100);
        return draw < Threshold(probability);
    }

private:
    static int Threshold(float probability) {
        if (!(probability > 0.0f)) {
            return 0;
        }
        if (probability >= 1.0f) {
            return 100;
        }
        return static_cast<int>(probability * 100.0f);
    }
};

} // namespace quorvale
