/*
 * Derives the camera's orthographic size from the screen's aspect ratio, checking on awake and on
 * each update but writing to the camera only when the ratio has changed.
 */
#include "game/state/Lacquer_CameraFit.h"

#include <algorithm>

#include "platform/drawing.h"

namespace {
constexpr float kReferenceAspect = 720.0f / 1280.0f;
}  // namespace

void Lacquer_CameraFit::describe(lq::TypeBuilder<Lacquer_CameraFit>&) {}

// At aspect 0.45 the width decides, 3.6 / 0.45 = 8; at 0.75 it would need only 4.8, so 6.4 stays.
float Lacquer_CameraFit::sizeFor(float aspect) {
    return aspect > 0 ? std::max(kReferenceHalfHeight, kReferenceHalfWidth / aspect) : kReferenceHalfHeight;
}

float Lacquer_CameraFit::matchFor(float aspect) { return aspect < kReferenceAspect ? 0.0f : 1.0f; }

float Lacquer_CameraFit::screenAspect() {
    const int h = lq::Screen::height();
    return h > 0 ? static_cast<float>(lq::Screen::width()) / static_cast<float>(h) : kReferenceAspect;
}

void Lacquer_CameraFit::awake() { fit(); }
void Lacquer_CameraFit::update() { fit(); }

void Lacquer_CameraFit::fit() {
    const float aspect = screenAspect();
    if (aspect == fitted_) return;
    fitted_ = aspect;
    if (auto* camera = gameObject().getComponent<lq::Camera>()) camera->orthographicSize = sizeFor(aspect);
}
