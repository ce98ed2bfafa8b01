/*
 * Moves the element by each pointer delta between a lift and a drop, both of which are short scale
 * tweens.
 */
#include "examples/DemoDraggable.h"

#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {
constexpr float kLiftSeconds = 0.12f;
}

void DemoDraggable::describe(lq::TypeBuilder<DemoDraggable>& t) { t.field("liftScale", &DemoDraggable::liftScale_); }

void DemoDraggable::onBeginDrag(const lq::PointerEventData&) {
    transform().setAsLastSibling();
    // Ends a drop tween that may still be running, so two tweens don't fight over the scale.
    lq::Tween::killAll(gameObject());
    lq::Tween::scale(gameObject(), liftScale_, kLiftSeconds);
}

void DemoDraggable::onDrag(const lq::PointerEventData& event) {
    const lq::Canvas* canvas = gameObject().getComponentInParent<lq::Canvas>();
    // With a scale factor of 2, a 30 pixel move shifts the element 15 units; without a canvas,
    // pixels count as units.
    const float perUnit = canvas ? canvas->scaleFactor() : 1.0f;
    const lq::Vec2 at = transform().anchoredPosition();
    transform().setAnchoredPosition({at.x + event.delta.x / perUnit, at.y + event.delta.y / perUnit});
}

void DemoDraggable::onEndDrag(const lq::PointerEventData&) {
    lq::Tween::killAll(gameObject());
    // OutBack shoots slightly past 1 before settling.
    lq::Tween::scale(gameObject(), 1.0f, kLiftSeconds).ease(lq::Ease::OutBack);
    const lq::Vec2 at = transform().anchoredPosition();
    lq::log::info("DemoDraggable: " + std::string(gameObject().name()) + " dropped at (" +
                  std::to_string(std::lround(at.x)) + ", " + std::to_string(std::lround(at.y)) + ")");
}
