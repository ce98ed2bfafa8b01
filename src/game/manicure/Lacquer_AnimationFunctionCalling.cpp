/*
 * Gathers the handlers that scene buttons and animations call: moving a finger into the work
 * holder, the camera flash and photo, and scene changes, links and settings. A photo takes several
 * calls: Photo hides the work and starts moving the fingers into the frame, takeScreenshot grabs
 * the screen, and showPhoto puts the picture into the frame and ends in GetPhoto, which shows
 * blackPati again. The object fields are shared by unrelated handlers, so what finger, share,
 * particals or commonObject has to hold depends on the handlers an object uses.
 */
#include "game/manicure/Lacquer_AnimationFunctionCalling.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "game/adglue/GameplayEvents.h"
#include "game/completion/Lacquer_MainShare.h"
#include "game/completion/Lacquer_MatchComplete.h"
#include "game/levels/Lacquer_FadeSceneLoad.h"
#include "game/levels/LinkSettings.h"
#include "game/levels/SceneNames.h"
#include "game/manicure/Lacquer_HendlePrefabfunction.h"
#include "game/manicure/Lacquer_NailClick.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_GameManager.h"
#include "game/state/SavedKeys.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/drawing.h"
#include "platform/event_system.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/photos.h"
#include "platform/ui.h"

namespace {

// Anchored positions of a finger in the holder: this one for levels, the next for free hand.
constexpr lq::Vec2 kHolderPlace{14, 320};
constexpr lq::Vec2 kFreeHolderPlace{5, 320};
constexpr float kFlashSeconds = 1.5f;
constexpr float kFrameStepSeconds = 0.001f;
constexpr float kHintsAfter = 0.5f;
constexpr int kFreeFingers = 5;
constexpr float kHomeAfter = 1, kPrivacyAfter = 1;
constexpr int kSplashScene = 1, kMainSelectionScene = 2;

}  // namespace

void Lacquer_AnimationFunctionCalling::describe(lq::TypeBuilder<Lacquer_AnimationFunctionCalling>& t) {
    using F = Lacquer_AnimationFunctionCalling;
    // The names given to invoke further down, such as "HomeSoundThenExit", are also registered
    // here, so a rename has to cover both places and the scenes that use the name.
    t.field("freeHand", &F::freeHand)
        .field("finger", &F::finger)
        .field("share", &F::share)
        .field("particals", &F::particals)
        .field("commonObject", &F::commonObject)
        .field("g", &F::g)
        .handler("HandAnimation", &F::HandAnimation)
        .handler("SoundChanger", &F::SoundChanger)
        .handler("FreeMainBarActive", &F::FreeMainBarActive)
        .handler("CameraButton", &F::CameraButton)
        .handler("CameraDot1", &F::CameraDot1)
        .handler("CameraDot", &F::CameraDot)
        .handler("Photo", &F::Photo)
        .handler("takeScreenshot1", &F::takeScreenshot1)
        .handler("takeScreenshot", &F::takeScreenshot)
        .handler("GetPhoto", &F::GetPhoto)
        .handler("Blinking", &F::Blinking)
        .handler("CameraEnd", &F::CameraEnd)
        .handler("CameraEndMainShare", &F::CameraEndMainShare)
        .handler("KillMe", &F::KillMe)
        .handler("freeHandBlinking", &F::freeHandBlinking)
        .handler("ActivateBlinkingEffect", &F::ActivateBlinkingEffect)
        .field("SwitchScene", &F::SwitchScene)
        .field("DirectHomeChangeScene", &F::DirectHomeChangeScene)
        .field("musicCheck", &F::musicCheck)
        .handler("Home", &F::Home)
        .handler("HomeSoundThenExit", &F::HomeSoundThenExit)
        .handler("DirectHome", &F::DirectHome)
        .handler("SceneChange", &F::SceneChange)
        .handler("handFalse", &F::handFalse)
        .handler("Splash", &F::Splash)
        .handler("PrivicyDialog", &F::PrivicyDialog)
        .handler("PrivicyDialogLoad", &F::PrivicyDialogLoad)
        .handler("RateUs_Show", &F::RateUs_Show)
        .handler("PrivacyPolicyLink", &F::PrivacyPolicyLink)
        .handler("TermOfUseLink", &F::TermOfUseLink)
        .handler("MoreGames", &F::MoreGames)
        .handler("PersonalizedAds", &F::PersonalizedAds)
        .handler("Sound", &F::Sound)
        .handler("CloseUpdatePanel", &F::CloseUpdatePanel);
}

