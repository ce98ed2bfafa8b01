/*
 * Adjusts canvas scaling and button positions once from the camera's aspect ratio. The position
 * and weight tests are independent, so one screen can meet both.
 */
#include "game/state/Lacquer_CameraAspectRatio.h"

#include "platform/drawing.h"
#include "platform/log.h"

void Lacquer_CameraAspectRatio::describe(lq::TypeBuilder<Lacquer_CameraAspectRatio>& t) {
    t.field("btnPos", &Lacquer_CameraAspectRatio::btnPos)
        .field("positionbtn", &Lacquer_CameraAspectRatio::positionbtn)
        .field("rectTransformpos", &Lacquer_CameraAspectRatio::rectTransformpos);
}

void Lacquer_CameraAspectRatio::start() {
    canvasScaler = gameObject().getComponent<lq::CanvasScaler>();
    lq::CanvasScaler* scaler = canvasScaler.get();
    if (!scaler) return;
    const lq::Camera* camera = lq::Camera::main();
    if (!camera) {
        lq::log::warning("Lacquer_CameraAspectRatio: no main camera on " + std::string(gameObject().name()));
        return;
    }
    const float aspect = camera->aspect();
    // A 720 x 1280 view has aspect 0.5625: the elements move, but neither weight test below
    // matches. At 1080 x 2400, 0.45, only the width weight is set.
    if (btnPos && aspect >= 0.5f)
        for (lq::Transform element : rectTransformpos) element.setAnchoredPosition(positionbtn);
    if (aspect >= 0.35f && aspect <= 0.47f) scaler->matchWidthOrHeight = 0;
    if (aspect >= 0.7f) scaler->matchWidthOrHeight = 1;
}
