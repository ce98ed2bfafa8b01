// Composing a 720 x 1280 frame: our compositor against pixman called directly on the same
// draw list, and a frame where one small sprite moved against a full frame.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/compositor.h"
#include "goals.h"

// Builds one scene as a draw list and times two ways of turning it into a frame. Screen owns the
// textures and the items that point at them. composeFull hands those items to a Compositor, while
// composeDirect lets DirectPixman prepare images and boxes from them before the clock starts, so
// just the drawing is timed. Goals name their benchmarks by string, and the strings have to match
// the names registered at the end.
LQ_GOAL(compose_vs_pixman, "BM_ComposeSprites", "BM_PixmanSprites", "<=1.2");
// MinTime(2) becomes part of the reported name, so these strings carry the suffix /min_time:2.000.
// Change one without the other and the goal prints n/a.
LQ_GOAL(compose_rotated_vs_pixman, "BM_ComposeRotatedSprites/min_time:2.000",
        "BM_PixmanRotatedSprites/min_time:2.000", "<=1.2");
LQ_GOAL(small_change_vs_full_frame, "BM_ComposeSmallSpriteMoved", "BM_ComposeFullFrameWithSmallSprite",
        "<=0.1");

namespace lq::bench {
namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr int kSprites = 30, kSpriteW = 200, kSpriteH = 300, kSmall = 48;

// Rounded cards with soft edges and their own gradient: alpha varies like real sprites.
Texture2D card(int width, int height, int seed) {
    Texture2D t(width, height);
    std::uint8_t* p = t.rgba8();
    const float radius = width * 0.2f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, p += 4) {
            const float dx = std::max({radius - x, x - (width - 1 - radius), 0.0f});
            const float dy = std::max({radius - y, y - (height - 1 - radius), 0.0f});
            const float edge = radius - std::hypot(dx, dy);
            p[0] = static_cast<std::uint8_t>(40 + (x * 3 + seed * 50) % 200);
            p[1] = static_cast<std::uint8_t>(60 + (y + seed * 30) % 180);
            p[2] = static_cast<std::uint8_t>(90 + seed * 30);
            // The clamp makes the rim about one pixel wide. Halfway down the left side, x = 0
            // gives edge 0 and alpha 0, x = 1 gives edge 1 and alpha 255; at the corner (0, 0) of
            // a 200-pixel-wide card edge is about -17, also clear.
            p[3] = static_cast<std::uint8_t>(std::clamp(edge, 0.0f, 1.0f) * 255);
        }
    }
    t.markDirty({0, 0, width, height});
    t.apply();
    return t;
}

Texture2D background() {
    Texture2D t(kWidth, kHeight, TextureFormat::RGB24);
    std::uint8_t* p = t.rgba8();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x, p += 4) {
            p[0] = static_cast<std::uint8_t>(255 * y / kHeight);
            p[1] = static_cast<std::uint8_t>(120 + 100 * x / kWidth);
            p[2] = 200;
        }
    t.markDirty({0, 0, kWidth, kHeight});
    t.apply();
    return t;
}

struct Screen {
    Texture2D back = background();
    std::vector<Texture2D> cards;
    Texture2D small = card(kSmall, kSmall, 7);
    std::vector<DrawItem> items;

    explicit Screen(bool rotated) {
        // All five cards must be in the vector before an item is made: items keep raw pointers
        // into it, and a later push_back could move the textures. For the same reason a copied
        // Screen would still draw the first one's textures.
        for (int i = 0; i < 5; ++i) cards.push_back(card(kSpriteW, kSpriteH, i));
        items.push_back(whole(back, {}));
        for (int i = 0; i < kSprites; ++i) {
            // The remainders scatter the cards yet keep an unturned one inside the frame: x is at
            // most 519, so its right edge is at most 719. Card 6 gets 582 % 520 = 62.
            const float x = static_cast<float>((i * 97) % (kWidth - kSpriteW));
            const float y = static_cast<float>((i * 211) % (kHeight - kSpriteH));
            const float degrees = rotated ? 15.0f + i * 11.0f : 0.0f;
            // Turned about the card's centre.
            const Affine2D place =
                Affine2D::trs({x + kSpriteW / 2.0f, y + kSpriteH / 2.0f}, degrees, {1, 1}) *
                Affine2D{1, 0, 0, 1, -kSpriteW / 2.0f, -kSpriteH / 2.0f};
            items.push_back(whole(cards[i % cards.size()], place));
        }
    }
    static DrawItem whole(Texture2D& t, Affine2D transform) {
        DrawItem item;
        item.texture = &t;
        item.rect = {0, 0, t.width(), t.height()};
        item.transform = transform;
        return item;
    }
    // Appended last, so items.back() is the sprite that BM_ComposeSmallSpriteMoved shifts.
    void addSmall() { items.push_back(whole(small, {1, 0, 0, 1, 300, 600})); }
};