void Lacquer_AnimationFunctionCalling::HandAnimation() {
    // fingerNumber is used as a child index of this hand. If there is no such child, the hand
    // stays as it is and nothing is shown.
    lq::Transform worked = transform().child(Lacquer_NailClick::fingerNumber);
    if (!worked) return;
    if (freeHand) {
        // By name: the free-hand drag tool may sit on an inactive object, which a message skips.
        lq::PersistentCall{share, "FreeHand", worked.gameObject()}.invoke("HandAnimation");
        // In free hand, particals is expected to carry another component of this same class, whose
        // buttons are made usable again.
        if (auto* bar = particals.getComponent<Lacquer_AnimationFunctionCalling>()) bar->FreeMainBarActive();
    } else {
        // Shown before the finger is moved; an object with FingerArrival waits there until the
        // holder has a finger.
        share.setActive(true);
    }
    gameObject().setActive(false);
    // The finger leaves this hand, so hiding the hand does not hide the finger. The holder's child
    // 0 is then taken as the finger just moved, which counts on the holder being empty beforehand.
    worked.setParent(finger.transform(), true);
    lq::Transform placed = finger.transform().child(0);
    placed.setAnchoredPosition(freeHand ? kFreeHolderPlace : kHolderPlace);
    placed.setLocalRotation(0);
    placed.setLocalScale({1, 1, 1});
    finger.setActive(true);
}

void Lacquer_AnimationFunctionCalling::SoundChanger(std::shared_ptr<lq::AudioClip> aud) {
    Lacquer_AppController::soundCheckAndPlay(commonObject, std::move(aud));
}

void Lacquer_AnimationFunctionCalling::FreeMainBarActive() {
    // The buttons sit at a fixed place, child 1 and then its child 0, so reordering the bar's
    // children breaks this lookup. They become usable before the bar is shown.
    lq::GameObject buttons = transform().child(1).child(0).gameObject();
    for (lq::Button* button : buttons.getComponentsInChildren<lq::Button>(true)) button->interactable = true;
    gameObject().setActive(true);
}

// ---- Camera and photo ---------------------------------------------------------------------

void Lacquer_AnimationFunctionCalling::CameraButton() {
    // Any standard exception below ends this tap with a log line instead of reaching the caller.
    // Steps already done before it are not undone.
    try {
        const lq::GameObject parent = transform().parent().gameObject();
        if (!parent) throw std::runtime_error("the camera button has no parent");
        // Only a parent named "Camera" has its button switched off, which keeps it from being
        // tapped again while the flash runs.
        if (parent.name() == "Camera")
            if (auto* button = parent.getComponent<lq::Button>()) button->setEnabled(false);
        Lacquer_HendlePrefabfunction* handle = Lacquer_HendlePrefabfunction::Instance.get();
        // Applies to a level with isMachPlay 1 whose CanCopyDone is still false; free hand skips
        // it. The handle is tested before its fields are read.
        if (!freeHand && handle && handle->isMachPlay == 1 && !handle->CanCopyDone) {
            handle->DisableObCopyObject();
            if (auto* complete = handle->matchComplete.getComponent<Lacquer_MatchComplete>())
                complete->diableOtherObjects();
        }
        // This only starts the flash, which hides the whole parent when it ends 1.5 seconds later;
        // child 1 is hidden right away on the next line.
        CameraDot1();
        parent.transform().child(1).gameObject().setActive(false);
    } catch (const std::exception& e) {
        lq::log::error(std::string("CameraButton: ") + e.what());
    }
}

void Lacquer_AnimationFunctionCalling::CameraDot1() { startRoutine(flash(true)); }

void Lacquer_AnimationFunctionCalling::CameraDot() { startRoutine(flash(false)); }

