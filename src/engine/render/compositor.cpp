/*
 * Turns a list of draw items into pixels by preparing, comparing and painting. record() resolves
 * each item to samplers and frame bounds, refreshing the premultiplied texture copies on the way;
 * collectDirty() then compares the result with the previous list and adds the pixels that may
 * differ to a pending region. flush() fills that region with the clear colour and repaints the
 * items that meet it, bottom to top, inside its boxes. Items, clips and textures count rows
 * upwards while the frame and the copies count them downwards, so each crossing between the two
 * flips y.
 */
#include "engine/render/compositor.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/texture/channel.h"
#include "platform/rect.h"

namespace lq {
namespace {

// Affine maps in double; pixman's 16.16 transforms are made from these at the end.
struct Xf {
    // Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty): a and b are where a step in x goes, c and d
    // where a step in y goes.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Xf from(const Affine2D& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }
    static Xf translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Xf flipY(double height) { return {1, 0, 0, -1, 0, height}; }  // y -> height - y

    Xf operator*(const Xf& o) const {  // this after o
        const double ra = a * o.a + c * o.b, rb = b * o.a + d * o.b;
        const double rc = a * o.c + c * o.d, rd = b * o.c + d * o.d;
        return {ra, rb, rc, rd, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // Divides by the determinant, so invertible() has to be asked first, as makeSampler() does.
    Xf inverse() const {
        const double i = 1.0 / (a * d - b * c);
        return {d * i, -b * i, -c * i, a * i, (c * ty - d * tx) * i, (b * tx - a * ty) * i};
    }
    // An infinite or NaN a, b, c or d shows up in the determinant (infinity times 0 is NaN), so
    // testing it and the two offsets covers the six numbers. The lower limit turns away maps that
    // are nearly flat; a scale of 0.001 both ways has determinant 1e-6 and passes.
    bool invertible() const {
        const double det = a * d - b * c;
        return std::isfinite(det) && std::isfinite(tx) && std::isfinite(ty) && std::abs(det) > 1e-12;
    }
};

// unique_ptr skips the deleter for null, so an image that pixman failed to create needs no check
// here.
struct ImageUnref {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using Image = std::unique_ptr<pixman_image_t, ImageUnref>;

// Owns the region's rectangle storage. Copying is deleted because a memberwise copy would free the
// same storage twice.
struct Region {
    pixman_region32_t r;
    Region() { pixman_region32_init(&r); }
    ~Region() { pixman_region32_fini(&r); }
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    void add(const pixman_box32_t& box) {
        // pixman takes the width and height as unsigned, so an inverted box would become an
        // enormous one; empty and inverted boxes add nothing instead.
        if (box.x2 > box.x1 && box.y2 > box.y1)
            pixman_region32_union_rect(&r, &r, box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1);
    }
};

bool emptyBox(const pixman_box32_t& b) { return b.x2 <= b.x1 || b.y2 <= b.y1; }

// Boxes that do not overlap come out inverted: x 0..10 with 20..30 gives x1 = 20, x2 = 10. That is
// turned into the zero box, so callers can go on meeting the result with others.
pixman_box32_t meet(const pixman_box32_t& p, const pixman_box32_t& q) {
    pixman_box32_t r{std::max(p.x1, q.x1), std::max(p.y1, q.y1), std::min(p.x2, q.x2), std::min(p.y2, q.y2)};
    return emptyBox(r) ? pixman_box32_t{0, 0, 0, 0} : r;
}

// 16-bit channels that pixman narrows back to exactly these bytes.
pixman_color_t solidColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    // 255 * 257 = 65535 is full intensity, and 128 * 257 = 0x8080 has 0x80 as its upper byte
    // again.
    return {static_cast<std::uint16_t>(r * 257), static_cast<std::uint16_t>(g * 257),
            static_cast<std::uint16_t>(b * 257), static_cast<std::uint16_t>(a * 257)};
}

// c * a / 255 rounded to nearest without a division, for c and a up to 255. With c = 200 and a =
// 128, t is 25728, t >> 8 is 100, and 25828 >> 8 gives 100 (the quotient is 100.39). An alpha of
// 255 returns c, an alpha of 0 returns 0.
std::uint8_t mulDiv255(unsigned c, unsigned a) {
    const unsigned t = c * a + 128;
    return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

// A texture's premultiplied copy, rows top-down like the frame, as 0xAARRGGBB words:
// pixman's a8r8g8b8, the format its fast paths (transformed and bilinear ones included) serve.
struct CachedTexture {
    int width = 0, height = 0;
    std::unique_ptr<std::uint32_t[]> bits;  // width * height, filled whole on the first upload
    std::uint64_t revision = 0, previousRevision = 0;
    RectI lastUpload{};  // what changed from previousRevision to revision (when that is set)
    std::uint64_t lastUsed = 0;

    // `area` is in the texture's own rows, counted from the bottom, and must lie inside the
    // texture. Row y lands in row height - 1 - y: in a texture 4 high, row 0 goes to row 3.
    void copyFrom(const Texture2D& texture, RectI area) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            const std::uint8_t* s = texture.rgba8() + (static_cast<std::size_t>(y) * width + area.x) * 4;
            std::uint32_t* d = bits.get() + static_cast<std::size_t>(height - 1 - y) * width + area.x;
            // One formula for every texel, without branches, so that the loop vectorises: it is
            // exact for opaque and clear ones too.
            for (int x = 0; x < area.width; ++x) {
                const unsigned alpha = s[4 * x + 3];
                d[x] = alpha << 24 | unsigned{mulDiv255(s[4 * x], alpha)} << 16 |
                       unsigned{mulDiv255(s[4 * x + 1], alpha)} << 8 | mulDiv255(s[4 * x + 2], alpha);
            }
        }
    }
};

// Exact equality: a transform that differs in its last bit counts as changed, which costs a redraw
// but leaves no stale pixel.
bool sameTransform(const Affine2D& p, const Affine2D& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

bool sameColor(const Color& p, const Color& q) {
    return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
}

// Everything about an item that decides its pixels.
struct Key {
    std::uint64_t texture = 0, revision = 0, mask = 0, maskRevision = 0;
    RectI rect{}, maskRect{}, clip{};
    bool hasClip = false;
    Affine2D transform{}, maskTransform{};
    Color tint{};
    FilterMode filter = FilterMode::Bilinear;

    // Without a mask, the mask's rectangle and transform are replaced by defaults, so leftover
    // values in the item cannot make two keys differ that draw the same pixels.
    static Key of(const DrawItem& item) {
        const Texture2D* mask = item.mask.texture;
        return {item.texture ? item.texture->id() : 0,
                item.texture ? item.texture->revision() : 0,
                mask ? mask->id() : 0,
                mask ? mask->revision() : 0,
                item.rect,
                mask ? item.mask.rect : RectI{},
                item.clip.value_or(RectI{}),
                item.clip.has_value(),
                item.transform,
                mask ? item.mask.transform : Affine2D{},
                item.tint,
                item.filter};
    }
    // Leaves out the source texture's revision only. The mask's is compared, so new mask content
    // redraws the item's whole bounds rather than an uploaded part.
    bool sameExceptRevision(const Key& o) const {
        return texture == o.texture && mask == o.mask && maskRevision == o.maskRevision && rect == o.rect &&
               maskRect == o.maskRect && hasClip == o.hasClip && clip == o.clip &&
               sameTransform(transform, o.transform) && sameTransform(maskTransform, o.maskTransform) &&
               sameColor(tint, o.tint) && filter == o.filter;
    }
    bool operator==(const Key& o) const { return revision == o.revision && sameExceptRevision(o); }
};

// How one texture rectangle lands on the frame.
struct Sampler {
    CachedTexture* texture = nullptr;
    RectI rect{};   // in the texture, inside it
    Xf toScreen{};  // rect-local pixels -> screen pixels (y up)
    bool bilinear = false;
    bool shiftOnly = false;  // whole-pixel move: no transform, so pixman takes its plain paths
    int shiftX = 0, shiftY = 0;
    // The transform starts at the corner of `bounds`: 16.16 scale factors then multiply small
    // offsets, not whole frame coordinates (a 1-texel picture stretched far from the origin
    // would otherwise sample past its edge).
    int originX = 0, originY = 0;
    pixman_transform_t transform{};  // frame pixel -> rect pixel, rows top-down
    pixman_box32_t bounds{};         // frame pixels it can touch

    // Frame pixels that sample from `local` (rect-local pixels), clipped to the frame.
    pixman_box32_t box(double x0, double y0, double x1, double y1, int frameW, int frameH) const {
        // A bilinear sample mixes in texels up to half a texel beyond the rectangle's edge. A
        // whole-pixel move hits texel centres exactly and needs no margin.
        const double pad = bilinear && !shiftOnly ? 0.5 : 0.0;  // reach of the bilinear kernel
        double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
        // A rotated or sheared rectangle is not upright on screen, so its four corners are mapped
        // and their extremes taken.
        for (double x : {x0 - pad, x1 + pad}) {
            for (double y : {y0 - pad, y1 + pad}) {
                const double sx = toScreen.a * x + toScreen.c * y + toScreen.tx;
                const double sy = toScreen.b * x + toScreen.d * y + toScreen.ty;
                minX = std::min(minX, sx), maxX = std::max(maxX, sx);
                minY = std::min(minY, sy), maxY = std::max(maxY, sy);
            }
        }
        // Clamping while still in double keeps the conversion to int in range for pictures far off
        // the frame. Both edges then land on the same side, and the box comes out empty.
        auto clampTo = [](double v, int limit) {
            return static_cast<std::int32_t>(std::clamp(v, 0.0, static_cast<double>(limit)));
        };
        // Edges round outwards so that partly covered pixels count: 2.3 to 5.6 becomes 2 to 6. The
        // flip makes the highest screen y the top row.
        return meet({clampTo(std::floor(minX), frameW), clampTo(std::floor(frameH - maxY), frameH),
                     clampTo(std::ceil(maxX), frameW), clampTo(std::ceil(frameH - minY), frameH)},
                    {0, 0, frameW, frameH});
    }

    // Wraps the copy's pixels without owning them, so the image must not outlive the
    // CachedTexture. The stride is the whole texture's, since the rectangle is a window into it.
    Image image(FilterMode filter) const {
        // The rectangle's topmost row in the top-down copy. In a texture 64 high, a rectangle at y
        // = 10 of height 20 has its top at texture row 29, which is stored in row 64 - 10 - 20 =
        // 34.
        std::uint32_t* first =
            texture->bits.get() +
            static_cast<std::size_t>(texture->height - rect.y - rect.height) * texture->width + rect.x;
        Image img(
            pixman_image_create_bits(PIXMAN_a8r8g8b8, rect.width, rect.height, first, texture->width * 4));
        if (img && !shiftOnly) {
            pixman_image_set_transform(img.get(), &transform);
            pixman_image_set_filter(
                img.get(), filter == FilterMode::Bilinear ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                nullptr, 0);
        }
        return img;
    }
};

// The tolerance absorbs the rounding left by inverting and multiplying the maps.
bool wholeNumber(double v) { return std::abs(v - std::round(v)) < 1e-6; }

// Fills `out` for one texture rectangle, or returns false when it cannot be drawn. The steps
// depend on each other: box() reads toScreen, bilinear and shiftOnly, and the origin comes from
// the bounds that box() gives.
bool makeSampler(CachedTexture* texture, RectI requested, const Affine2D& transform, FilterMode filter,
                 int frameW, int frameH, Sampler& out) {
    out.texture = texture;
    out.rect = intersect(requested, {0, 0, texture->width, texture->height});
    if (isEmpty(out.rect)) return false;
    // When the request reaches outside the texture, the remaining part must stay where it was. A
    // request starting at x = -2 is cut to start at 0, and the translation by 2 puts that texel
    // back in its place.
    out.toScreen = Xf::from(transform) * Xf::translation(out.rect.x - requested.x, out.rect.y - requested.y);
    if (!out.toScreen.invertible()) return false;
    // Read from right to left: frame row to screen y, screen to rectangle, rectangle y to stored
    // row. Unscaled at (10, 20), with a rectangle 16 high in a frame 100 high, frame row v becomes
    // 100 - v, then 80 - v, then v - 64. So shiftX is -10, shiftY is -64, and the picture's top
    // row is frame row 64.
    const Xf p = Xf::flipY(out.rect.height) * out.toScreen.inverse() * Xf::flipY(frameH);
    out.bilinear = filter == FilterMode::Bilinear;
    // p runs from frame to texture and has both flips in it, so an upright, unscaled item shows
    // here as the identity plus an offset. The limit on the offsets keeps the casts to int below
    // in range.
    out.shiftOnly = std::abs(p.a - 1) < 1e-9 && std::abs(p.d - 1) < 1e-9 && std::abs(p.b) < 1e-9 &&
                    std::abs(p.c) < 1e-9 && wholeNumber(p.tx) && wholeNumber(p.ty) && std::abs(p.tx) < 1e9 &&
                    std::abs(p.ty) < 1e9;
    if (out.shiftOnly) {
        out.shiftX = static_cast<int>(std::round(p.tx));
        out.shiftY = static_cast<int>(std::round(p.ty));
    }
    out.bounds = out.box(0, 0, out.rect.width, out.rect.height, frameW, frameH);
    if (!out.shiftOnly) {
        out.originX = out.bounds.x1, out.originY = out.bounds.y1;
        // Moves by the origin first, then applies p; draw() subtracts the same origin from its
        // source coordinates, so the two cancel out.
        const Xf q = p * Xf::translation(out.originX, out.originY);
        pixman_f_transform_t f;
        pixman_f_transform_init_identity(&f);
        // pixman keeps a row per output coordinate, so c sits beside a, not b. The identity set
        // before supplies the last row.
        f.m[0][0] = q.a, f.m[0][1] = q.c, f.m[0][2] = q.tx;
        f.m[1][0] = q.b, f.m[1][1] = q.d, f.m[1][2] = q.ty;
        if (!pixman_transform_from_pixman_f_transform(&out.transform, &f)) return false;
    }
    return true;
}

// An item resolved for drawing. Its samplers point into the texture copies, so it is usable only
// while those copies are kept.
struct Prepared {
    std::uint64_t id = 0;
    Key key;
    pixman_box32_t bounds{};  // empty: draws nothing
    Sampler source, mask;
    bool masked = false;
    Color tint{};  // the item's, kept so that a later redraw needs no draw list
    FilterMode filter = FilterMode::Bilinear;
};

// The copies, and the clock of their owner's records that says when each was last drawn.
struct Copies {
    std::unordered_map<std::uint64_t, std::unique_ptr<CachedTexture>> byTexture;
    std::uint64_t frameNumber = 0;
};

// What the next comparison needs of an item, without pointers to texture copies: those may be
// dropped while this record is still in use.
struct Drawn {
    std::uint64_t id = 0;
    Key key;
    pixman_box32_t bounds{};
};

}  // namespace

// The pixman images wrap memory they do not own: target the frame's pixels, scratch those of
// scratchBits. Each is declared after its memory and so destroyed before it; keep that order.
struct Compositor::Impl {
    // The top bit sets positions apart from keys: the item at index 3 without a key gets
    // 0x8000000000000003. Keys given by callers should leave this bit clear, or they could match a
    // position.
    static constexpr std::uint64_t kPositional = std::uint64_t{1} << 63;

