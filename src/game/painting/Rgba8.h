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
// Not under the sanitizers: their runtimes are not up yet when the loader picks the copy.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__) \
    && !defined(__SANITIZE_THREAD__)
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

// Eight pixels as one value; gcc maps it to the target's vector registers (one AVX2 register,
// two SSE2 or NEON ones). Only ever a local or a reference: by value it would change the ABI.
using Pixels8 = std::uint32_t __attribute__((vector_size(32)));

inline void loadPixels8(Pixels8& v, const std::uint8_t* p) { std::memcpy(&v, p, sizeof v); }
inline void storePixels8(std::uint8_t* p, const Pixels8& v) { std::memcpy(p, &v, sizeof v); }

inline int sumLanes(const Pixels8& v) {
    int sum = 0;
    for (int lane = 0; lane < 8; ++lane) sum += static_cast<int>(v[lane]);
    return sum;
}

// Runs over n pixels for a step that may safely see a pixel twice: `chunk(k)` on pixels
// [k, k + 8), the last eight first and then from the start (overlapping them rather than
// finishing one by one; by the time the overlap is loaded its store has left the store
// buffer, as a load only partly covered by a store in flight stalls). Below eight pixels
// `one(k)` runs per pixel.
template <class Chunk, class One>
[[gnu::always_inline]] inline void runsOfEight(int n, Chunk chunk, One one) {
    if (n < 8) {
        for (int k = 0; k < n; ++k) one(k);
        return;
    }
    chunk(n - 8);
    for (int k = 0; k + 8 < n; k += 8) chunk(k);
}

// The texture's own float-to-byte rule: clamped to [0, 1], NaN as 0, rounded to nearest.
inline std::uint32_t channelByte(float v) {
    v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    return static_cast<std::uint32_t>(v * 255.0f + 0.5f);
}

inline std::uint32_t packColor(lq::Color c) {
    return channelByte(c.r) | channelByte(c.g) << 8 | channelByte(c.b) << 16 | channelByte(c.a) << 24;
}

}  // namespace painting