// ---- pixman by hand, the baseline ---------------------------------------------------------

struct Unref {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};

// What a direct pixman user does with the draw list: premultiplied top-down copies made once,
// then per frame a clear and one composite per item over its bounding box.
class DirectPixman {
public:
    explicit DirectPixman(const Screen& screen) {
        frameBits_.resize(static_cast<std::size_t>(kWidth) * kHeight);
        frame_.reset(
            pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, frameBits_.data(), kWidth * 4));
        for (const DrawItem& item : screen.items) addItem(item);
    }

    void draw() {
        const pixman_color_t clear{0, 0, 0, 0xffff};
        const pixman_box32_t all{0, 0, kWidth, kHeight};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, frame_.get(), &clear, 1, &all);
        for (const Item& item : items_) {
            const pixman_box32_t& b = item.box;
            // Source coordinates are the box corner plus the item's offset. For a pure shift the
            // offset cancels the position: a box starting at x = 300 with srcX = -300 reads from
            // image column 0. With a transform the offset is 0, so pixman gets frame coordinates
            // and maps them to the image itself.
            pixman_image_composite32(PIXMAN_OP_OVER, item.image.get(), nullptr, frame_.get(),
                                     b.x1 + item.srcX, b.y1 + item.srcY, 0, 0, b.x1, b.y1, b.x2 - b.x1,
                                     b.y2 - b.y1);
        }
    }
    const std::uint32_t* pixels() const { return frameBits_.data(); }

private:
    struct Item {
        std::unique_ptr<pixman_image_t, Unref> image;
        pixman_box32_t box;
        int srcX = 0, srcY = 0;
    };

    // One premultiplied copy per texture, shared by the items that draw it.
    std::uint32_t* copyOf(const Texture2D& t) {
        // operator[] adds an empty vector the first time a texture is seen, so empty means not
        // converted yet. Map nodes do not move, so pointers handed out earlier stay valid as
        // textures are added.
        std::vector<std::uint32_t>& bits = copies_[&t];
        if (!bits.empty()) return bits.data();
        bits.resize(static_cast<std::size_t>(t.width()) * t.height());
        std::uint32_t* out = bits.data();
        for (int y = 0; y < t.height(); ++y) {
            const std::uint8_t* s = t.rgba8() + static_cast<std::size_t>(t.height() - 1 - y) * t.width() * 4;
            for (int x = 0; x < t.width() * 4; x += 4) {
                const unsigned a = s[x + 3];
                // Adding 127 rounds to the nearest: c = 200 at a = 128 gives 25727 / 255 = 100. At
                // a = 255 the colour is unchanged, at 0 it becomes 0.
                auto mul = [a](unsigned c) { return (c * a + 127) / 255; };
                *out++ = a << 24 | mul(s[x]) << 16 | mul(s[x + 1]) << 8 | mul(s[x + 2]);
            }
        }
        return bits.data();
    }

    void addItem(const DrawItem& item) {
        const Texture2D& t = *item.texture;
        std::uint32_t* bits = copyOf(t);
        Item entry{std::unique_ptr<pixman_image_t, Unref>(
                       pixman_image_create_bits(PIXMAN_a8r8g8b8, t.width(), t.height(), bits, t.width() * 4)),
                   {}};
        // Image pixel (u, v), rows top-down -> local (u, h - v) -> screen -> frame (x, H - y).
        const Affine2D& m = item.transform;
        pixman_f_transform_t forward;
        pixman_f_transform_init_identity(&forward);
        // Folds in both flips, v to h - v and y to H - y. A sprite 48 pixels high at (300, 600)
        // gets the offsets 300 and 1280 - 48 - 600 = 632, so it covers frame rows 632 to 679.
        forward.m[0][0] = m.a, forward.m[0][1] = -m.c, forward.m[0][2] = m.c * t.height() + m.tx;
        forward.m[1][0] = -m.b, forward.m[1][1] = m.d, forward.m[1][2] = kHeight - m.d * t.height() - m.ty;
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (double u : {0.0, double(t.width())})
            for (double v : {0.0, double(t.height())}) {
                pixman_f_vector_t p{{u, v, 1}};
                pixman_f_transform_point(&forward, &p);
                const double* q = p.v;
                x0 = std::min(x0, q[0]), x1 = std::max(x1, q[0]), y0 = std::min(y0, q[1]),
                y1 = std::max(y1, q[1]);
            }
        entry.box = {std::max(0, int(std::floor(x0))), std::max(0, int(std::floor(y0))),
                     std::min(kWidth, int(std::ceil(x1))), std::min(kHeight, int(std::ceil(y1)))};
        // A pure shift needs no transform or filter, so image pixels meet frame pixels one to one.
        // The casts drop fractions, so this path relies on whole-pixel positions, as Screen gives.
        if (m.b == 0 && m.c == 0 && m.a == 1 && m.d == 1) {
            entry.srcX = -static_cast<int>(forward.m[0][2]);
            entry.srcY = -static_cast<int>(forward.m[1][2]);
        } else {
            pixman_f_transform_t inverse;
            pixman_transform_t fixed;
            // pixman asks where each destination pixel comes from, so the image takes the inverse
            // of forward, converted to fixed point.
            pixman_f_transform_invert(&inverse, &forward);
            pixman_transform_from_pixman_f_transform(&fixed, &inverse);
            pixman_image_set_transform(entry.image.get(), &fixed);
            pixman_image_set_filter(entry.image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        }
        items_.push_back(std::move(entry));
    }

    // pixman does not own these pixels. Members are destroyed in reverse order, so each image goes
    // before the vector it points into; keep the vectors declared first.
    std::vector<std::uint32_t> frameBits_;
    std::unique_ptr<pixman_image_t, Unref> frame_;
    std::map<const Texture2D*, std::vector<std::uint32_t>> copies_;
    std::vector<Item> items_;
};