    FrameBuffer frame;
    Image target;
    Region pending;  // recorded but not yet redrawn
    bool hasPending = false;
    std::vector<std::uint32_t> scratchBits;
    Image scratch;  // frame-sized stage for tinted items
    pixman_color_t clear = solidColor(0, 0, 0, 255);
    std::shared_ptr<Copies> copies = std::make_shared<Copies>();
    bool ownsCopies = true;
    std::vector<Prepared> current;
    std::vector<Drawn> previous;
    std::unordered_map<std::uint64_t, std::size_t> before;  // identity -> position in previous
    std::vector<bool> matched;                              // previous items found again
    std::vector<long> matchedAt;                            // current item -> its previous position, -1: new
    std::vector<int> tails, links;
    std::vector<bool> kept;  // current items whose stacking is unchanged
    bool full = true;
    Stats stats;

    // The old target points at the old pixels, so it is replaced right after the frame changes
    // size. A frame without area has no target; record() and flush() test for that. Pending boxes
    // are in old frame coordinates and are thrown away, which `full` makes up for.
    void resize(int width, int height) {
        frame.resize(width, height);
        target.reset();
        if (frame.width() > 0 && frame.height() > 0)
            target.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, frame.width(), frame.height(),
                                                  frame.pixels(), frame.width() * 4));
        scratch.reset();
        scratchBits = {};
        previous.clear();
        current.clear();
        pixman_region32_clear(&pending.r);
        hasPending = false;
        full = true;
    }

