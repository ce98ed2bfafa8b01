/*
 * Switches a level between normal play and the copy variant, and carries out the copy. The saved
 * choice is read once at awake, so a change made later does not reach a level that already exists.
 * The copy button first raises a static event that the finger buttons answer, then works on the
 * scene objects, and ends by calling the completion object by name. Lacquer_NailClick uses the
 * same instance to hide the camera objects when a finger is picked and to bring them back
 * afterwards.
 */
#include "game/manicure/Lacquer_HendlePrefabfunction.h"

#include "game/state/SavedKeys.h"
#include "game/state/WaitFor.h"
#include "platform/button.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/prefs.h"

namespace {

constexpr float kCameraBackDelaySeconds = 1.0f;
constexpr float kInterstitialLogDelaySeconds = 0.2f;

}  // namespace

void Lacquer_HendlePrefabfunction::describe(lq::TypeBuilder<Lacquer_HendlePrefabfunction>& t) {
    t.field("CopyBtn", &Lacquer_HendlePrefabfunction::CopyBtn)
        .field("CanCopyDone", &Lacquer_HendlePrefabfunction::CanCopyDone)
        .field("CameraObject", &Lacquer_HendlePrefabfunction::CameraObject)
        .field("CameraAutoAnim", &Lacquer_HendlePrefabfunction::CameraAutoAnim)
        .field("timerAudio", &Lacquer_HendlePrefabfunction::timerAudio)
        .field("matchComplete", &Lacquer_HendlePrefabfunction::matchComplete)
        .handler("OnCopyBtnClicked", &Lacquer_HendlePrefabfunction::OnCopyBtnClicked)
        .handler("DisableObCopyObject", &Lacquer_HendlePrefabfunction::DisableObCopyObject)
        .handler("DisableObCopyObjectMactchComplete",
                 &Lacquer_HendlePrefabfunction::DisableObCopyObjectMactchComplete)
        .handler("FingerCompleteInterStatial", &Lacquer_HendlePrefabfunction::FingerCompleteInterStatial)
        .handler("showInterStatial", &Lacquer_HendlePrefabfunction::showInterStatial);
}

void Lacquer_HendlePrefabfunction::awake() {
    Instance = this;
    isMachPlay = lq::PlayerPrefs::getInt(SavedKeys::kABmatchPlayOrDefalut);
    // Any value but 1 leaves the animator and the timer sound as the scene set them.
    if (isMachPlay != 1) return;
    if (lq::Animator* anim = CameraAutoAnim.get()) anim->setEnabled(false);
    if (lq::AudioSource* audio = timerAudio.get()) audio->setPlayOnAwake(false);
}

void Lacquer_HendlePrefabfunction::start() {
    camera().transform().child(1).gameObject().setActive(true);
    lq::PlayerPrefs::setInt(SavedKeys::kPlaySceneinGamePlay, 1);
}

void Lacquer_HendlePrefabfunction::OnCopyBtnClicked() {
    OnCopyState.raise();
    CanCopyDone = true;
    DisableObCopyObject();
    lq::GameObject cam = camera();
    cam.setActive(true);
    cam.transform().child(1).gameObject().setActive(true);
    // The effect is optional: without a particle system on that object the copy goes on to the
    // completion calls.
    if (auto* burst = lq::GameObject::find("EndP1_1").getComponent<lq::ParticleSystem>()) burst->play();
    DisableObCopyObjectMactchComplete();
    lq::PersistentCall{matchComplete, "DotActive", {}}.invoke("OnCopyBtnClicked");
}

void Lacquer_HendlePrefabfunction::DisableObCopyObject() {
    for (lq::GameObject b : CopyBtn) b.setActive(false);
}

void Lacquer_HendlePrefabfunction::DisableObCopyObjectMactchComplete() {
    lq::PersistentCall{matchComplete, "diableOtherObjects", {}}.invoke("Lacquer_HendlePrefabfunction");
}

// Hiding ignores candelay. Lacquer_NailClick passes (false, false) when a finger is picked and
// (true, true) when it is back in the hand.
void Lacquer_HendlePrefabfunction::CameraAndCopyBtnActive(bool canActive, bool candelay) {
    if (!canActive) {
        for (lq::GameObject o : CameraObject) o.setActive(false);
    } else if (candelay) {
        Lacquer_HelperFunctions::Invoke(
            *this, [this] { showCameraObjects(false); }, kCameraBackDelaySeconds, true);
    } else {
        showCameraObjects(true);
    }
}

void Lacquer_HendlePrefabfunction::FingerCompleteInterStatial() {
    invoke("showInterStatial", kInterstitialLogDelaySeconds);
}

void Lacquer_HendlePrefabfunction::showInterStatial() { lq::log::info("ShowInterstitialOnTimerInGame"); }

// The first match in list order wins; without one the result is an empty object.
lq::GameObject Lacquer_HendlePrefabfunction::camera() const {
    for (lq::GameObject o : CameraObject)
        if (o.name() == "Camera") return o;
    return {};
}

// Without withCamera, the object named "Camera" is skipped, not hidden: it keeps the state it has
// while the others are shown.
void Lacquer_HendlePrefabfunction::showCameraObjects(bool withCamera) {
    for (lq::GameObject o : CameraObject)
        if (withCamera || o.name() != "Camera") o.setActive(true);
}