// Shared by CameraDot1 and CameraDot. With first set, this object's own animator and audio source
// are stopped before the effect; without it, a line is logged after the wait. Both then show
// commonObject and hide this object's parent.
lq::Routine Lacquer_AnimationFunctionCalling::flash(bool first) {
    if (first) {
        if (auto* animator = gameObject().getComponent<lq::Animator>()) animator->setEnabled(false);
        if (auto* source = gameObject().getComponent<lq::AudioSource>()) source->setEnabled(false);
    }
    const lq::GameObject white = lq::GameObject::find("white-effect");
    if (auto* animator = white.getComponent<lq::Animator>()) {
        // Enabled and rebound before playing, so that a second flash starts from the beginning.
        animator->setEnabled(true);
        animator->rebind();
        animator->play("SSEffect");
        Lacquer_AppController::soundCheck(white);
    }
    if (auto* confetti = lq::GameObject::find("NewConfetti").getComponent<lq::ParticleSystem>()) confetti->play();
    co_await lq::WaitSeconds{kFlashSeconds};
    if (!first) lq::log::info("shown image");
    commonObject.setActive(true);
    // This object sits under that parent and goes inactive with it, so this comes last, once
    // commonObject is switched on.
    transform().parent().gameObject().setActive(false);
}

void Lacquer_AnimationFunctionCalling::Photo() {
    finger.setActive(false);
    particals.setActive(true);
    // The reference is kept in blackPati because GetPhoto needs it to show the same object again.
    blackPati = lq::GameObject::find("BlackPatii");
    if (blackPati)
        blackPati.setActive(false);
    else
        lq::log::error("Photo: no object named BlackPatii");
    setOwnImage(false);
    Blinking();
    takeScreenshot1();
}

// Takes no picture: it starts the routine that moves the fingers into the frame. The grab is made
// by takeScreenshot, which should follow once the moves are done, or the remaining fingers are
// missing from the photo.
void Lacquer_AnimationFunctionCalling::takeScreenshot1() { startRoutine(moveIntoFrame()); }

lq::Routine Lacquer_AnimationFunctionCalling::moveIntoFrame() {
    const lq::Transform frame = particals.transform().child(0);
    // Each pass takes the holder's first finger and swaps it for the frame's first placeholder.
    // With placeholders A, B and fingers 1, 2 the frame goes from A, B to B, 1 and then 1, 2.
    // Moved fingers queue behind the placeholders, so the frame needs at least one placeholder per
    // finger.
    while (finger && frame && finger.transform().childCount() > 0) {
        lq::Transform moved = finger.transform().child(0);
        moved.setParent(frame, true);
        const lq::Transform placeholder = frame.child(0);
        moved.setRotation(placeholder.rotation());
        // The scale is local, so it matches the placeholder because both now have the same parent;
        // rotation and position are copied separately.
        moved.setLocalScale(placeholder.localScale());
        moved.setPosition(placeholder.position());
        lq::GameObject::destroy(placeholder.gameObject());
        // Separates the destroy from the next pass, which reads child 0 again and must find the
        // next placeholder there.
        co_await lq::WaitSeconds{kFrameStepSeconds};
    }
}

void Lacquer_AnimationFunctionCalling::takeScreenshot() { startRoutine(capture()); }

// The frame thread only grabs the surface: the photo thread makes the picture shown in the
// frame and, apart, the album's file.
lq::Routine Lacquer_AnimationFunctionCalling::capture() {
    // Waits until the frame is drawn, so the grab holds the complete picture.
    co_await lq::EndOfFrame{};
    const lq::ScreenGrab shot = lq::Screen::grab();
    lq::PhotoAlbum::keep(freeHand ? "Free hand" : Lacquer_AppController::levelName, lq::CapturedImage::fromGrab(shot));
    // The picture arrives later, when this component may be gone; the Ref is checked before
    // showPhoto is called.
    const lq::Ref<Lacquer_AnimationFunctionCalling> self(this);
    lq::Photos::develop(shot, lq::TextureFormat::RGB24, [self](std::shared_ptr<lq::Texture2D> picture) {
        if (Lacquer_AnimationFunctionCalling* cross = self.get()) cross->showPhoto(std::move(picture));
    });
}