    // Brings the copy up to date once per revision. A second item with the same texture finds the
    // revisions equal and leaves lastUpload alone, so both items can still use it. The size is
    // read only when the copy is made, so a texture must keep its size as long as its id.
    CachedTexture* upload(Texture2D& texture) {
        std::unique_ptr<CachedTexture>& slot = copies->byTexture[texture.id()];
        if (!slot) {
            slot = std::make_unique<CachedTexture>();
            slot->width = texture.width();
            slot->height = texture.height();
            slot->bits.reset(new std::uint32_t[static_cast<std::size_t>(slot->width) * slot->height]);
            slot->copyFrom(texture, {0, 0, slot->width, slot->height});
            // The result is dropped because the whole texture was just copied; taking it keeps the
            // next upload from reporting this area again.
            texture.takePendingUpload();
            slot->revision = texture.revision();
        } else if (slot->revision != texture.revision()) {
            slot->lastUpload = texture.takePendingUpload();
            slot->copyFrom(texture, slot->lastUpload);
            slot->previousRevision = slot->revision;
            slot->revision = texture.revision();
        }
        slot->lastUsed = copies->frameNumber;
        return slot.get();
    }

    // Each early return leaves the bounds empty, so the item draws nothing, yet its key is set and
    // the next list can still be compared with it. Textures are uploaded before the bounds are
    // known, so items off the frame keep their copies fresh as well.
    Prepared prepare(const DrawItem& item) {
        Prepared p;
        p.key = Key::of(item);
        p.tint = item.tint;
        p.filter = item.filter;
        if (!item.texture || item.texture->empty() || frame.width() == 0 || frame.height() == 0) return p;
        const int w = frame.width(), h = frame.height();
        if (!makeSampler(upload(*item.texture), item.rect, item.transform, item.filter, w, h, p.source))
            return p;
        pixman_box32_t bounds = p.source.bounds;
        if (item.mask.texture) {
            if (item.mask.texture->empty() || !makeSampler(upload(*item.mask.texture), item.mask.rect,
                                                           item.mask.transform, item.filter, w, h, p.mask))
                return p;
            p.masked = true;
            bounds = meet(bounds, p.mask.bounds);
        }
        if (item.clip) {
            const RectI& c = *item.clip;
            // The clip counts y upwards: y = 10 and height 20 in a frame 100 high are the rows
            // from 70 up to, not including, 90.
            bounds = meet(bounds, {c.x, h - (c.y + c.height), c.x + c.width, h - c.y});
        }
        p.bounds = bounds;
        return p;
    }

