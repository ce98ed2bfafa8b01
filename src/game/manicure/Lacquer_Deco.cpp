/*
 * Keeps one sticker selected at a time and lets its edit frame turn, confirm or delete it. The
 * static currentDeco is shared by all stickers, so selecting one reaches over to the previous one
 * and hides its frame. The frame's buttons do not play their own sources: their clips are lent to
 * CommonSound.
 */
#include "game/manicure/Lacquer_Deco.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/manicure/Lacquer_NextFingerClick.h"
#include "game/manicure/PointerWorld.h"
#include "game/state/Lacquer_AppController.h"
#include "platform/audio.h"
#include "platform/input.h"

namespace {
constexpr float kSelectAfter = 0.1f;
// Child positions inside the edit frame; reordering the buttons in the scene means changing these
// too.
constexpr int kDeleteButton = 0, kHandle = 1, kOkButton = 2;
constexpr float kCornerDegrees = 45;  // the lower-right corner's offset from the x axis, reversed
}  // namespace

void Lacquer_Deco::describe(lq::TypeBuilder<Lacquer_Deco>& t) {
    t.field("CommonSound", &Lacquer_Deco::CommonSound)
        .handler("InitializeDeco", &Lacquer_Deco::InitializeDeco)
        .handler("SelectDeco", &Lacquer_Deco::SelectDeco)
        .handler("DeselectDeco", &Lacquer_Deco::DeselectDeco)
        .handler("StartEditing", &Lacquer_Deco::StartEditing)
        .handler("Edit", &Lacquer_Deco::Edit)
        .handler("DelelteDeco", &Lacquer_Deco::DelelteDeco)
        .handler("OkSound", &Lacquer_Deco::OkSound);
}

void Lacquer_Deco::start() { invoke("InitializeDeco", kSelectAfter); }

lq::GameObject Lacquer_Deco::editFrame() const { return transform().child(0).gameObject(); }

void Lacquer_Deco::SelectDeco() {
    // The old sticker goes first because DeselectDeco clears currentDeco; recording this one
    // earlier would lose it again. Selecting the sticker already selected hides its frame and
    // shows it again.
    if (Lacquer_Deco* selected = currentDeco.get()) selected->DeselectDeco();
    currentDeco = this;
    editFrame().setActive(true);
}

void Lacquer_Deco::DeselectDeco() {
    currentDeco = {};
    editFrame().setActive(false);
}

void Lacquer_Deco::StartEditing() { playButtonSound(kHandle); }

void Lacquer_Deco::OkSound() { playButtonSound(kOkButton); }

void Lacquer_Deco::Edit() {
    const auto pointer = manicure::pointerWorld(lq::Input::mousePosition());
    if (!pointer) return;
    const lq::Vec3 centre = transform().position();
    const float radians = std::atan2(pointer->y - centre.y, pointer->x - centre.x);
    // A pointer straight right of the centre gives atan2 0 and a rotation of 45, which brings the
    // corner from -45 to 0 degrees. Straight above gives 90 + 45 = 135, and the corner points to
    // 90.
    transform().setRotation(radians * 180 / std::numbers::pi_v<float> + kCornerDegrees);
}

void Lacquer_Deco::DelelteDeco() {
    playButtonSound(kDeleteButton);
    DeselectDeco();
    // The frame goes with the sticker, so it is taken off the shared list before the destroy.
    std::erase(Lacquer_NextFingerClick::stickerUiObj, editFrame());
    lq::GameObject::destroy(gameObject());
}

void Lacquer_Deco::playButtonSound(int button) {
    auto* common = CommonSound.getComponent<lq::AudioSource>();
    const auto* own = editFrame().transform().child(button).gameObject().getComponent<lq::AudioSource>();
    if (!common || !own) return;
    // Played from the common source because the button may be hidden or destroyed right after the
    // press, which would cut off a sound of its own.
    common->setClip(own->clip());
    Lacquer_AppController::soundCheck(CommonSound);
}
