/*
 * Builds and rewrites whole pictures for painting by changing alpha and leaving the colour bytes
 * as they are. makeHiddenCopy produces the starting copy together with the flags and the pixel
 * total; the same flags later tell showWholeDesign which pixels to make opaque. The two functions
 * that restart a copy from its source share one loop, writeFromSource, and differ just in the
 * change applied to each pixel.
 */
#include "game/painting/WorkingCopy.h"

#include <cstring>

#include "game/painting/Rgba8.h"

namespace painting {
namespace {

std::size_t pixelsOf(const lq::Texture2D& t) { return static_cast<std::size_t>(t.width()) * t.height(); }

void markAll(lq::Texture2D& t) { t.markDirty({0, 0, t.width(), t.height()}); }

}  // namespace

HiddenCopy makeHiddenCopy(const lq::Texture2D& picture, bool designReveal) {
    HiddenCopy out;
    out.copy.create(picture.width(), picture.height());
    const std::size_t n = pixelsOf(picture);
    // Leaves before the pixel loop, with no flags and a total of 0.
    if (n == 0) return out;
    if (designReveal) out.colored.assign(n, 0);
    const std::uint8_t* src = picture.rgba8();
    std::uint8_t* dst = out.copy.rgba8();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = loadPixel(src + 4 * i);
        const bool visible = (p & kAlphaMask) != 0;
        // Adds 1 or 0; any nonzero alpha counts, so a faint edge pixel weighs as much as a solid
        // one.
        out.totalPixel += visible;
        if (designReveal) out.colored[i] = visible;
        // The colour stays under alpha 0, so raising alpha alone is enough to bring the pixel
        // back.
        storePixel(dst + 4 * i, p & ~kAlphaMask);
    }
    markAll(out.copy);
    return out;
}

bool showWholeDesign(lq::Texture2D& copy, const lq::Texture2D& source,
                     const std::vector<std::uint8_t>& colored) {
    const std::size_t n = pixelsOf(copy);
    // Checked before the first write, as the loop indexes source, copy and flags with the same i.
    if (source.width() != copy.width() || source.height() != copy.height() || colored.size() != n || n == 0)
        return false;
    const std::uint8_t* src = source.rgba8();
    std::uint8_t* dst = copy.rgba8();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = loadPixel(src + 4 * i);
        // A flagged pixel of alpha 128 becomes 255; an unflagged one keeps the source's alpha.
        storePixel(dst + 4 * i, colored[i] ? p | kAlphaMask : p);
    }
    markAll(copy);
    return true;
}

namespace {

// The source's pixels, each through `change`, over the copy's width x height.
template <class Change>
bool writeFromSource(lq::Texture2D& copy, const lq::Texture2D& source, Change change) {
    if (source.empty()) return false;
    std::uint8_t* dst = copy.rgba8();
    // Equal sizes allow a straight walk over the bytes. Otherwise the source is read by
    // coordinates without scaling: a copy 4 wide over a source 2 wide asks for x = 2 and 3, beyond
    // the source's edge.
    if (source.width() == copy.width() && source.height() == copy.height()) {
        const std::uint8_t* src = source.rgba8();
        for (std::size_t i = 0; i < pixelsOf(copy); ++i)
            storePixel(dst + 4 * i, change(loadPixel(src + 4 * i)));
    } else {
        for (int y = 0; y < copy.height(); ++y)
            for (int x = 0; x < copy.width(); ++x)
                storePixel(dst + (static_cast<std::size_t>(y) * copy.width() + x) * 4,
                           change(packColor(source.getPixel(x, y))));
    }
    markAll(copy);
    return true;
}

}  // namespace

bool clearToTransparent(lq::Texture2D& copy, const lq::Texture2D& source) {
    return writeFromSource(copy, source, [](std::uint32_t p) { return p & ~kAlphaMask; });
}

// Alphas 1 to 254 pass through unchanged, so partly transparent pixels stay that way.
bool opaqueOverGaps(lq::Texture2D& copy, const lq::Texture2D& source) {
    return writeFromSource(copy, source,
                           [](std::uint32_t p) { return (p & kAlphaMask) == 0 ? p | kAlphaMask : p; });
}

lq::Texture2D visibleCopy(const lq::Texture2D& picture) {
    lq::Texture2D copy(picture.width(), picture.height());
    if (!copy.empty()) std::memcpy(copy.rgba8(), picture.rgba8(), pixelsOf(picture) * 4);
    markAll(copy);
    return copy;
}

}  // namespace painting
