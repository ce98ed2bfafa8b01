// Index: canvas layout | the walk | sprites | UI | the frame | installation.
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/draw/Drawing.h"
#include "engine/draw/Raster.h"
#include "engine/input/InputSystem.h"
#include "platform/drawing.h"
#include "platform/particles.h"
#include "platform/ui.h"

namespace lq::engine {

namespace {

// The DrawSystem constructed last, or null. It doesn't own the system; the destructor clears it.
DrawSystem* gDrawing = nullptr;

constexpr int kMaxFillMask = 2048;  // a fill mask's side, in pixels

Affine2D translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
Affine2D scale(float x, float y) { return {x, 0, 0, y, 0, 0}; }

// Float rounding leaves unturned, unscaled items a hair off whole pixels (an orthographic size
// of 6.4 is not exact); settled, they are copied exactly and on the compositor's fast path.
// `round` puts them on whole pixels however far off they are (text, for sharp glyphs).
void snapToPixels(Affine2D& m, bool round = false) {
    // With the default `round`, an offset of 100.0004 settles on 100 while 100.3 stays as it is.
    constexpr float kNearScale = 1e-4f, kNearPixel = 1e-3f;
    // Turned, scaled or mirrored items leave here untouched; a flipped sprite has m.a near -1,
    // which is 2 away from 1.
    if (std::abs(m.a - 1) >= kNearScale || std::abs(m.d - 1) >= kNearScale || std::abs(m.b) >= kNearScale ||
        std::abs(m.c) >= kNearScale)
        return;
    const float x = std::round(m.tx), y = std::round(m.ty);
    if (!round && (std::abs(m.tx - x) >= kNearPixel || std::abs(m.ty - y) >= kNearPixel)) return;
    m = translate(x, y);
}

// The generation is in the upper half, so a component that reuses a slot under a new generation
// gets a key of its own.
std::uint64_t keyOf(const Component& c) {
    return static_cast<std::uint64_t>(c.id().generation) << 32 | c.id().index;
}

// A particle's key: bit 62 keeps particles apart from drawers (whose keys are below 2^62),
// bit 61 clear keeps them below the overlay's; then its system's component (index, and
// generation's low byte) and its spawn serial.
std::uint64_t keyOf(const ParticleSystem& system, const Particle& p) {
    const ComponentId id = system.id();
    // The index is cut to 21 bits so that it fills bits 40 to 60 and can't reach bit 61; the
    // generation byte takes bits 32 to 39, above the serial.
    return std::uint64_t{1} << 62 | (std::uint64_t{id.index} & 0x1fffff) << 40 |
           (std::uint64_t{id.generation} & 0xff) << 32 | p.serial;
}

Color times(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// A texture of one white texel, drawn with Point sampling so it stretches without fading.
Texture2D& white() {
    static Texture2D texture = [] {
        Texture2D t(1, 1);
        t.setPixel(0, 0, {1, 1, 1, 1});
        t.setFilterMode(FilterMode::Point);
        t.apply();
        return t;
    }();
    return texture;
}

// Null means that the canvas is laid out directly in screen pixels. A camera canvas without a
// camera of its own uses the main one, which may be null too, so callers must check.
Camera* cameraOf(const Canvas& canvas) {
    if (canvas.renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* camera = canvas.worldCamera.get();
    return camera ? camera : Camera::main();
}

}  // namespace

// Puts the camera's position at the middle of the screen. With 100 pixels a unit, a width of 1080
// and the camera at x = 2, the offset is 540 - 200 = 340, and world x = 2 lands on 200 + 340 =
// 540. The camera's rotation plays no part.
Affine2D worldToScreen(const Camera& camera) {
    const float s = camera.pixelsPerUnit();
    const Vec3 at = camera.transform().position();
    return {s, 0, 0, s, Screen::width() / 2.0f - s * at.x, Screen::height() / 2.0f - s * at.y};
}

// Must agree with layoutCanvas, which places the canvas in world units when there is a camera and
// in pixels when there is none; in the second case no mapping is left to do.
Affine2D canvasToScreen(const Canvas& root) {
    const Camera* camera = cameraOf(root);
    return camera ? worldToScreen(*camera) : Affine2D{};
}

// ---- canvas layout

void layoutCanvas(Canvas& canvas) {
    ObjectData* o = world().object(canvas.gameObject().id());
    if (!o) return;
    // The factor is a divisor below, so zero or a negative value counts as 1.
    const float factor = canvas.scaleFactor() > 0 ? canvas.scaleFactor() : 1.0f;
    const float w = Screen::width(), h = Screen::height();
    TransformData& t = o->transform;
    t.isRect = true;
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
    // The size is in canvas units: a screen 1080 wide at factor 2 makes a canvas 540 wide, which
    // the scale set below brings back to 1080 pixels.
    t.sizeDelta = {w / factor, h / factor};
    t.localRotation = 0;
    if (const Camera* camera = cameraOf(canvas)) {
        const Vec3 at = camera->transform().position();
        // Cancels the camera's scale: factor 2 at 100 pixels a unit gives 0.02 world units, and
        // worldToScreen makes 2 pixels of that again.
        const float unit = factor / camera->pixelsPerUnit();  // world units per canvas unit
        t.anchoredPosition = {at.x, at.y};
        t.localPosition = {at.x, at.y, at.z + canvas.planeDistance};
        t.localScale = {unit, unit, unit};
    } else {
        // The pivot is the centre, so the canvas sits at the middle of the screen.
        t.anchoredPosition = {w / 2, h / 2};
        t.localPosition = {w / 2, h / 2, 0};
        t.localScale = {factor, factor, factor};
    }
}

// Fits root canvases to the screen, overwriting their transforms each time; nested canvases keep
// theirs.
void layoutCanvases() {
    for (Canvas* canvas : findObjectsOfType<Canvas>())
        if (canvas->isRootCanvas()) layoutCanvas(*canvas);
}

// ---- the walk

// One frame's look at the scene: what draws, where, in which order.
struct DrawSystem::Walk {
    // Nodes are numbered in visiting order, parents before children, so an object's tree is the
    // unbroken range from its own number up to `end`. maskFor relies on this.
    struct Node {
        int parent = -1;
        int end = 0;  // one past its last descendant
    };
    // One thing to draw in the sorted pass. Its source is a renderer, a particle system or a UI
    // batch; addSprites tests batch, then particles, and takes the renderer if neither is set.
    struct SpriteEntry {
        int layer = 0, order = 0;
        int node = 0;
        SpriteRenderer* renderer = nullptr;
        Affine2D world;
        const ParticleSystem* particles = nullptr;  // instead of the renderer
        int batch = -1;  // instead of the renderer: the UI of a canvas that sorts with sprites
    };
    // Appended while visiting, so the list is already ordered by node, as the binary search in
    // maskFor needs.
    struct MaskEntry {
        int node = 0;
        SpriteMask* mask = nullptr;
        Affine2D world;
    };
    // Where UI below an object goes.
    struct Context {
        // Handed down by value: what a canvas or group changes reaches its own object and those
        // below it, not its siblings.
        bool inCanvas = false, canvasShown = false;
        Affine2D canvasToScreen;
        float alpha = 1;
        int batch = -1;  // the batch of the nearest sorting canvas; -1: the UI after the sprites
    };

    // The Walk is kept from frame to frame, so the world, font cache and item list it refers to
    // must outlive it.
    World& world;
    FontCache& fonts;
    std::vector<DrawItem>& items;
    std::vector<Node> nodes;
    std::vector<SpriteEntry> sprites;
    std::vector<MaskEntry> masks;
    std::vector<DrawItem> ui;          // in drawing order already
    std::vector<std::vector<DrawItem>> batches;  // UI of canvases that sort with the sprites
    std::vector<Component*> graphics;  // UI components of the objects being visited
    std::size_t batchCount = 0;        // batches in use this frame (kept to reuse their storage)
    Affine2D camera;
    bool hasCamera = false;

    Walk(World& w, FontCache& f, std::vector<DrawItem>& out) : world(w), fonts(f), items(out) {}

    // Rebuilds the whole list for one frame. Clearing the vectors keeps their capacity, so a
    // steady scene needs few allocations.
    void run() {
        nodes.clear(), sprites.clear(), masks.clear(), ui.clear(), items.clear();
        for (auto& batch : batches) batch.clear();
        batchCount = 0;
        const Camera* main = Camera::main();
        hasCamera = main != nullptr;
        if (main) camera = worldToScreen(*main);
        // Persistent trees come second, so they draw over scene objects of equal layer and order.
        // Template trees are not walked.
        for (Space space : {Space::Scene, Space::Persistent})
            for (ObjectId root : world.roots(space)) visit(root, -1, Affine2D{}, false, Context{});
        // UI outside sorting canvases is appended after the sorted entries and so covers them.
        addSprites();
        items.insert(items.end(), ui.begin(), ui.end());
    }

    // Visits a tree depth first, collecting sprites and masks and emitting UI items on the way. An
    // inactive object ends the descent, so its children get no nodes.
    void visit(ObjectId id, int parentNode, const Affine2D& parentWorld, bool hasParent, Context context) {
        const ObjectData* o = world.object(id);
        if (!o || !o->activeInHierarchy) return;
        const Affine2D local = world.localMatrix(id);
        const Affine2D here = hasParent ? parentWorld * local : local;
        // Kept as an index, not a reference: visiting children grows `nodes` and may move its
        // storage.
        const int node = static_cast<int>(nodes.size());
        nodes.push_back({parentNode, 0});

        const std::size_t first = graphics.size();  // this object's share of the stack
        for (ComponentId cid : o->components) {
            Component* c = world.resolve(cid);
            if (!c) continue;
            // Tested before the enabled check, because a disabled canvas must still mark the
            // objects below it as its UI, hidden. Sprites below it are collected all the same.
            if (auto* canvas = scene_detail::as<Canvas>(c)) {
                // a root canvas sets where its UI lands
                if (!context.inCanvas) context.canvasToScreen = canvasToScreen(*canvas);
                context.inCanvas = true;
                // The nearest canvas decides: an enabled canvas nested in a disabled one shows its
                // UI.
                context.canvasShown = canvas->enabled();
                if (canvas->overrideSorting && canvas->enabled()) context.batch = startBatch(*canvas, node);
            } else if (!c->enabled()) {
                continue;
            } else if (auto* group = scene_detail::as<CanvasGroup>(c)) {
                // Groups multiply on the way down: 0.5 inside 0.5 gives 0.25.
                context.alpha *= std::clamp(group->alpha(), 0.0f, 1.0f);
            } else if (auto* renderer = scene_detail::as<SpriteRenderer>(c)) {
                if (renderer->sprite)
                    sprites.push_back({sortingLayerIndex(renderer->sortingLayerName), renderer->sortingOrder,
                                       node, renderer, here});
            } else if (auto* system = scene_detail::as<ParticleSystem>(c)) {
                if (system->sprite() && system->particleCount() > 0)
                    sprites.push_back({sortingLayerIndex(system->sortingLayerName), system->sortingOrder, node,
                                       nullptr, here, system});
            } else if (auto* mask = scene_detail::as<SpriteMask>(c)) {
                if (mask->sprite) masks.push_back({node, mask, here});
            } else if (scene_detail::as<Image>(c) || scene_detail::as<RawImage>(c) || scene_detail::as<Text>(c)) {
                // Held back until all components are seen, since a canvas or group later in the
                // list still changes the context these are drawn with.
                graphics.push_back(c);
            }
        }
        if (context.inCanvas && context.canvasShown && graphics.size() > first) {
            const Affine2D toScreen = context.canvasToScreen * here;
            const Transform::Rect r = world.rect(id);
            for (std::size_t i = first; i < graphics.size(); ++i)
                addGraphic(*graphics[i], toScreen, r, context.alpha, uiOf(context));
        }
        // Emptied before the children are visited, so that each object finds just its own graphics
        // from `first` on.
        graphics.resize(first);
        for (ObjectId child : o->children) visit(child, node, here, true, context);
        // Known only now that all descendants have their numbers.
        nodes[node].end = static_cast<int>(nodes.size());
    }

    // Reserves the canvas's place among the sprites with an entry that names its batch. The batch
    // is filled later in the walk and read in addSprites, after the sort. It is passed on as an
    // index because `batches` may grow.
    int startBatch(const Canvas& canvas, int node) {
        if (batches.size() <= batchCount) batches.emplace_back();
        const int batch = static_cast<int>(batchCount++);
        SpriteEntry entry;
        entry.layer = sortingLayerIndex(canvas.sortingLayerName);
        entry.order = canvas.sortingOrder;
        entry.node = node;
        entry.batch = batch;
        sprites.push_back(entry);
        return batch;
    }
    std::vector<DrawItem>& uiOf(const Context& context) { return context.batch < 0 ? ui : batches[context.batch]; }

    // ---- sprites

    static Affine2D spriteLocal(const Sprite& sprite, bool flipX, bool flipY) {
        // Maps sprite pixels to the object's units. The pivot moves to the origin before scaling,
        // so a flip mirrors around the pivot: for a sprite 200 pixels wide at 100 pixels a unit,
        // with pivot 0.5, the left edge goes to -100 and then to -1, or to +1 when flipped.
        const RectI r = sprite.rect();
        const float unit = 1.0f / sprite.pixelsPerUnit();
        return scale(flipX ? -unit : unit, flipY ? -unit : unit) *
               translate(-sprite.pivot().x * r.width, -sprite.pivot().y * r.height);
    }

    // The nearest mask: in the renderer's own tree, then its parent's, and so on up.
    const MaskEntry* maskFor(int node) const {
        // Each step looks for the first mask numbered n or later and accepts it if it lies inside
        // n's tree. Say node 5 has end 6, its parent is node 3 with end 8, and the mask is node 7:
        // at 5 it is refused (7 is not below 6), at 3 it is taken. Where a tree holds several
        // masks, the first visited wins.
        for (int n = node; n >= 0; n = nodes[n].parent) {
            auto it = std::lower_bound(masks.begin(), masks.end(), n,
                                       [](const MaskEntry& m, int value) { return m.node < value; });
            if (it != masks.end() && it->node < nodes[n].end) return &*it;
        }
        return nullptr;
    }

    void addSprites() {
        // The sort must be stable: entries with equal layer and order keep the tree order in which
        // they were collected.
        std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteEntry& a, const SpriteEntry& b) {
            return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
        });
        for (const SpriteEntry& s : sprites) {
            if (s.batch >= 0) {
                items.insert(items.end(), batches[s.batch].begin(), batches[s.batch].end());
                continue;
            }
            if (!hasCamera) continue;  // sprites need a camera; UI batches do not
            if (s.particles) {
                addParticles(*s.particles);
                continue;
            }
            const SpriteRenderer& r = *s.renderer;
            DrawItem item;
            item.key = keyOf(r);
            item.texture = r.sprite->texture().get();
            item.rect = r.sprite->rect();
            item.transform = camera * s.world * spriteLocal(*r.sprite, r.flipX, r.flipY);
            snapToPixels(item.transform);
            item.tint = r.color;
            item.filter = item.texture->filterMode();
            if (r.maskInteraction == MaskInteraction::VisibleInsideMask) {
                const MaskEntry* m = maskFor(s.node);
                // Without a mask to be inside of, nothing of the sprite is visible.
                if (!m) continue;
                const Sprite& shape = *m->mask->sprite;
                item.mask = {shape.texture().get(), shape.rect(),
                             camera * m->world * spriteLocal(shape, false, false)};
            }
            items.push_back(item);
        }
    }