// ---- benchmarks -----------------------------------------------------------------------------

void composeFull(benchmark::State& state, Screen& screen) {
    Compositor compositor(kWidth, kHeight);
    for (auto _ : state) {
        // Without this, frames after the first would have no changes to draw, and the loop would
        // stop measuring a full redraw.
        compositor.invalidate();
        compositor.compose(screen.items);
        benchmark::DoNotOptimize(compositor.frame().pixels());
        benchmark::ClobberMemory();
    }
}

void composeDirect(benchmark::State& state, const Screen& screen) {
    DirectPixman direct(screen);
    for (auto _ : state) {
        direct.draw();
        benchmark::DoNotOptimize(direct.pixels());
        benchmark::ClobberMemory();
    }
}

void BM_ComposeSprites(benchmark::State& state) {
    Screen screen(false);
    composeFull(state, screen);
}

void BM_PixmanSprites(benchmark::State& state) { composeDirect(state, Screen(false)); }

void BM_ComposeRotatedSprites(benchmark::State& state) {
    Screen screen(true);
    composeFull(state, screen);
}

void BM_PixmanRotatedSprites(benchmark::State& state) { composeDirect(state, Screen(true)); }

void BM_ComposeFullFrameWithSmallSprite(benchmark::State& state) {
    Screen screen(false);
    screen.addSmall();
    composeFull(state, screen);
}

void BM_ComposeSmallSpriteMoved(benchmark::State& state) {
    Screen screen(false);
    screen.addSmall();
    Compositor compositor(kWidth, kHeight);
    // Draws the whole frame once before timing, so that each timed frame differs from the one
    // before by just the moved sprite.
    compositor.compose(screen.items);
    float step = 1;
    for (auto _ : state) {
        screen.items.back().transform.tx += step;  // back and forth, a pixel a frame
        step = -step;
        compositor.compose(screen.items);
        benchmark::DoNotOptimize(compositor.frame().pixels());
        benchmark::ClobberMemory();
    }
    // For scale: the sprite's old and new places together span 49 x 48 = 2352 of the frame's
    // 921600 pixels.
    state.counters["pixels"] = static_cast<double>(compositor.lastStats().pixelsRedrawn);
}

// Goals divide times as reported, so every benchmark of a goal uses the same unit.
BENCHMARK(BM_ComposeSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixmanSprites)->Unit(benchmark::kMicrosecond);
// Some 25 ms a frame: run longer, so one busy moment on the machine does not decide the ratio.
BENCHMARK(BM_ComposeRotatedSprites)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(BM_PixmanRotatedSprites)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(BM_ComposeFullFrameWithSmallSprite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeSmallSpriteMoved)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lq::bench
