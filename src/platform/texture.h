#pragma once
// Textures with CPU pixel access, and PNG files.
//
// Contract
// - Pixels are addressed (x, y) from the lower-left corner: y = 0 is the bottom row, and
//   whole-texture arrays are bottom row first (index = y * width + x).
// - Storage is always 8-bit RGBA, 4 bytes a pixel, rows of width * 4 bytes, no padding.
//   An RGB24 texture keeps its alpha at 255: it reads alpha 1 and ignores written alpha.
// - Colours convert exactly: byte v reads as v / 255.0f (255 is exactly 1.0f, 0 exactly 0.0f);
//   a written float is clamped to [0, 1] (NaN counts as 0) and rounded to the nearest byte.
// - Out of range: getPixel and block reads outside the texture read the pixel the wrap mode
//   gives (Clamp: the nearest edge pixel; Repeat: tiled); an empty texture reads Color{}.
//   setPixel and block writes drop the pixels outside the texture. Neither logs.
// - Uploads: set* calls record the changed rectangle; code writing through rgba8() must call
//   markDirty with what it wrote. apply() publishes everything changed since the last apply
//   and, when that is not empty, advances revision(). The renderer, the single consumer,
//   takes the published rectangle with takePendingUpload(). Writes show after apply()
//   (except that a texture drawn for the first time shows all its pixels).
// - id() names the pixel storage for caches: unique in the process, new for every create()
//   and for every copy. A moved-from texture is empty.
// - Threads: a texture belongs to one thread at a time (the main thread, as a rule). Reading
//   a texture nobody writes is safe from several threads.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/math.h"

namespace lq {

enum class TextureFormat { RGBA32, RGB24 };
enum class TextureWrapMode { Clamp, Repeat };
enum class FilterMode { Point, Bilinear };

class Texture2D {
public:
    // Larger sides are refused: a damaged or hostile file must not allocate gigabytes.
    static constexpr int kMaxSize = 8192;

    Texture2D() = default;  // empty, 0 x 0
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D& other);
    Texture2D(Texture2D&& other) noexcept;
    Texture2D& operator=(Texture2D&& other) noexcept;
    ~Texture2D() = default;

    // Replaces the texture by a transparent black one (RGB24: opaque black), the whole of it
    // pending upload. A size of 0 gives an empty texture; a negative size or a side above
    // kMaxSize logs one warning and gives an empty texture.
    void create(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    TextureFormat format() const { return format_; }

    TextureWrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
    FilterMode filterMode() const { return filterMode_; }
    void setFilterMode(FilterMode mode) { filterMode_ = mode; }

    Color getPixel(int x, int y) const;
    void setPixel(int x, int y, Color color);
    std::vector<Color> getPixels() const;  // width * height colours, bottom row first
    // A block of width * height colours, bottom row first; empty when the block is, and
    // (with one warning) when a side is above kMaxSize.
    std::vector<Color> getPixels(int x, int y, int width, int height) const;
    // colors.size() must be width() * height() (block: width * height); otherwise one
    // warning is logged and nothing changes.
    void setPixels(std::span<const Color> colors);
    void setPixels(int x, int y, int width, int height, std::span<const Color> colors);

    // The storage itself, for hot paths: bottom row first, width * 4 bytes a row, RGBA.
    // Valid until the next create() or assignment. Writers call markDirty.
    std::uint8_t* rgba8() { return pixels_.data(); }
    const std::uint8_t* rgba8() const { return pixels_.data(); }
    void markDirty(RectI area);  // clipped to the texture

    void apply();
    RectI takePendingUpload();  // empty when nothing was published since the last take
    std::uint64_t revision() const { return revision_; }
    std::uint64_t id() const { return id_; }

private:
    void store(int x, int y, Color color);  // (x, y) inside
    void touch(RectI area);
    std::size_t wrapIndex(int x, int y) const;

    int width_ = 0, height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    TextureWrapMode wrapMode_ = TextureWrapMode::Clamp;
    FilterMode filterMode_ = FilterMode::Bilinear;
    std::vector<std::uint8_t> pixels_;
    RectI changed_{}, pending_{};
    std::uint64_t revision_ = 0;
    std::uint64_t id_ = 0;
};

// ---- PNG ----------------------------------------------------------------------------------

enum class PixelLayout { RGBA8, RGB8 };

// Pixels someone else owns: rows of width * (4 or 3) bytes, no padding.
struct ImageView {
    const std::uint8_t* pixels = nullptr;
    int width = 0, height = 0;
    PixelLayout layout = PixelLayout::RGBA8;
    bool bottomRowFirst = true;  // the system's order; false for top-down buffers
};

// PNG bytes with libpng, zlib level 1 and the Up filter (speed over size: a screen capture
// must not cost a frame). RGBA8 views give RGBA files, RGB8 views RGB files; an RGB24
// texture gives an RGB file. An empty image or a failure logs one line and returns {}.
// Threads: any thread; the pixels must stay alive and unchanged during the call, so to
// encode while the game keeps drawing, encode a copy the worker owns.
std::vector<std::uint8_t> encodePng(const ImageView& image);
std::vector<std::uint8_t> encodePng(const Texture2D& texture);

// Decodes any PNG into a texture: RGBA32 when the file has alpha (or transparency),
// else RGB24; Clamp and Bilinear. Damaged, truncated or oversized (side above kMaxSize)
// input logs one line and returns an empty texture. Threads: any thread.
Texture2D decodePng(std::span<const std::uint8_t> bytes);
Texture2D loadPngFile(const std::string& path);

}  // namespace lq