    // Frame pixels that a change of texture content (and nothing else) touches.
    pixman_box32_t uploadBounds(const Prepared& p) const {
        const Sampler& s = p.source;
        const RectI changed = intersect(s.texture->lastUpload, s.rect);
        if (isEmpty(changed)) return {0, 0, 0, 0};
        const double x0 = changed.x - s.rect.x, y0 = changed.y - s.rect.y;
        // Meeting with the item's bounds applies its clip and mask, which box() does not know of.
        return meet(s.box(x0, y0, x0 + changed.width, y0 + changed.height, frame.width(), frame.height()),
                    p.bounds);
    }

    // An item's identity between composes: its key, or its position when it has none.
    static std::uint64_t identity(const DrawItem& item, std::size_t index) {
        return item.key != 0 ? item.key : kPositional | index;
    }

    // Marks the matched items that keep their stacking: the longest run of them whose previous
    // positions rise (patience sorting). Every other matched item was restacked.
    void findKeptOrder() {
        // For previous A, B, C and current C, A, B, the positions are 2, 0, 1. C starts a run, A
        // replaces it as the lowest end of a run of one, and B extends A. A and B are kept, so
        // only C is redrawn. Two items that swapped places cannot both be kept, so a changed
        // overlap lies within the bounds of an item that is redrawn.
        const std::size_t n = matchedAt.size();
        tails.clear();
        links.assign(n, -1);
        kept.assign(n, false);
        for (std::size_t i = 0; i < n; ++i) {
            if (matchedAt[i] < 0) continue;
            // tails[k] is the item that ends a rising run of k + 1 items at the lowest previous
            // position found so far. Those positions rise along tails, which is what the binary
            // search needs.
            auto slot = std::lower_bound(tails.begin(), tails.end(), matchedAt[i],
                                         [&](int t, long at) { return matchedAt[t] < at; });
            links[i] = slot == tails.begin() ? -1 : *(slot - 1);
            if (slot == tails.end())
                tails.push_back(static_cast<int>(i));
            else
                *slot = static_cast<int>(i);
        }
        for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = links[i]) kept[i] = true;
    }

