// The visible ads: state shared with the stand-ins' threads, and the main thread's drawing,
// touches and focus. Index: State, Painting, Layout, Renderer, AdScreen.
#include "sdk/ads/ad_screen.h"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/draw/Drawing.h"
#include "engine/draw/Raster.h"
#include "engine/input/InputSystem.h"
#include "platform/drawing.h"
#include "sdk/common/clock.h"

namespace lq::sdk::ads {
namespace {

// ---------------------------------------------------------------- State

struct ViewEntry {
    ViewAd view;
    std::function<void()> onClick;
    // Raised by setView when the view really changes; the renderer repaints when its cached number
    // no longer matches.
    uint64_t version = 0;
};

struct FullEntry {
    AdId id = 0;
    FullScreenAd ad;
    std::function<void()> onClick, onClose;
    double shownAt = 0;  // on the stand-ins' clock
};

// The mutex guards every other member. Views and full-screen ads draw their ids from the same
// counter, so an id can key textures and draw items for both kinds without a clash. The map's id
// order is also the order in which views were added.
struct State {
    std::mutex mutex;
    AdId last = 0;
    std::map<AdId, ViewEntry> views;
    std::optional<FullEntry> full;
};

// Built on the first call, which C++ makes thread-safe, so whichever thread comes first can use
// it.
State& state() {
    static State s;
    return s;
}

// ---------------------------------------------------------------- Painting

const Color kInk{0.13f, 0.14f, 0.18f, 1}, kPaper{0.98f, 0.97f, 0.94f, 1}, kBadge{1.0f, 0.76f, 0.18f, 1},
    kNight{0.10f, 0.12f, 0.20f, 1}, kMist{0.78f, 0.82f, 0.92f, 1}, kWhite{1, 1, 1, 1};

// One row of the colour, copied into each row of the rectangle: a full-screen ad repaints its
// whole picture every second of its countdown, in a frame of the game.
void fill(Texture2D& t, RectI r, Color c) {
    // Channels are cut down, not rounded: 0.5 gives 127. The alpha is fixed at 255, so a fill is
    // opaque whatever c.a says.
    const uint8_t px[4] = {uint8_t(c.r * 255), uint8_t(c.g * 255), uint8_t(c.b * 255), 255};
    // Clips to the texture. With x = -5 and width 20 the columns 0 to 14 are painted; a rectangle
    // wholly off to one side returns before a row is allocated.
    const int x0 = std::max(0, r.x), x1 = std::min(t.width(), r.x + r.width);
    if (x1 <= x0) return;
    std::vector<uint8_t> row(size_t(x1 - x0) * 4);
    for (size_t i = 0; i < row.size(); i += 4) std::copy(px, px + 4, row.data() + i);
    for (int y = std::max(0, r.y); y < std::min(t.height(), r.y + r.height); ++y)
        std::copy(row.begin(), row.end(), t.rgba8() + (size_t(y) * t.width() + x0) * 4);
}

// The border lies inside the rectangle, so framing a whole texture loses nothing at its edges.
void frame(Texture2D& t, RectI r, int thickness, Color c) {
    fill(t, {r.x, r.y, r.width, thickness}, c);
    fill(t, {r.x, r.y + r.height - thickness, r.width, thickness}, c);
    fill(t, {r.x, r.y, thickness, r.height}, c);
    fill(t, {r.x + r.width - thickness, r.y, thickness, r.height}, c);
}

// Draws `src` (straight alpha) over `dst` with its lower-left corner at (x, y).
void blit(Texture2D& dst, const Texture2D& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst.height()) continue;
        for (int sx = 0; sx < src.width(); ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.width()) continue;
            const uint8_t* s = src.rgba8() + (size_t(sy) * src.width() + sx) * 4;
            uint8_t* d = dst.rgba8() + (size_t(dy) * dst.width() + dx) * 4;
            // Integer blend: a source of 200 at alpha 128 over 100 gives (200 * 128 + 100 * 127) /
            // 255 = 150. The destination's alpha is left alone, so a picture that was filled first
            // stays opaque.
            const int a = s[3];
            for (int k = 0; k < 3; ++k) d[k] = uint8_t((s[k] * a + d[k] * (255 - a)) / 255);
        }
    }
}

enum class Align { Left, Center };