    // Unturned, whatever the emitter's rotation: each particle's sprite, its larger side the
    // particle's size.
    void addParticles(const ParticleSystem& system) {
        const Sprite& sprite = *system.sprite();
        const RectI r = sprite.rect();
        // For a 64 by 32 sprite and size 2, a sprite pixel is 2/64 units; at 100 screen pixels a
        // unit that makes k = 3.125, so the particle is 200 pixels wide and 100 high.
        const float unitsPerPixel = 1.0f / static_cast<float>(std::max(r.width, r.height));
        const Affine2D toScreen = camera * system.simulationToWorld();
        const Affine2D centre = translate(-sprite.pivot().x * r.width, -sprite.pivot().y * r.height);
        DrawItem item;
        item.texture = sprite.texture().get();
        item.rect = r;
        item.filter = item.texture->filterMode();
        for (const Particle& p : system.particles()) {
            const float k = system.sizeOf(p) * unitsPerPixel * camera.a;  // screen pixels a sprite pixel
            // Written as a negation so that NaN is dropped along with zero and negative sizes.
            if (!(k > 0)) continue;
            const Vec2 at = toScreen.apply(p.position);
            // One item serves all particles; whatever differs between them must be set again in
            // this loop.
            item.key = keyOf(system, p);
            item.transform = translate(at.x, at.y) * scale(k, k) * centre;
            snapToPixels(item.transform);
            item.tint = system.colorOf(p);
            items.push_back(item);
        }
    }

