#pragma once

#include <cstdint>

namespace grindstar {

// A uniform source of single-precision values in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
};

// The game's own generator: a 24-bit linear congruential generator that is
// never seeded, so every start of the program skates the same runs.
class UnseededRandom final : public RandomSource {
public:
    float next() override {
        state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
        return static_cast<float>(state_) / 16777216.0f;
    }

private:
    std::uint32_t state_ = 327680;
};

}  // namespace grindstar