// A line of text with its top at `top` (pixels from the bottom); returns its height.
int text(engine::FontCache& fonts, Texture2D& t, const std::string& line, int x, int top, int size, Color c,
         bool bold = false, Align align = Align::Left) {
    Texture2D raster;
    fonts.render(line, size, 0, c, TextAnchor::UpperLeft, bold, raster);
    // With nothing to draw, the font size stands in for the height, so a caller stacking lines
    // still moves down by a line.
    if (raster.empty()) return size;
    // Centring uses the whole texture and ignores `x`. A line wider than the texture gets a
    // negative left edge, and blit cuts off both ends.
    const int left = align == Align::Center ? (t.width() - raster.width()) / 2 : x;
    blit(t, raster, left, top - raster.height());
    return raster.height();
}

// The "Test Ad" mark; returns its width.
int badge(engine::FontCache& fonts, Texture2D& t, int x, int top, int size) {
    Texture2D raster;
    fonts.render("Test Ad", size, 0, kInk, TextAnchor::UpperLeft, true, raster);
    // At size 11 the pad is 3: the mark is 6 pixels wider and 3 taller than its text, which sits 1
    // pixel above the bottom edge.
    const int pad = size / 3, width = raster.width() + 2 * pad, height = raster.height() + pad;
    fill(t, {x, top - height, width, height}, kBadge);
    blit(t, raster, x + pad, top - height + pad / 2);
    return width;
}

// Views under 100 units high get a strip layout with the badge beside two lines of text; taller
// ones get a centred stack. The test uses the unscaled height, so the layout does not change with
// the screen's resolution.
void paintView(engine::FontCache& fonts, Texture2D& t, const ViewAd& v, float scale) {
    fill(t, {0, 0, t.width(), t.height()}, kPaper);
    frame(t, {0, 0, t.width(), t.height()}, std::max(2, int(scale)), kInk);
    // The floor of 10 keeps the text from shrinking away on narrow screens: at scale 0.5 the
    // product is 5, and 10 is used.
    const int size = std::max(10, int(11 * scale));
    const bool box = v.height >= 100;
    if (!box) {
        // The text starts after the left margin, the badge's drawn width and a gap, so it follows
        // the badge when the font size changes.
        const int x = int(6 * scale) + badge(fonts, t, int(6 * scale), t.height() - int(8 * scale), size) + int(8 * scale);
        const int used = text(fonts, t, v.network + " \xC2\xB7 " + v.format, x, t.height() - int(6 * scale), size, kInk, true);
        text(fonts, t, v.adUnitId, x, t.height() - int(8 * scale) - used, size * 4 / 5, kInk);
        return;
    }
    badge(fonts, t, int(10 * scale), t.height() - int(10 * scale), size);
    int top = t.height() * 2 / 3;
    // `top` runs downwards: each call returns the height it used, and that plus a gap is taken off
    // before the next line.
    top -= text(fonts, t, v.network, 0, top, size * 2, kInk, true, Align::Center) + int(6 * scale);
    top -= text(fonts, t, v.format, 0, top, size * 3 / 2, kInk, false, Align::Center) + int(6 * scale);
    text(fonts, t, v.adUnitId, 0, top, size * 4 / 5, kInk, false, Align::Center);
}

// The part of a full-screen ad's picture that changes while it is up. Comparing two of these tells
// drawFull whether to repaint, so anything else that comes to vary over time has to be added here.
struct FullLook {
    int secondsLeft;  // 0: the close button is up
    bool operator==(const FullLook&) const = default;
};

// Painting, hit testing and AdScreen::closeButton share this rectangle, so the button is touched
// where it is seen. On a 720 x 1280 screen the scale is 2, the side 72, and the corner (720 - 72 -
// 24, 1280 - 72 - 24) = (624, 1184).
RectI closeButtonRect(int w, int h, float scale) {
    const int side = int(36 * scale);
    return {w - side - int(12 * scale), h - side - int(12 * scale), side, side};
}