    void collectDirty(Region& dirty) {
        if (full) {
            dirty.add({0, 0, frame.width(), frame.height()});
            return;
        }
        before.clear();
        // emplace keeps the first of several items with the same identity. The others stay
        // unmatched here, and their repeats in the current list count as new, so duplicates are
        // still drawn correctly but redrawn with each list.
        for (std::size_t i = 0; i < previous.size(); ++i) before.emplace(previous[i].id, i);
        matched.assign(previous.size(), false);
        matchedAt.assign(current.size(), -1);
        for (std::size_t i = 0; i < current.size(); ++i) {
            auto found = before.find(current[i].id);
            if (found == before.end() || matched[found->second]) continue;
            matched[found->second] = true;
            matchedAt[i] = static_cast<long>(found->second);
        }
        findKeptOrder();
        for (std::size_t i = 0; i < current.size(); ++i) {
            const Prepared& now = current[i];
            if (matchedAt[i] < 0) {  // new to the list
                dirty.add(now.bounds);
                continue;
            }
            const Drawn& was = previous[matchedAt[i]];
            if (kept[i]) {
                if (was.key == now.key) continue;
                // lastUpload describes a single step between two revisions. It may be used only if
                // the previous list was recorded at exactly the start of that step; after two
                // uploads in between, for instance by another compositor on the same copies, the
                // whole bounds are redrawn.
                const bool contentOnly = was.key.sameExceptRevision(now.key) && now.source.texture &&
                                         now.source.texture->previousRevision == was.key.revision &&
                                         now.source.texture->revision == now.key.revision;
                if (contentOnly) {
                    dirty.add(uploadBounds(now));
                    continue;
                }
            }
            // Reached by changed and by restacked items. The old bounds uncover what was beneath,
            // the new ones show the item in its new place.
            dirty.add(was.bounds);
            dirty.add(now.bounds);
        }
        for (std::size_t i = 0; i < previous.size(); ++i)
            if (!matched[i]) dirty.add(previous[i].bounds);  // gone from the list
    }

