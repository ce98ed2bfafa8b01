#include "game/adglue/NativeAdController.h"

#include "platform/scene.h"

void NativeAdController::describe(lq::TypeBuilder<NativeAdController>&) {}

void NativeAdController::start() {
    Instance = {};  // the slot never stays registered
    gameObject().setActive(false);
}