    // ---- UI

    // `texture` (or plain white) stretched over the rectangle `r` of the element.
    static DrawItem stretched(Texture2D* texture, RectI source, const Affine2D& toScreen,
                              const Transform::Rect& r) {
        DrawItem item;
        if (!texture) texture = &white(), source = {0, 0, 1, 1};
        item.texture = texture;
        item.rect = source;
        item.filter = texture->filterMode();
        // Stretches the source's width and height separately to fill `r`: a source 50 wide over a
        // rectangle of 200 gets 4 units a texel. The source must not be empty, as its size is a
        // divisor.
        item.transform =
            toScreen * translate(r.x, r.y) * scale(r.width / source.width, r.height / source.height);
        snapToPixels(item.transform);
        return item;
    }

    // The final cast rests on visit, which puts just Image, RawImage and Text on the stack. A
    // further graphic type needs a branch here as well.
    void addGraphic(Component& c, const Affine2D& toScreen, const Transform::Rect& r, float alpha,
                    std::vector<DrawItem>& out) {
        if (auto* image = scene_detail::as<Image>(&c)) return addImage(*image, toScreen, r, alpha, out);
        if (auto* text = scene_detail::as<Text>(&c)) return addText(*text, toScreen, r, alpha, out);
        auto& raw = static_cast<RawImage&>(c);
        // A missing or empty texture becomes null, which `stretched` replaces with white, leaving
        // a plain rectangle in the element's colour.
        Texture2D* texture = raw.texture && !raw.texture->empty() ? raw.texture.get() : nullptr;
        DrawItem item = stretched(
            texture, texture ? RectI{0, 0, texture->width(), texture->height()} : RectI{}, toScreen, r);
        item.key = keyOf(raw);
        item.tint = times(raw.color, alpha);
        out.push_back(item);
    }