    // Made on first use, so a compositor without staged items does not pay for a second
    // frame-sized buffer. Its old content does no harm, as draw() overwrites each box with SRC
    // before reading it.
    pixman_image_t* scratchImage() {
        if (!scratch) {
            scratchBits.assign(static_cast<std::size_t>(frame.width()) * frame.height(), 0);
            scratch.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, frame.width(), frame.height(),
                                                   scratchBits.data(), frame.width() * 4));
        }
        return scratch.get();
    }

    void draw(const Prepared& p, const pixman_region32_t& area) {
        const Color& tint = p.tint;
        const std::uint8_t alpha = channelToByte(tint.a);
        if (alpha == 0) return;
        const bool white =
            channelToByte(tint.r) == 255 && channelToByte(tint.g) == 255 && channelToByte(tint.b) == 255;
        // pixman multiplies by one mask only: a coloured tint, or a faded masked item, is
        // tinted into the scratch image first and blended from there.
        const bool staged = !white || (alpha != 255 && p.masked);
        Image source = p.source.image(p.filter);
        Image mask = p.masked ? p.mask.image(p.filter) : Image();
        Image solid;
        if (staged) {
            // Premultiplied tint with component alpha: SRC then yields the tinted sprite exactly.
            const pixman_color_t color =
                solidColor(channelToByte(tint.r * tint.a), channelToByte(tint.g * tint.a),
                           channelToByte(tint.b * tint.a), alpha);
            solid.reset(pixman_image_create_solid_fill(&color));
            if (solid) pixman_image_set_component_alpha(solid.get(), 1);
        } else if (alpha != 255) {
            const pixman_color_t fade = solidColor(alpha, alpha, alpha, alpha);
            solid.reset(pixman_image_create_solid_fill(&fade));
        }
        pixman_image_t* stage = staged ? scratchImage() : nullptr;
        if (!source || (p.masked && !mask) || ((staged || alpha != 255) && !solid) || (staged && !stage))
            return;

        int count = 0;
        // The boxes of a region do not overlap, so no pixel is blended twice, which would show on
        // translucent items.
        const pixman_box32_t* boxes = pixman_region32_rectangles(&area, &count);
        for (int i = 0; i < count; ++i) {
            const pixman_box32_t& box = boxes[i];
            const int w = box.x2 - box.x1, h = box.y2 - box.y1;
            // Turns a frame position into a source position: a whole-pixel move adds its shift,
            // otherwise the position is taken relative to the origin and the image's transform
            // does the rest.
            const int sx = box.x1 + (p.source.shiftOnly ? p.source.shiftX : -p.source.originX);
            const int sy = box.y1 + (p.source.shiftOnly ? p.source.shiftY : -p.source.originY);
            const int mx = box.x1 + (p.mask.shiftOnly ? p.mask.shiftX : -p.mask.originX);
            const int my = box.y1 + (p.mask.shiftOnly ? p.mask.shiftY : -p.mask.originY);
            if (staged) {
                // The stage is addressed in frame coordinates, so the second step reads it at the
                // box's own corner. With no mask the second step passes null, and mx and my have
                // no effect.
                pixman_image_composite32(PIXMAN_OP_SRC, source.get(), solid.get(), stage, sx, sy, 0, 0,
                                         box.x1, box.y1, w, h);
                pixman_image_composite32(PIXMAN_OP_OVER, stage, mask.get(), target.get(), box.x1, box.y1, mx,
                                         my, box.x1, box.y1, w, h);
            } else if (p.masked) {
                pixman_image_composite32(PIXMAN_OP_OVER, source.get(), mask.get(), target.get(), sx, sy, mx,
                                         my, box.x1, box.y1, w, h);
            } else {
                pixman_image_composite32(PIXMAN_OP_OVER, source.get(), solid.get(), target.get(), sx, sy, 0,
                                         0, box.x1, box.y1, w, h);
            }
        }
    }

    // The region must not change during the loop, since `boxes` points into it. Items are painted
    // in list order within the dirty area, so the unchanged ones there are blended again over the
    // fresh clear colour.
    void redraw(Region& dirty) {
        int count = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(&dirty.r, &count);
        if (count == 0) return;
        const pixman_box32_t* extent = pixman_region32_extents(&dirty.r);
        stats.redrawnBounds = {extent->x1, extent->y1, extent->x2 - extent->x1, extent->y2 - extent->y1};
        for (int i = 0; i < count; ++i)
            stats.pixelsRedrawn +=
                static_cast<std::int64_t>(boxes[i].x2 - boxes[i].x1) * (boxes[i].y2 - boxes[i].y1);
        pixman_image_fill_boxes(PIXMAN_OP_SRC, target.get(), &clear, count, boxes);
        for (std::size_t i = 0; i < current.size(); ++i) {
            const pixman_box32_t& b = current[i].bounds;
            if (emptyBox(b)) continue;
            Region part;
            pixman_region32_intersect_rect(&part.r, &dirty.r, b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1);
            if (!pixman_region32_not_empty(&part.r)) continue;
            draw(current[i], part.r);
            ++stats.itemsDrawn;
        }
    }

    // Drops the copies not drawn in the last `keep` records (0: the last one).
    void evict(std::uint64_t keep) {
        if (!ownsCopies) return;
        std::erase_if(copies->byTexture, [&](const auto& entry) {
            return entry.second->lastUsed + keep < copies->frameNumber;
        });
    }
};

