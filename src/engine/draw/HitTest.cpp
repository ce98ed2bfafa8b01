// UI hit tests and screen positions, from the same geometry the Draw phase uses.
#include <algorithm>

#include "engine/core/World.h"
#include "engine/draw/Drawing.h"
#include "platform/drawing.h"
#include "platform/ui.h"

namespace lq::engine {

namespace {

bool takesTouches(const Component& c) {
    if (const auto* image = scene_detail::as<Image>(&c)) return image->raycastTarget;
    if (const auto* raw = scene_detail::as<RawImage>(&c)) return raw->raycastTarget;
    if (const auto* text = scene_detail::as<Text>(&c)) return text->raycastTarget;
    return false;
}

// Maps the point back into the element's own space instead of mapping the rectangle out, so turned
// and scaled elements are tested exactly. The left and lower edges count as inside, the right and
// upper ones do not: with x 0 and width 100, a point at 0 hits and one at 100 misses, so
// neighbours sharing an edge are not both hit there.
bool inside(const Affine2D& toScreen, const Transform::Rect& r, Vec2 point) {
    // A collapsed element (a scale of 0) covers no pixel; its inverse would map all to one point.
    if (toScreen.a * toScreen.d - toScreen.b * toScreen.c == 0) return false;
    const Vec2 p = toScreen.inverse().apply(point);
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

// The draw walk's UI half: visits objects in drawing order, keeping what canvas they are in.
struct HitWalk {
    struct Context {
        bool inCanvas = false, canvasShown = false;
        Affine2D canvasToScreen;
    };

    World& world;
    Vec2 point;
    std::vector<GameObject> hits;  // in drawing order

    // Depth first, a parent before its children, which gives the drawing order. The context is
    // passed by value, so what a canvas changes reaches its own subtree and not its siblings.
    void visit(ObjectId id, const Affine2D& parentWorld, bool hasParent, Context context) {
        const ObjectData* o = world.object(id);
        // Returning here also skips the children, so an inactive object hides its whole subtree.
        if (!o || !o->activeInHierarchy) return;
        const Affine2D local = world.localMatrix(id);
        const Affine2D here = hasParent ? parentWorld * local : local;
        bool target = false;
        for (ComponentId cid : o->components) {
            const Component* c = world.resolve(cid);
            if (!c) continue;
            if (const auto* canvas = scene_detail::as<Canvas>(c)) {
                // Only the outermost canvas sets the mapping to the screen; a nested one replaces
                // nothing but the shown flag below.
                if (!context.inCanvas) context.canvasToScreen = canvasToScreen(*canvas);
                context.inCanvas = true;
                context.canvasShown = canvas->enabled();
            } else if (c->enabled() && takesTouches(*c)) {
                target = true;
            }
        }
        // Tested after the loop, so a canvas listed after an image on the same object still
        // counts, and an object with several targets is added once.
        if (target && context.inCanvas && context.canvasShown &&
            inside(context.canvasToScreen * here, world.rect(id), point))
            hits.push_back(GameObject(id));
        for (ObjectId child : o->children) visit(child, here, true, context);
    }
};

struct CanvasChain {
    const Canvas* nearest = nullptr;
    const Canvas* root = nullptr;
};

// Climbs from the object itself to the top: the first canvas met is the nearest, the last one the
// root.
CanvasChain canvasesAbove(GameObject object) {
    CanvasChain chain;
    for (Transform t = object.transform(); t; t = t.parent()) {
        if (const Canvas* canvas = t.gameObject().getComponent<Canvas>()) {
            if (!chain.nearest) chain.nearest = canvas;
            chain.root = canvas;
        }
    }
    return chain;
}

}  // namespace

std::vector<GameObject> raycastUi(Vec2 screenPoint) {
    HitWalk walk{world(), screenPoint, {}};
    // Persistent objects are walked last, so after the reversal they come ahead of the scene's.
    for (Space space : {Space::Scene, Space::Persistent})
        for (ObjectId root : world().roots(space)) walk.visit(root, Affine2D{}, false, {});
    std::reverse(walk.hits.begin(), walk.hits.end());
    return walk.hits;
}

std::optional<Affine2D> uiToScreen(GameObject object) {
    if (!object) return std::nullopt;
    const CanvasChain chain = canvasesAbove(object);
    // Same split as in HitWalk: the nearest canvas decides whether the element shows, the root
    // canvas how it maps to the screen.
    if (!chain.nearest || !chain.nearest->enabled()) return std::nullopt;
    return canvasToScreen(*chain.root) * world().worldMatrix(object.id());
}

std::optional<Vec2> screenPosition(GameObject object) {
    if (!object) return std::nullopt;
    // Under a disabled canvas the answer is nullopt; it must not fall through to the camera, which
    // would read UI coordinates as a world position.
    if (canvasesAbove(object).nearest) {
        const std::optional<Affine2D> toScreen = uiToScreen(object);
        if (!toScreen) return std::nullopt;
        const Transform::Rect r = world().rect(object.id());
        return toScreen->apply({r.x + r.width / 2, r.y + r.height / 2});
    }
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vec3 p = camera->worldToScreenPoint(object.transform().position());
    return Vec2{p.x, p.y};
}

std::optional<Transform::Rect> screenRect(GameObject object) {
    if (!object || !canvasesAbove(object).nearest) return std::nullopt;
    const std::optional<Affine2D> toScreen = uiToScreen(object);
    if (!toScreen) return std::nullopt;
    const Transform::Rect r = world().rect(object.id());
    // A turned element's corners change places, so all four are needed: a 100 x 50 rectangle
    // turned by 90 degrees has bounds of 50 x 100.
    Vec2 low = toScreen->apply({r.x, r.y}), high = low;
    for (const Vec2 corner : {Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}}) {
        const Vec2 p = toScreen->apply(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return Transform::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace lq::engine