void Lacquer_AnimationFunctionCalling::showPhoto(std::shared_ptr<lq::Texture2D> picture) {
    // The member shares ownership of the picture beyond this call. The picture must not be null,
    // since its size is read next.
    textureToSave = std::move(picture);
    const int w = textureToSave->width(), h = textureToSave->height();
    // The sprite covers the whole texture with its pivot in the middle: a 1080 by 1920 picture
    // gives the rectangle 0, 0, 1080, 1920.
    if (auto* frame = particals.transform().child(0).gameObject().getComponent<lq::Image>())
        frame->sprite = lq::Sprite::create(textureToSave, {0, 0, w, h}, {0.5f, 0.5f});
    GetPhoto();
}

void Lacquer_AnimationFunctionCalling::GetPhoto() {
    auto* panel = share.getComponent<Lacquer_MainShare>();
    if (freeHand && panel)
        for (const lq::Ref<lq::Image>& image : panel->otherButtons1)
            if (image) image->setEnabled(false);
    if (blackPati)
        blackPati.setActive(true);
    else
        lq::log::error("GetPhoto: no BlackPatii to show");
    particals.setActive(true);
    // Of the images switched off above, only the one at index 2 comes back. The size test covers
    // lists with fewer than three entries.
    if (freeHand && panel && panel->otherButtons1.size() > 2 && panel->otherButtons1[2])
        panel->otherButtons1[2]->setEnabled(true);
    // Shows the parent of share, not share itself, whose own active flag is left alone.
    share.transform().parent().gameObject().setActive(true);
    finger.setActive(false);
}

void Lacquer_AnimationFunctionCalling::Blinking() {
    for (lq::GameObject o : g) o.setActive(false);
}

void Lacquer_AnimationFunctionCalling::CameraEnd() {
    // When the selected object is named "cross", the panels stay as they are. Otherwise they close
    // and this object's image, which Photo switched off, returns.
    if (lq::EventSystem::currentSelectedGameObject().name() == "cross") return;
    share.setActive(false);
    particals.setActive(false);
    setOwnImage(true);
}

void Lacquer_AnimationFunctionCalling::CameraEndMainShare() { particals.setActive(false); }

void Lacquer_AnimationFunctionCalling::KillMe() {
    lq::GameObject::destroy(gameObject());
    particals.setActive(true);
}

void Lacquer_AnimationFunctionCalling::freeHandBlinking() { invoke("ActivateBlinkingEffect", kHintsAfter); }

void Lacquer_AnimationFunctionCalling::ActivateBlinkingEffect() {
    // Looks at children 0 to 4 and shows the last child of each: with three children that is index
    // 2. A finger without children is skipped, as its index would be -1.
    for (int i = 0; i < kFreeFingers; ++i) {
        const lq::Transform child = transform().child(i);
        if (child && child.childCount() > 0) child.child(child.childCount() - 1).gameObject().setActive(true);
    }
}

void Lacquer_AnimationFunctionCalling::setOwnImage(bool enabled) {
    if (auto* image = gameObject().getComponent<lq::Image>()) image->setEnabled(enabled);
}

// ---- Navigation and settings ----------------------------------------------------------------

void Lacquer_AnimationFunctionCalling::Home() {
    if (auto* source = gameObject().getComponent<lq::AudioSource>())
        source->playOneShot(lq::Resources::load<lq::AudioClip>("Lacquer/Common Click"));
    Lacquer_AppController::soundCheck(gameObject());
    // The one-second delay leaves time for the click to be heard before the fade to the map
    // begins.
    invoke("HomeSoundThenExit", kHomeAfter);
}

void Lacquer_AnimationFunctionCalling::HomeSoundThenExit() { Lacquer_FadeSceneLoad::fadeTo(SceneNames::kMap); }

void Lacquer_AnimationFunctionCalling::DirectHome() {
    // The field holds the scene name without its prefix: "03 Map" loads "Lacquer_03 Map".
    Lacquer_FadeSceneLoad::fadeTo("Lacquer_" + DirectHomeChangeScene);
    if (Lacquer_GameManager* manager = Lacquer_GameManager::Instance.get()) manager->fingerList.clear();
    GameplayEvents::design(GameplayEvents::toSelectionDesign(
        Lacquer_AppController::specialLevel, GameplayEvents::levelNumber(Lacquer_AppController::levelName)));
    GameplayEvents::sendLevelStep(GameplayEvents::kSkipToSelection);
}

