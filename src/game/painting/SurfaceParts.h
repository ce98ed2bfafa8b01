#pragma once
// Pieces the paint surface components share: their failure lines, the picture slot of their
// drawer, showing a working copy, screen positions, and the brush under the finger.
//
// Contract
// - Main thread only, like the scene objects they touch.
// - SurfaceLog writes "<component>: <problem> on \"<object>\"" as a warning the first time
//   a problem is met ("no <piece>" for a missing piece), then stays quiet about it: surfaces
//   run their steps every frame a finger is down, and one line says what is wrong.
// - ByTexture<T> keeps a T built from a texture (a footprint, a stamp) and rebuilds it when
//   the field points at another texture; null for a null texture.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing.h"
#include "platform/math.h"
#include "platform/physics2d.h"
#include "platform/scene.h"
#include "platform/texture.h"

namespace painting {

class SurfaceLog {
public:
    explicit SurfaceLog(std::string_view component) : component_(component) {}
    void once(std::string_view problem, lq::GameObject on);
    void missing(std::string_view piece, lq::GameObject on) { once("no " + std::string(piece), on); }

private:
    std::string component_;
    std::vector<std::string> written_;
};

template <class T>
class ByTexture {
public:
    T* of(const std::shared_ptr<lq::Texture2D>& texture) {
        if (!texture) return nullptr;
        if (!built_ || id_ != texture->id()) {
            built_.emplace(*texture);
            id_ = texture->id();
        }
        return &*built_;
    }

private:
    std::optional<T> built_;
    std::uint64_t id_ = 0;
};

// The sprite slot of the object's UI Image (uiImage) or SpriteRenderer; null without one.
std::shared_ptr<lq::Sprite>* pictureSlot(lq::GameObject object, bool uiImage);

// The copy uploaded and shown in `slot` as a sprite over `rect`, pivot at its centre, 100
// pixels per unit. Returns the shown texture; null (slot unchanged) when no sprite can be made.
std::shared_ptr<lq::Texture2D> showCopy(std::shared_ptr<lq::Sprite>& slot, lq::Texture2D copy,
                                        lq::RectI rect);

// Screen pixels of a world point through the main camera; nullopt without one.
std::optional<lq::Vec2> screenOf(lq::Vec3 world);

// `collider` is among the colliders at the world point.
bool colliderUnder(const lq::Collider2D& collider, lq::Vec2 world);

// The brush's collider box overlaps the surface's; a missing collider on either is logged
// (once) and reads as no overlap.
bool brushOver(lq::GameObject surface, lq::GameObject brush, SurfaceLog& log);

// Moves the brush to (x + dx, y + dy held to [-5, 9], z) for the finger at world (x, y), and
// takes the collider placement at once so the overlap test of the same frame sees it.
void placeBrushUnder(lq::GameObject brush, lq::Vec2 finger, lq::Vec2 offset, float z);

// Puts the brush back at its rest position at once.
void restBrush(lq::GameObject brush, lq::Vec3 rest);

}  // namespace painting
