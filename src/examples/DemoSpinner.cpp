/*
 * Logs its speed once at start, then adds a small step to the local rotation on each update.
 */
#include "examples/DemoSpinner.h"

#include <string>

#include "platform/log.h"
#include "platform/time.h"

void DemoSpinner::describe(lq::TypeBuilder<DemoSpinner>& t) {
    t.field("degreesPerSecond", &DemoSpinner::degreesPerSecond_);
}

void DemoSpinner::start() {
    lq::log::info("DemoSpinner: " + std::string(gameObject().name()) + " turns " +
                  std::to_string(static_cast<int>(degreesPerSecond_)) + " degrees a second");
}

void DemoSpinner::update() {
    // Scaling by frame time makes the speed independent of frame rate: at 90, a 0.02 s frame adds
    // 1.8 degrees.
    transform().setLocalRotation(transform().localRotation() + degreesPerSecond_ * lq::Time::deltaTime());
}