void Lacquer_AnimationFunctionCalling::SceneChange() {
    // -1 means no target and stops the change in every scene. Any other value is used as a scene
    // number outside scene 0; in scene 0 the saved flag and the game manager decide instead.
    if (SwitchScene == -1) return;
    if (lq::SceneManager::activeSceneNumber() != 0) {
        Lacquer_FadeSceneLoad::fadeTo(SwitchScene);
        return;
    }
    Lacquer_GameManager* manager = Lacquer_GameManager::Instance.get();
    // The same test and level as in Lacquer_splesh::moveOn, so a change to the first-time route
    // belongs in both places.
    if (lq::PlayerPrefs::getInt(SavedKeys::kABmatchPlayOrDefalut) == 1 && manager && manager->FirsTimeMatchPlay) {
        Lacquer_AppController::levelName = "01 puppy";
        Lacquer_AppController::specialLevel = false;
        Lacquer_FadeSceneLoad::fadeTo(SceneNames::kMatchingPlay);
        return;
    }
    Lacquer_FadeSceneLoad::fadeTo(kMainSelectionScene);
}

// Hides nothing: it raises the target of SceneChange by one. A value of -1 becomes 0, which lets
// the next SceneChange through.
void Lacquer_AnimationFunctionCalling::handFalse() { ++SwitchScene; }

void Lacquer_AnimationFunctionCalling::Splash() { Lacquer_FadeSceneLoad::fadeTo(kSplashScene); }

// The scene change follows one second later through PrivicyDialogLoad.
void Lacquer_AnimationFunctionCalling::PrivicyDialog() { invoke("PrivicyDialogLoad", kPrivacyAfter); }

void Lacquer_AnimationFunctionCalling::PrivicyDialogLoad() { Lacquer_FadeSceneLoad::fadeTo(kMainSelectionScene); }

void Lacquer_AnimationFunctionCalling::RateUs_Show() { lq::Application::openURL(LinkSettings::storePage()); }

void Lacquer_AnimationFunctionCalling::PrivacyPolicyLink() { lq::Application::openURL(LinkSettings::kPrivacyPolicy); }

void Lacquer_AnimationFunctionCalling::TermOfUseLink() { lq::Application::openURL(LinkSettings::kTermsOfUse); }

void Lacquer_AnimationFunctionCalling::MoreGames() { lq::Application::openURL(LinkSettings::kMoreGames); }

void Lacquer_AnimationFunctionCalling::PersonalizedAds() {
    // Switches the saved value: 1 becomes 0, and anything else becomes 1. It is stored before the
    // selection is checked, so the choice holds even when no button is selected.
    const int value = lq::PlayerPrefs::getInt(SavedKeys::kPersonalAds) == 1 ? 0 : 1;
    lq::PlayerPrefs::setInt(SavedKeys::kPersonalAds, value);
    const lq::GameObject selected = lq::EventSystem::currentSelectedGameObject();
    if (!selected) return;
    // The selected button needs two children: child 0 shows for the value 0, child 1 for the value
    // 1.
    selected.transform().child(0).gameObject().setActive(value == 0);
    selected.transform().child(1).gameObject().setActive(value == 1);
}

void Lacquer_AnimationFunctionCalling::Sound() {
    // Anything but a volume of exactly 1 counts as off, so 0.5 goes to 1 and only 1 goes to 0.
    const bool turnOn = lq::AudioListener::volume() != 1;
    lq::AudioListener::setVolume(turnOn ? 1.0f : 0.0f);
    const lq::GameObject selected = lq::EventSystem::currentSelectedGameObject();
    if (!selected) return;
    // A button without children has no pictures to switch; one with children is expected to have
    // two, on first and off second.
    if (selected.transform().childCount() > 0) {
        selected.transform().child(0).gameObject().setActive(turnOn);
        selected.transform().child(1).gameObject().setActive(!turnOn);
    }
    // SetMusicImg receives the reverse flag: true when the sound has just been turned off.
    if (Lacquer_MusicCheck* music = musicCheck.get()) music->SetMusicImg(!turnOn);
}

void Lacquer_AnimationFunctionCalling::CloseUpdatePanel(lq::GameObject panel) { panel.setActive(false); }