Compositor::Compositor(int width, int height) : impl_(std::make_unique<Impl>()) {
    impl_->resize(width, height);
}

// The set of copies made by the first constructor is replaced before a list is recorded, so no
// sampler points into it yet.
Compositor::Compositor(int width, int height, Compositor& copiesOf) : Compositor(width, height) {
    impl_->copies = copiesOf.impl_->copies;
    impl_->ownsCopies = false;
}

// Defined here because destroying the unique_ptr needs the complete Impl.
Compositor::~Compositor() = default;

void Compositor::resize(int width, int height) { impl_->resize(width, height); }

// The clear colour shows wherever items leave gaps or are translucent, so the next record() marks
// the whole frame.
void Compositor::setClearColor(Color color) {
    impl_->clear = solidColor(channelToByte(color.r), channelToByte(color.g), channelToByte(color.b), 255);
    impl_->full = true;
}

// Takes effect with the next record(); a flush() with nothing recorded still returns at once.
void Compositor::invalidate() { impl_->full = true; }

void Compositor::compose(std::span<const DrawItem> items) {
    record(items);
    flush();
}

// The frame number rises before the uploads, so copies used by this list carry the newest number
// and survive the eviction at the end, and the samplers in `current` stay valid until flush().
void Compositor::record(std::span<const DrawItem> items) {
    Impl& m = *impl_;
    if (m.ownsCopies) ++m.copies->frameNumber;
    m.current.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        m.current.push_back(m.prepare(items[i]));
        m.current.back().id = Impl::identity(items[i], i);
    }
    // Adds to what earlier records left. Each list is compared with the one before it, so the
    // union covers the difference between the frame as last painted and the newest list.
    if (m.target) m.collectDirty(m.pending);
    m.hasPending = true;
    m.previous.clear();
    for (const Prepared& p : m.current) m.previous.push_back({p.id, p.key, p.bounds});
    m.full = false;
    m.evict(kKeepFrames);
}

// With nothing recorded, lastStats() keeps the figures of the flush before. When a list was
// recorded but changed nothing, the figures are reset to zero.
void Compositor::flush() {
    Impl& m = *impl_;
    if (!m.hasPending) return;
    m.stats = {};
    if (m.target) m.redraw(m.pending);
    pixman_region32_clear(&m.pending.r);
    m.hasPending = false;
}

void Compositor::catchUp(std::span<const DrawItem> items) {
    Impl& m = *impl_;
    m.full = true;
    record(items);
    // Must follow record(), which has just stamped the copies this list uses; what has an older
    // stamp is dropped, unless the copies belong to another compositor.
    m.evict(0);
    flush();
}

bool Compositor::pending() const { return impl_->hasPending; }

const FrameBuffer& Compositor::frame() const { return impl_->frame; }

const Compositor::Stats& Compositor::lastStats() const { return impl_->stats; }

}  // namespace lq