void paintFull(engine::FontCache& fonts, Texture2D& t, const FullScreenAd& ad, FullLook look, float scale) {
    const int w = t.width(), h = t.height();
    fill(t, {0, 0, w, h}, kNight);
    const int size = int(12 * scale);
    badge(fonts, t, int(14 * scale), h - int(16 * scale), size);
    // Half the screen's height, starting a quarter of the way up, with 24 units of margin on each
    // side.
    const RectI card{int(24 * scale), h / 4, w - int(48 * scale), h / 2};
    fill(t, card, kPaper);
    frame(t, card, int(2 * scale), kBadge);
    int top = card.y + card.height - int(28 * scale);
    // The empty string is a spacer between the names and the identifiers; it advances `top` like
    // the other lines.
    for (const auto& [line, lineSize, bold] :
         {std::tuple{ad.format, size * 3, true}, {ad.network, size * 2, false}, {std::string(), size, false},
          {"ad unit " + ad.adUnitId, size, false}, {"placement " + ad.placement, size, false}})
        top -= text(fonts, t, line, 0, top, lineSize, kInk, bold, Align::Center) + int(10 * scale);
    if (!ad.rewardLine.empty())
        text(fonts, t, ad.rewardLine, 0, card.y + int(40 * scale), size * 3 / 2, kInk, true, Align::Center);
    // Three endings: the countdown while seconds remain, then the close button if the ad has one,
    // otherwise a note. The button's condition must agree with the one in hit().
    if (look.secondsLeft > 0) {
        text(fonts, t, "Ad closes in " + std::to_string(look.secondsLeft), 0, card.y - int(30 * scale), size * 3 / 2,
             kMist, false, Align::Center);
    } else if (ad.closeButton) {
        const RectI b = closeButtonRect(w, h, scale);
        fill(t, b, kWhite);
        frame(t, b, int(2 * scale), kInk);
        // Two diagonals drawn pixel by pixel, with `k` thickening them vertically. At scale 2, `k`
        // runs from -3 to 3, so each stroke is 7 pixels tall.
        for (int i = int(8 * scale); i < b.width - int(8 * scale); ++i)
            for (int k = -int(scale * 1.5f); k <= int(scale * 1.5f); ++k) {
                fill(t, {b.x + i, b.y + i + k, 1, 1}, kInk);
                fill(t, {b.x + i, b.y + b.height - 1 - i + k, 1, 1}, kInk);
            }
    } else {
        text(fonts, t, "The ad closes by itself", 0, card.y - int(30 * scale), size * 3 / 2, kMist, false,
             Align::Center);
    }
}

// ---------------------------------------------------------------- Layout

float screenScale() { return Screen::width() / 360.0f; }

// Ad sizes are in units of which 360 span the screen's width, and y grows upwards. A 320 x 50 view
// at Place::Bottom on a 1080-wide screen has s = 3, so it becomes 960 x 150 at (60, 0).
RectI placeRect(const ViewAd& v) {
    const float s = screenScale();
    const int w = int(std::lround(v.width * s)), h = int(std::lround(v.height * s));
    const int W = Screen::width(), H = Screen::height();
    // Starts centred; each case overrides only the axis it pins, so Top keeps the centred x.
    int x = (W - w) / 2, y = (H - h) / 2;
    switch (v.place) {
        case Place::TopLeft: x = 0; y = H - h; break;
        case Place::Top: y = H - h; break;
        case Place::TopRight: x = W - w; y = H - h; break;
        case Place::Center: break;
        case Place::BottomLeft: x = 0; y = 0; break;
        case Place::Bottom: y = 0; break;
        case Place::BottomRight: x = W - w; y = 0; break;
    }
    return {x, y, w, h};
}

// The right and top edges are excluded, so a point on the border of two adjoining rectangles
// belongs to one of them.
bool inside(RectI r, Vec2 p) { return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height; }

int secondsLeft(const FullEntry& f) {
    // Rounds up, so a countdown of 5 shows 5 after 0.2 seconds and reaches 0 only when it is over.
    // The 1e-9 absorbs floating-point error, which could otherwise leave a tiny remainder that
    // counts as a whole second.
    return std::max(0, int(std::ceil(f.ad.countdown - (SdkClock::now() - f.shownAt) - 1e-9)));
}

// ---------------------------------------------------------------- Renderer

// The main thread's side, for one engine.
class Renderer {
public:
    explicit Renderer(engine::Engine& engine) : engine_(engine) {}

    // Acts only when the ad goes up or comes down, so the game hears of each change it sees once.
    // fullScreenUp has released the lock by the time the broadcasts run, so their handlers can
    // call AdScreen.
    void applyFocus() {
        const bool up = AdScreen::fullScreenUp();
        if (up == suspended_) return;
        suspended_ = up;
        engine_.setSuspended(up);
        engine_.world().broadcastFocus(!up);
        engine_.world().broadcastPause(up);
    }

