#pragma once
// Converting colour channels between floats and bytes, the same way everywhere: a byte v
// reads v / 255 (255 is exactly 1); a float is clamped to [0, 1], NaN to 0, and rounded.
#include <cstdint>

namespace lq {

inline float channelToFloat(std::uint8_t v) { return v / 255.0f; }

inline std::uint8_t channelToByte(float v) {
    v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;  // written so that NaN maps to 0
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

}  // namespace lq
