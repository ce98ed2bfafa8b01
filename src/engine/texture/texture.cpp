/*
 * Keeps a texture's pixels in main memory, four bytes each whatever the format, and tracks which
 * part still has to be uploaded. Writes gather in changed_; apply moves that area to pending_ and
 * raises the revision; takePendingUpload hands the pending area over and clears it. Reads outside
 * the texture follow the wrap mode, while writes outside it are dropped. Creating or copying gives
 * a new id, and moving carries the id along.
 */
#include "platform/texture.h"

#include <atomic>
#include <string>
#include <utility>

#include "engine/texture/channel.h"
#include "platform/log.h"
#include "platform/rect.h"

namespace lq {
namespace {

// Counts from 1, so 0 stays free for moved-from textures. The atomic keeps ids distinct across
// threads.
std::uint64_t nextId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// `size` must be positive. The remainder of a negative number is negative in C++, hence the second
// step: -1 with size 4 gives -1, then 3. Modes other than Repeat clamp to the edge.
int wrap(int v, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Repeat) return ((v % size) + size) % size;
    return v < 0 ? 0 : (v >= size ? size - 1 : v);
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format) { create(width, height, format); }

// The copy is a texture of its own with its whole area pending. changed_ is not carried over: the
// copied pixels already contain unapplied writes, and the full area covers them.
Texture2D::Texture2D(const Texture2D& other)
    : width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      wrapMode_(other.wrapMode_),
      filterMode_(other.filterMode_),
      pixels_(other.pixels_),
      pending_{0, 0, other.width_, other.height_},
      revision_(other.revision_),
      id_(nextId()) {}

Texture2D& Texture2D::operator=(const Texture2D& other) {
    // Copies first and then moves, so a failed allocation leaves this texture untouched.
    if (this != &other) *this = Texture2D(other);
    return *this;
}

Texture2D::Texture2D(Texture2D&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      format_(other.format_),
      wrapMode_(other.wrapMode_),
      filterMode_(other.filterMode_),
      pixels_(std::move(other.pixels_)),
      changed_(std::exchange(other.changed_, {})),
      pending_(std::exchange(other.pending_, {})),
      revision_(other.revision_),
      id_(std::exchange(other.id_, 0)) {
    other.pixels_.clear();
}

// The source ends as a 0x0 texture with id 0, matching the move constructor.
Texture2D& Texture2D::operator=(Texture2D&& other) noexcept {
    if (this != &other) {
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        format_ = other.format_;
        wrapMode_ = other.wrapMode_;
        filterMode_ = other.filterMode_;
        pixels_ = std::move(other.pixels_);
        // Move assignment leaves the source vector in an unspecified state, so it is cleared to
        // agree with the zero size.
        other.pixels_.clear();
        changed_ = std::exchange(other.changed_, {});
        pending_ = std::exchange(other.pending_, {});
        revision_ = other.revision_;
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Texture2D::create(int width, int height, TextureFormat format) {
    if (width < 0 || height < 0 || width > kMaxSize || height > kMaxSize) {
        log::warning("texture: refused size " + std::to_string(width) + "x" + std::to_string(height) +
                     " (sides 0.." + std::to_string(kMaxSize) + "); texture left empty");
        width = height = 0;
    }
    // One zero side makes both zero, so an empty texture has a single form: 5x0 becomes 0x0.
    if (width == 0 || height == 0) width = height = 0;
    width_ = width;
    height_ = height;
    format_ = format;
    // RGB24 starts opaque, and store leaves that byte alone; RGBA32 starts as transparent black.
    const std::uint8_t alpha = format == TextureFormat::RGB24 ? 255 : 0;
    pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
    for (std::size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = alpha;
    changed_ = {};
    pending_ = {0, 0, width, height};
    ++revision_;
    // Even when an existing texture is created again it gets a new id, since size and format may
    // differ.
    id_ = nextId();
}

// Gives the byte offset of a pixel: at width 4, pixel (1, 1) is at (1 * 4 + 1) * 4 = 20. The
// texture must not be empty, or Repeat would divide by zero.
std::size_t Texture2D::wrapIndex(int x, int y) const {
    const int wx = wrap(x, width_, wrapMode_), wy = wrap(y, height_, wrapMode_);
    return (static_cast<std::size_t>(wy) * width_ + wx) * 4;
}

Color Texture2D::getPixel(int x, int y) const {
    if (empty()) return {};
    const std::uint8_t* p = pixels_.data() + wrapIndex(x, y);
    return {channelToFloat(p[0]), channelToFloat(p[1]), channelToFloat(p[2]), channelToFloat(p[3])};
}

// Does no range check and marks nothing; callers pass coordinates inside the texture and call
// touch themselves.
void Texture2D::store(int x, int y, Color color) {
    std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    p[0] = channelToByte(color.r);
    p[1] = channelToByte(color.g);
    p[2] = channelToByte(color.b);
    if (format_ == TextureFormat::RGBA32) p[3] = channelToByte(color.a);
}

void Texture2D::setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    store(x, y, color);
    touch({x, y, 1, 1});
}

std::vector<Color> Texture2D::getPixels() const { return getPixels(0, 0, width_, height_); }

// Goes row by row from (x, y). The block may reach past the texture, where getPixel wraps or
// clamps. The size limit is tested before memory is reserved.
std::vector<Color> Texture2D::getPixels(int x, int y, int width, int height) const {
    if (width <= 0 || height <= 0) return {};
    if (width > kMaxSize || height > kMaxSize) {
        log::warning("texture: refused to read a " + std::to_string(width) + "x" + std::to_string(height) +
                     " block (sides 1.." + std::to_string(kMaxSize) + ")");
        return {};
    }
    std::vector<Color> out;
    out.reserve(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) out.push_back(getPixel(x + col, y + row));
    return out;
}

void Texture2D::setPixels(std::span<const Color> colors) { setPixels(0, 0, width_, height_, colors); }

void Texture2D::setPixels(int x, int y, int width, int height, std::span<const Color> colors) {
    // Tested before the count below, where a negative side would turn into a huge unsigned number.
    if (width <= 0 || height <= 0) return;
    if (colors.size() != static_cast<std::size_t>(width) * height) {
        log::warning("texture: setPixels got " + std::to_string(colors.size()) + " colours for a " +
                     std::to_string(width) + "x" + std::to_string(height) + " block; nothing written");
        return;
    }
    // Only the part inside the texture is written, but `colors` is still indexed by the full
    // block: with x = -1 and width 3, column 0 takes colour 1 of its row.
    const RectI inside = intersect({x, y, width, height}, {0, 0, width_, height_});
    for (int row = inside.y; row < inside.y + inside.height; ++row)
        for (int col = inside.x; col < inside.x + inside.width; ++col)
            store(col, row, colors[static_cast<std::size_t>(row - y) * width + (col - x)]);
    touch(inside);
}

// Grows the area by uniting, which relies on unite ignoring an empty rectangle, since changed_
// starts as one.
void Texture2D::touch(RectI area) { changed_ = unite(changed_, area); }

void Texture2D::markDirty(RectI area) { touch(intersect(area, {0, 0, width_, height_})); }

void Texture2D::apply() {
    // With nothing changed the revision stays the same, so a needless apply causes no new upload.
    if (isEmpty(changed_)) return;
    // United with what is still waiting, so several applies before one upload lose nothing.
    pending_ = unite(pending_, changed_);
    changed_ = {};
    ++revision_;
}

RectI Texture2D::takePendingUpload() { return std::exchange(pending_, {}); }

}  // namespace lq