    void addImage(Image& image, const Affine2D& toScreen, const Transform::Rect& r, float alpha,
                  std::vector<DrawItem>& out) {
        const Sprite* sprite = image.sprite.get();
        DrawItem item = stretched(sprite ? sprite->texture().get() : nullptr,
                                  sprite ? sprite->rect() : RectI{}, toScreen, r);
        item.key = keyOf(image);
        item.tint = times(image.color, alpha);
        if (image.type == ImageType::Filled) {
            const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
            // An amount of zero or NaN draws nothing, and a full one needs no mask.
            if (!(amount > 0)) return;
            if (amount < 1) {
                // The mask at the element's size on screen, so its edge is as sharp as the screen.
                const float sx = std::hypot(toScreen.a, toScreen.b), sy = std::hypot(toScreen.c, toScreen.d);
                // At least one pixel, so the divisions below are defined. The size is rounded up
                // and may be capped, so the mask's transform stretches it back over the exact
                // rectangle: 301 mask pixels cover 300.4 on screen.
                const int w = std::clamp(static_cast<int>(std::ceil(r.width * sx)), 1, kMaxFillMask);
                const int h = std::clamp(static_cast<int>(std::ceil(r.height * sy)), 1, kMaxFillMask);
                if (!image.fillCache) image.fillCache = std::make_unique<Image::FillCache>();
                updateFillMask(*image.fillCache, image.fillMethod, amount, w, h);
                // The item borrows the mask from the image's cache, so the cache must stay alive
                // until the list has been composed.
                item.mask = {&image.fillCache->mask,
                             {0, 0, w, h},
                             toScreen * translate(r.x, r.y) * scale(r.width / w, r.height / h)};
            }
        }
        out.push_back(item);
    }