    void draw(std::vector<DrawItem>& items) {
        engine::DrawSystem* drawing = engine::currentDrawing();
        if (!drawing) return;
        std::map<AdId, ViewEntry> views;
        std::optional<FullEntry> full;
        {
            State& s = state();
            std::lock_guard lock(s.mutex);
            views = s.views;
            full = s.full;
        }
        // Drops the pictures of ads that are gone. A hidden view is still in `views`, so its
        // picture is kept for when it is shown again.
        std::erase_if(textures_, [&](const auto& t) { return !views.contains(t.first) && (!full || full->id != t.first); });
        for (const auto& [id, entry] : views) {
            if (!entry.view.visible) continue;
            const RectI r = placeRect(entry.view);
            Cached& c = textures_[id];
            // The cache stores the version plus one because a new entry starts at 0, the same
            // value that marks an unpainted cache. The size check catches a change of screen size,
            // which leaves the version alone.
            if (c.version != entry.version + 1 || c.texture.width() != r.width || c.texture.height() != r.height) {
                c.texture.create(r.width, r.height);
                paintView(drawing->fonts(), c.texture, entry.view, screenScale());
                c.texture.apply();
                c.version = entry.version + 1;
            }
            push(items, id, c.texture, r.x, r.y);
        }
        // Pushed after the views, with the larger id whenever it was shown later than they were
        // added.
        if (full) drawFull(*drawing, items, *full);
    }

    // Events are judged one by one in their order, so a touch down captured here already claims
    // its own move later in the same batch.
    std::vector<engine::RawEvent> intercept(std::vector<engine::RawEvent> events) {
        std::vector<engine::RawEvent> kept;
        for (const engine::RawEvent& e : events)
            if (!take(e)) kept.push_back(e);
        return kept;
    }

private:
    struct Cached {
        uint64_t version = 0;  // the entry's version + 1; 0: not painted
        std::optional<FullLook> look;
        Texture2D texture;
    };

    // The item holds a pointer into textures_. Map nodes stay put when others are added, so the
    // pointer holds until a later draw erases the entry.
    static void push(std::vector<DrawItem>& items, AdId id, Texture2D& t, int x, int y) {
        DrawItem item;
        item.texture = &t;
        item.rect = {0, 0, t.width(), t.height()};
        // No scaling, only a shift to (x, y): pictures are painted at their screen size, so point
        // filtering shows them pixel for pixel.
        item.transform = {1, 0, 0, 1, float(x), float(y)};
        item.filter = FilterMode::Point;
        item.key = engine::DrawSystem::kOverlayKeys + id;
        items.push_back(item);
    }

    void drawFull(engine::DrawSystem& drawing, std::vector<DrawItem>& items, const FullEntry& full) {
        Cached& c = textures_[full.id];
        const FullLook look{secondsLeft(full)};
        // An empty `look` differs from any value, which forces the first paint. After that a
        // countdown costs one repaint per second shown, not one per frame.
        if (c.look != look || c.texture.width() != Screen::width() || c.texture.height() != Screen::height()) {
            if (c.texture.width() != Screen::width() || c.texture.height() != Screen::height())
                c.texture.create(Screen::width(), Screen::height());
            paintFull(drawing.fonts(), c.texture, full.ad, look, screenScale());
            c.texture.apply();
            c.look = look;
        }
        push(items, full.id, c.texture, 0, 0);
    }

    // True when the event is an ad's.
    bool take(const engine::RawEvent& e) {
        using Kind = engine::RawEvent::Kind;
        if (e.kind == Kind::KeyDown || e.kind == Kind::KeyUp) return AdScreen::fullScreenUp();
        auto held = std::find(captured_.begin(), captured_.end(), e.source);
        if (e.kind != Kind::Down) {
            // A pointer that went down on the game stays the game's, except while a full-screen ad
            // is up.
            if (held == captured_.end()) return AdScreen::fullScreenUp();
            // A move keeps the capture; what ends the touch releases it. Both are withheld,
            // because the game never saw this touch go down.
            if (e.kind != Kind::Move) captured_.erase(held);
            return true;
        }
        // hit() returns a copy and lets go of the lock before the action runs. A callback that
        // closes its ad takes the same non-recursive mutex, and would deadlock if it were called
        // under it.
        std::function<void()> action = hit(e.position);
        if (!action) return false;
        if (held == captured_.end()) captured_.push_back(e.source);
        action();
        return true;
    }

