/*
 * Runs a sticker from its first appearance to being dragged about the nail. onEnable either
 * schedules the drop-in or shows the sticker at rest, and subscribes to the brush events for as
 * long as the component is enabled. Touching goes through the transparent image while the sprite
 * drawing is what the player sees. Selection is shared with Lacquer_Deco::currentDeco and the list
 * in Lacquer_NextFingerClick, so onPointerDown has to keep both in step.
 */
#include "game/manicure/Lacquer_DiamondStickerDrag.h"

#include <algorithm>

#include "game/manicure/Lacquer_Deco.h"
#include "game/manicure/Lacquer_NextFingerClick.h"
#include "game/manicure/PointerWorld.h"
#include "game/painting/Lacquer_ColorAppear.h"
#include "game/state/Lacquer_AppController.h"
#include "platform/audio.h"
#include "platform/drawing.h"
#include "platform/tween.h"

namespace {

constexpr float kDropAfter = 0.01f, kDropSeconds = 0.3f;
constexpr lq::Vec2 kDropFrom{0, 500};
constexpr float kDropScale = 1500, kRestScale = 100;
// The nail's area in world units.
constexpr float kMinX = -1.3f, kMaxX = 0.3f, kMinY = -2.5f, kMaxY = 0.2f;

void showDrawing(lq::GameObject sticker, bool on) {
    if (auto* drawing = sticker.getComponent<lq::SpriteRenderer>()) drawing->setEnabled(on);
}

}  // namespace

void Lacquer_DiamondStickerDrag::describe(lq::TypeBuilder<Lacquer_DiamondStickerDrag>& t) {
    t.field("myImg", &Lacquer_DiamondStickerDrag::myImg)
        .field("isAnimated", &Lacquer_DiamondStickerDrag::isAnimated)
        .handler("AnimateBead", &Lacquer_DiamondStickerDrag::AnimateBead);
}

// Looked up before the first enable subscribes handlers that use it.
void Lacquer_DiamondStickerDrag::awake() {
    if (!myImg) myImg = gameObject().getComponent<lq::Image>();
}

void Lacquer_DiamondStickerDrag::start() {
    // Alpha 0 hides the image but leaves raycastTarget alone, so it still receives touches.
    if (lq::Image* image = myImg.get()) image->color = {1, 1, 1, 0};
}

void Lacquer_DiamondStickerDrag::onEnable() {
    // The handlers capture this, so the tokens are kept for onDisable to remove them; a handler
    // left behind could run on a destroyed sticker.
    picked_ = Lacquer_ColorAppear::toolPicked.subscribe([this] { setTakesTouches(false); });
    dropped_ = Lacquer_ColorAppear::toolDropped.subscribe([this] { setTakesTouches(true); });

    // Hidden first, so that the sticker is not seen at its resting place before it drops in.
    showDrawing(gameObject(), false);
    for (int i = 0; i < transform().childCount(); ++i) transform().child(i).gameObject().setActive(false);
    if (isAnimated) {
        showDrawing(gameObject(), true);
        transform().setLocalScale({kRestScale, kRestScale, kRestScale});
        return;
    }
    // Set when the drop is scheduled, not when it ends, so any later enable takes the branch
    // above. A scene that sets isAnimated beforehand skips the drop altogether.
    isAnimated = true;
    invoke("AnimateBead", kDropAfter);
}

void Lacquer_DiamondStickerDrag::onDisable() {
    Lacquer_ColorAppear::toolPicked.unsubscribe(picked_);
    Lacquer_ColorAppear::toolDropped.unsubscribe(dropped_);
}

void Lacquer_DiamondStickerDrag::AnimateBead() {
    showDrawing(gameObject(), true);
    // The resting place must be read before the jump to the start point, or the sticker would fall
    // to where it started. One resting at (20, -30) goes from (0, 500) to (20, -30) while
    // shrinking from 1500 to 100, a fifteenth of the size.
    const lq::Vec3 local = transform().localPosition();
    transform().setAnchoredPosition(kDropFrom);
    transform().setLocalScale({kDropScale, kDropScale, kDropScale});
    lq::Tween::anchoredMove(gameObject(), {local.x, local.y}, kDropSeconds);
    lq::Tween::scale(gameObject(), lq::Vec3{kRestScale, kRestScale, kRestScale}, kDropSeconds);
}

void Lacquer_DiamondStickerDrag::setTakesTouches(bool on) {
    if (lq::Image* image = myImg.get()) image->raycastTarget = on;
}

void Lacquer_DiamondStickerDrag::onPointerDown(const lq::PointerEventData&) {
    // Siblings that are not stickers (a nail may hold other parts) are left alone.
    const lq::Transform parent = transform().parent();
    // This loop includes the touched sticker itself, and DeselectDeco both hides the frame and
    // clears currentDeco. Showing the frame and recording the selection therefore have to come
    // after it.
    for (int i = 0; i < parent.childCount(); ++i)
        if (auto* deco = parent.child(i).gameObject().getComponent<Lacquer_Deco>()) deco->DeselectDeco();
    lq::GameObject frame = transform().child(0).gameObject();
    frame.setActive(true);
    // Recorded as selected, so that the next sticker to select itself hides this frame.
    if (auto* own = gameObject().getComponent<Lacquer_Deco>()) Lacquer_Deco::currentDeco = own;
    auto& listed = Lacquer_NextFingerClick::stickerUiObj;
    // An empty frame is not listed, and touching the same sticker twice leaves a single entry.
    if (frame && std::find(listed.begin(), listed.end(), frame) == listed.end()) listed.push_back(frame);
    Lacquer_AppController::soundCheck(gameObject());
}

void Lacquer_DiamondStickerDrag::onDrag(const lq::PointerEventData& event) {
    const auto pointer = manicure::pointerWorld(event.position);
    if (!pointer) return;
    // The centre goes to the pointer itself, with no grab offset. A pointer at (1.0, -3.0) puts
    // the sticker at (0.3, -2.5).
    transform().setPosition({std::clamp(pointer->x, kMinX, kMaxX), std::clamp(pointer->y, kMinY, kMaxY),
                             transform().position().z});
}

void Lacquer_DiamondStickerDrag::onPointerUp(const lq::PointerEventData&) {
    // Ends the sound that onPointerDown started on this same object.
    if (auto* sound = gameObject().getComponent<lq::AudioSource>()) sound->stop();
}
