#pragma once
// RGBA8 pixels as 32-bit words for the surfaces' inner loops (memcpy keeps them free of
// aliasing faults and still compiles to plain loads the vectoriser can use).
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/math.h"

namespace painting {

static_assert(std::endian::native == std::endian::little, "RGBA bytes are read as little-endian words");

// The inner loops vectorise to whatever the target has; on x86-64 a second copy for AVX2 is
// picked at load time (twice the pixels an instruction; phones use their own NEON build).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#define LQ_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define LQ_PIXEL_LOOP
#endif

constexpr std::uint32_t kAlphaMask = 0xFF000000u;  // byte 3 of R, G, B, A

inline std::uint32_t loadPixel(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline void storePixel(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

// The texture's own float-to-byte rule: clamped to [0, 1], NaN as 0, rounded to nearest.
inline std::uint32_t channelByte(float v) {
    v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    return static_cast<std::uint32_t>(v * 255.0f + 0.5f);
}

inline std::uint32_t packColor(lq::Color c) {
    return channelByte(c.r) | channelByte(c.g) << 8 | channelByte(c.b) << 16 | channelByte(c.a) << 24;
}

}  // namespace painting