    // What a touch down at `p` does; empty: it is the game's.
    std::function<void()> hit(Vec2 p) {
        State& s = state();
        std::lock_guard lock(s.mutex);
        if (s.full) {
            const bool closeable = s.full->ad.closeButton && secondsLeft(*s.full) == 0;
            if (closeable && inside(closeButtonRect(Screen::width(), Screen::height(), screenScale()), p))
                return s.full->onClose;
            // An ad without a click handler still swallows the touch: a do-nothing function is
            // returned, since an empty one would mean the touch is the game's. The full-screen ad
            // takes every point, so views beneath it are not tried.
            return s.full->onClick ? s.full->onClick : [] {};
        }
        // Newest first, the reverse of the drawing order, so the topmost of two overlapping views
        // gets the touch.
        for (auto it = s.views.rbegin(); it != s.views.rend(); ++it)
            if (it->second.view.visible && inside(placeRect(it->second.view), p))
                return it->second.onClick ? it->second.onClick : [] {};
        return {};
    }

    engine::Engine& engine_;
    // What the engine was last told; applyFocus compares against it.
    bool suspended_ = false;
    std::map<AdId, Cached> textures_;
    std::vector<engine::PointerSource> captured_;  // touches that began on an ad
};

}  // namespace

// ---------------------------------------------------------------- AdScreen

AdId AdScreen::addView(const ViewAd& view, std::function<void()> onClick) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // The counter is raised before use, so ids start at 1 and 0 is never handed out.
    s.views[++s.last] = {view, std::move(onClick), 0};
    return s.last;
}

void AdScreen::setView(AdId id, const ViewAd& view) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.views.find(id);
    // An unknown id is ignored, and an equal view returns before the version is raised, which
    // spares a repaint.
    if (it == s.views.end() || it->second.view == view) return;
    it->second.view = view;
    ++it->second.version;
}

void AdScreen::removeView(AdId id) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.views.erase(id);
}

AdId AdScreen::showFullScreen(const FullScreenAd& ad, std::function<void()> onClick, std::function<void()> onClose) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Replaces a full-screen ad that is already up, without calling that ad's onClose.
    s.full = FullEntry{++s.last, ad, std::move(onClick), std::move(onClose), SdkClock::now()};
    return s.last;
}

void AdScreen::closeFullScreen(AdId id) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // The id check protects a newer ad: if ad 4 has replaced ad 3, a late close for 3 does
    // nothing.
    if (s.full && s.full->id == id) s.full.reset();
}

// Takes the lock itself, so it must not be called with the mutex held; code already under the lock
// reads s.full directly.
bool AdScreen::fullScreenUp() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.full.has_value();
}

// The button's centre, given only while a touch there would close the ad. For the 72-pixel button
// at (624, 1184) that is (660, 1220).
std::optional<Vec2> AdScreen::closeButton() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.full || !s.full->ad.closeButton || secondsLeft(*s.full) > 0) return std::nullopt;
    const RectI r = closeButtonRect(Screen::width(), Screen::height(), screenScale());
    return Vec2{r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

// Copies in the order the views were added, hidden ones included.
std::vector<ViewAd> AdScreen::views() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::vector<ViewAd> out;
    for (const auto& [id, entry] : s.views) out.push_back(entry.view);
    return out;
}

// Leaves the id counter running, so an id kept from before cannot match an ad added later. The
// callbacks are dropped uncalled, and the textures go at the renderer's next draw.
void AdScreen::clear() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.views.clear();
    s.full.reset();
}

// The three hooks share one renderer, which lives as long as any of them does and keeps a
// reference to the engine, so the engine must outlive them. The input and draw hooks are set only
// if those systems already exist, so install has to come after their creation.
void AdScreen::install(engine::Engine& engine) {
    auto renderer = std::make_shared<Renderer>(engine);
    // Before the input system, so that the frame's touches already know the ad is up.
    engine.addSystem(engine::Phase::Input, [renderer] { renderer->applyFocus(); }, true);
    if (engine::InputSystem* input = engine::InputSystem::current())
        input->setInterceptor([renderer](std::vector<engine::RawEvent> e) { return renderer->intercept(std::move(e)); });
    if (engine::DrawSystem* drawing = engine::currentDrawing())
        drawing->setOverlay([renderer](std::vector<DrawItem>& items) { renderer->draw(items); });
}

}  // namespace lq::sdk::ads
