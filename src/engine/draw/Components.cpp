// Registration tables of the drawing components, and their small methods.
#include <algorithm>
#include <cmath>

#include "engine/draw/Drawing.h"
#include "engine/draw/Raster.h"
#include "platform/drawing.h"
#include "platform/ui.h"

namespace lq {

// ---- sprites and camera

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& t) {
    t.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("sortingLayerName", &SpriteRenderer::sortingLayerName)
        .field("sortingOrder", &SpriteRenderer::sortingOrder)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("maskInteraction", &SpriteRenderer::maskInteraction);
}

void SpriteMask::describe(TypeBuilder<SpriteMask>& t) { t.field("sprite", &SpriteMask::sprite); }

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("orthographicSize", &Camera::orthographicSize).field("backgroundColor", &Camera::backgroundColor);
}

// The first enabled camera tagged MainCamera wins; without one, the first enabled camera stands
// in. Null when no camera is enabled, which callers must handle.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : findObjectsOfType<Camera>()) {
        if (!c->enabled()) continue;
        if (c->gameObject().compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

// The screen's height spans twice orthographicSize: 1280 pixels at size 6.4 give 100 pixels a
// unit. The size must not be zero.
float Camera::pixelsPerUnit() const { return Screen::height() / (2 * orthographicSize); }

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec2 p = engine::worldToScreen(*this).apply({world.x, world.y});
    // z is the depth from the camera, not a screen coordinate; screenToWorldPoint adds the
    // camera's z back, so a point survives the round trip.
    return {p.x, p.y, world.z - transform().position().z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Vec2 p = engine::worldToScreen(*this).inverse().apply({screen.x, screen.y});
    return {p.x, p.y, transform().position().z + screen.z};
}

// ---- canvases

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("renderMode", &Canvas::renderMode)
        .field("worldCamera", &Canvas::worldCamera)
        .field("planeDistance", &Canvas::planeDistance)
        .field("overrideSorting", &Canvas::overrideSorting)
        .field("sortingLayerName", &Canvas::sortingLayerName)
        .field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::onEnable() {
    // A root canvas gets its screen-sized rectangle at once instead of at the next
    // layoutCanvases(). A nested one keeps the rectangle set by its own transform.
    if (isRootCanvas()) engine::layoutCanvas(*this);
}

// A disabled scaler counts as none. At factor 1 a canvas unit covers one screen pixel.
float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = gameObject().getComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->scaleFactor() : 1.0f;
}

bool Canvas::isRootCanvas() const {
    // The search starts at the parent, because from this object it would find this very canvas.
    const Transform parent = transform().parent();
    return !parent || !parent.gameObject().getComponentInParent<Canvas>();
}

void CanvasScaler::describe(TypeBuilder<CanvasScaler>& t) {
    t.field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::scaleFactor() const {
    // Written as a negated test so that NaN is refused along with zero and negative sizes, none of
    // which give a usable ratio below.
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) return 1;
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blended in log space, so that a match of 0.5 treats doubling and halving alike.
    const float w = std::log2(Screen::width() / referenceResolution.x);
    const float h = std::log2(Screen::height() / referenceResolution.y);
    // Reference 1000x1000 on a 2000x500 screen gives w = 1 and h = -1: match 0 yields 2 (follow
    // the width), match 1 yields 0.5 (follow the height), and 0.5 yields 1, where a plain average
    // would be 1.25.
    return std::exp2(w + (h - w) * m);
}

void CanvasGroup::describe(TypeBuilder<CanvasGroup>& t) { t.field("alpha", &CanvasGroup::alpha_); }

// ---- graphics

void Image::describe(TypeBuilder<Image>& t) {
    t.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("raycastTarget", &Image::raycastTarget)
        .field("type", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount);
}

Image::Image() = default;
Image::~Image() = default;

void Image::setNativeSize() {
    // Without a sprite the current size stays.
    if (!sprite) return;
    // With the anchors together the size delta is the size itself.
    transform().setAnchorMax(transform().anchorMin());
    // One canvas unit per sprite pixel; the sprite's pixelsPerUnit has no part in it.
    transform().setSizeDelta(
        {static_cast<float>(sprite->rect().width), static_cast<float>(sprite->rect().height)});
}

void RawImage::describe(TypeBuilder<RawImage>& t) {
    t.field("texture", &RawImage::texture)
        .field("color", &RawImage::color)
        .field("raycastTarget", &RawImage::raycastTarget);
}

void Text::describe(TypeBuilder<Text>& t) {
    t.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("alignment", &Text::alignment)
        .field("bold", &Text::bold)
        .field("raycastTarget", &Text::raycastTarget);
}

Text::Text() = default;
Text::~Text() = default;

}  // namespace lq