    void addText(Text& text, const Affine2D& toScreen, const Transform::Rect& r, float alpha,
                 std::vector<DrawItem>& out) {
        // Rendered at the pixels it covers on screen, so it stays sharp at every screen size.
        const float pixels = std::hypot(toScreen.a, toScreen.b);
        // `pixels` is a divisor further down, so text scaled to nothing has to stop here.
        if (!(pixels > 0) || text.text.empty()) return;
        // A font size of 24 on a canvas at 1.5 pixels a unit is rendered at 36.
        const int size = std::max(1, static_cast<int>(std::lround(text.fontSize * pixels)));
        const int wrap = std::max(0, static_cast<int>(std::floor(r.width * pixels)));
        if (!text.raster) text.raster = std::make_unique<Text::Raster>();
        Text::Raster& raster = *text.raster;
        // Rendered opaque; the text's alpha goes into the tint instead, so a fade reuses the
        // raster rather than rendering at each step.
        const Color ink{text.color.r, text.color.g, text.color.b, 1};
        // Compares everything that is passed to `render`. A new property that changes the glyphs
        // must be added here and to the copies below, or the old raster stays on screen.
        if (!raster.made || raster.text != text.text || raster.pixelSize != size ||
            raster.wrapWidth != wrap || raster.color.r != ink.r || raster.color.g != ink.g ||
            raster.color.b != ink.b || raster.alignment != text.alignment || raster.bold != text.bold) {
            fonts.render(text.text, size, wrap, ink, text.alignment, text.bold, raster.texture);
            raster.text = text.text;
            raster.pixelSize = size;
            raster.wrapWidth = wrap;
            raster.color = ink;
            raster.alignment = text.alignment;
            raster.bold = text.bold;
            raster.made = true;
        }
        Texture2D& t = raster.texture;
        if (t.empty()) return;
        // Back from screen pixels to the element's units, in which the alignment is worked out.
        const float w = t.width() / pixels, h = t.height() / pixels;
        // The alignment's value splits into a column and a row of three each: 4 gives column 1,
        // row 1, the centre. Columns 0, 1 and 2 add none, half or all of the free width to x; rows
        // run the other way, row 0 adding all the free height and row 2 none.
        const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
        const float x = r.x + (r.width - w) * 0.5f * column;
        const float y = r.y + (r.height - h) * 0.5f * (2 - row);
        DrawItem item;
        item.key = keyOf(text);
        item.texture = &t;
        item.rect = {0, 0, t.width(), t.height()};
        // Scaling by 1 / pixels cancels the canvas's scale, so for unturned, evenly scaled text
        // one raster pixel covers one screen pixel, which snapToPixels requires before it settles
        // the position.
        item.transform = toScreen * translate(x, y) * scale(1 / pixels, 1 / pixels);
        item.tint = {1, 1, 1, text.color.a * alpha};
        snapToPixels(item.transform, true);
        out.push_back(item);
    }
};

// ---- the frame

DrawSystem::DrawSystem()
    : fonts_(std::make_unique<FontCache>()), compositor_(Screen::width(), Screen::height()) {
    // A new system takes over the global pointer and the two input hooks from an earlier one.
    gDrawing = this;
    raycastTargets = raycastUi;
    screenPositionOf = screenPosition;
}

DrawSystem::~DrawSystem() {
    // If a newer system has taken over, the hooks are its own and must stay.
    if (gDrawing != this) return;
    gDrawing = nullptr;
    raycastTargets = noRaycastTargets;
    screenPositionOf = worldPositionAsScreen;
}

// The Walk is made at the first call and stays bound to the world current at that moment. The
// overlay adds its items last, so they draw on top.
void DrawSystem::buildDrawList() {
    if (!walk_) walk_ = std::make_unique<Walk>(world(), *fonts_, items_);
    walk_->run();
    if (overlay_) overlay_(items_);
}

void DrawSystem::compose() {
    const FrameBuffer& f = compositor_.frame();
    // The screen may have changed size since the last frame; the compositor has to match before it
    // composes.
    if (f.width() != Screen::width() || f.height() != Screen::height())
        compositor_.resize(Screen::width(), Screen::height());
    const Camera* camera = Camera::main();
    const Color clear = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    // Alpha is left out of the comparison, so a change of alpha alone does not reach the
    // compositor.
    if (clear.r != clear_.r || clear.g != clear_.g || clear.b != clear_.b) {
        compositor_.setClearColor(clear);  // redraws the whole frame: only on a change
        clear_ = clear;
    }
    if (composeEachFrame_)
        compositor_.compose(items_);
    else
        behind_ = true;  // composed if someone reads this frame
}

const FrameBuffer& DrawSystem::frame() {
    // Composes the latest list if drawing was deferred. Clearing the flag lets further reads of
    // the same frame return at once.
    if (behind_) compositor_.catchUp(items_);
    behind_ = false;
    return compositor_.frame();
}

// Gives the frame without the overlay. Items belong to the overlay by key alone, from kOverlayKeys
// up, which is why particle keys must stay below that.
const FrameBuffer& DrawSystem::surface() {
    const auto overlay = [](const DrawItem& item) { return item.key >= kOverlayKeys; };
    // Composed under the overlay from the frame's own texture copies: a frame not composed
    // yet is first, which also drops the copies of textures gone since the last one read.
    const FrameBuffer& whole = frame();
    if (std::none_of(items_.begin(), items_.end(), overlay)) return whole;
    gameItems_.clear();
    std::copy_if(items_.begin(), items_.end(), std::back_inserter(gameItems_), [&](const DrawItem& item) {
        return !overlay(item);
    });
    // Made the first time an overlay has to be left out, then kept.
    if (!surface_) surface_ = std::make_unique<Compositor>(Screen::width(), Screen::height(), compositor_);
    const FrameBuffer& f = surface_->frame();
    if (f.width() != Screen::width() || f.height() != Screen::height()) surface_->resize(Screen::width(), Screen::height());
    // Set at each call, because compose() passes a new clear colour to the main compositor alone.
    surface_->setClearColor(clear_);
    surface_->compose(gameItems_);
    return surface_->frame();
}

// The order matters: the walk reads the transforms that the layout writes, and compose uses the
// list that the walk builds.
void DrawSystem::drawFrame() {
    layoutCanvases();
    buildDrawList();
    compose();
}

// ---- installation

DrawSystem& installDrawing(Engine& engine, int screenWidth, int screenHeight) {
    // Must precede the construction of DrawSystem, which sizes its compositor from Screen.
    setScreenSize(screenWidth, screenHeight);
    registerDrawingLoaders();
    auto system = std::make_shared<DrawSystem>();
    // Laid out before the frame's callbacks too, so that they see the canvases in place.
    engine.addSystem(Phase::Input, [] { layoutCanvases(); });
    // This callback shares ownership of the system and is what keeps it alive after the return, so
    // the returned reference is valid as long as the engine holds the callback.
    engine.addSystem(Phase::Draw, [system] { system->drawFrame(); }, true);
    return *system;
}

// Null before a system is constructed and after the current one is destroyed.
DrawSystem* currentDrawing() { return gDrawing; }

}  // namespace lq::engine
