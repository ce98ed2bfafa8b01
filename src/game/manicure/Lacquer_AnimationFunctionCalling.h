#pragma once
// The handler component of the play and menu screens: buttons and animation events call its
// handlers by name: the hand's arrival, the step sound, the free-hand tool bar, the camera
// and photo of a finished design, and the navigation and settings buttons.
//
// Contract
// - Main thread only. The flash and photo waits are routines of the component: they end
//   when its object is deactivated.
// - A failure in the camera button is logged as "CameraButton: " + its message.
//
// Scene fields: "freeHand" (bool), "finger", "share", "particals", "commonObject"
// (objects), "g" (objects hidden for the photo). Handlers: "HandAnimation",
// "SoundChanger", "FreeMainBarActive", "CameraButton", "CameraDot1", "CameraDot", "Photo",
// "takeScreenshot1", "takeScreenshot", "GetPhoto", "Blinking", "CameraEnd",
// "CameraEndMainShare", "KillMe", "freeHandBlinking", "ActivateBlinkingEffect", "Home",
// "HomeSoundThenExit", "DirectHome", "SceneChange", "handFalse", "Splash", "PrivicyDialog",
// "PrivicyDialogLoad", "RateUs_Show", "PrivacyPolicyLink", "TermOfUseLink", "MoreGames",
// "PersonalizedAds", "Sound", "CloseUpdatePanel" (object). Navigation fields:
// "SwitchScene" (int, -1: SceneChange does nothing), "DirectHomeChangeScene" (a scene
// name without "Lacquer_"), "musicCheck" (Lacquer_MusicCheck).
#include <memory>
#include <string>
#include <vector>

#include "game/levels/Lacquer_MusicCheck.h"
#include "platform/ref.h"

#include "platform/component_type.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace lq {
class AudioClip;
class Texture2D;
}  // namespace lq

class Lacquer_AnimationFunctionCalling : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_AnimationFunctionCalling>& t);

    // On the hand, at the end of a forward animation: brings the hand's child number
    // Lacquer_NailClick::fingerNumber into the work holder `finger`.
    // 1. freeHand: `share`'s FreeHand(that finger) runs by name (one warning when nothing
    //    there declares it), then particals' FreeMainBarActive; otherwise `share` is shown;
    // 2. the hand is hidden, the finger moves under the holder keeping its world placement;
    // 3. the holder's child 0 gets anchored position (5, 320) in free hand, (14, 320)
    //    otherwise, no rotation and scale 1, and the holder is shown.
    // Nothing moves when the hand has no such child.
    void HandAnimation();
    // Plays `aud` once on commonObject's sound source (one warning without one).
    void SoundChanger(std::shared_ptr<lq::AudioClip> aud);
    // Makes every button under own child 1's child 0 interactable, then shows own object.
    void FreeMainBarActive();

    // On the camera button's image (its parent the camera object): a parent named "Camera"
    // loses its Button (no second press); outside free hand, a copy variant not yet copied
    // hides its copy buttons and shows the completion objects; then the flash (CameraDot1)
    // and the highlight (parent's child 1) hidden.
    void CameraButton();
    // The flash: own Animator and AudioSource disabled (CameraDot leaves them), the object
    // "white-effect" plays its state "SSEffect" with its sound, "NewConfetti" plays its
    // particles; 1.5 s later commonObject is shown and own parent hidden. CameraDot then
    // logs "shown image".
    void CameraDot1();
    void CameraDot();
    // The photo: `finger` hidden, the photo panel `particals` shown, the object
    // "BlackPatii" found (blackPati) and hidden, own Image disabled, Blinking(), then
    // takeScreenshot1.
    void Photo();
    // Moves `finger`'s children one a frame into the photo frame (particals' child 0), each
    // taking the place of the frame's child 0, which is destroyed.
    void takeScreenshot1();
    // After this frame is drawn the screen is grabbed and kept in the album (PhotoAlbum, off
    // the main thread); once the photo thread has made it a texture (a later frame) it becomes
    // textureToSave and the photo frame's picture, then GetPhoto().
    void takeScreenshot();
    // BlackPatii and the photo panel shown, the share panel's parent shown, `finger` hidden;
    // in free hand the share panel's otherButtons1 images are disabled but element 2.
    void GetPhoto();
    void Blinking();  // every object of `g` hidden
    // Unless the selected UI element is named "cross": share and particals hidden, own
    // Image enabled.
    void CameraEnd();
    void CameraEndMainShare();  // particals hidden
    void KillMe();              // own object destroyed, particals shown
    // 0.5 s later (ActivateBlinkingEffect) the last child of each of own children 0 to 4
    // (the fingers' hints) is shown.
    void freeHandBlinking();
    void ActivateBlinkingEffect();

    // Navigation. Scene changes fade through Lacquer_FadeSceneLoad.
    // Home: the click "Lacquer/Common Click" once on own source, own sound, 1 s later
    // (HomeSoundThenExit) "Lacquer_03 Map".
    void Home();
    void HomeSoundThenExit();
    // "Lacquer_" + DirectHomeChangeScene; fingerList emptied; "GameDataProduction" with
    // "Modes", mode, "Gameplay", "Lvl_" + NN, "Skip_To_Selection".
    void DirectHome();
    // SwitchScene -1: nothing. Outside scene 0: scene SwitchScene. In scene 0: with the saved
    // "ABmatchPlayOrDefalut" 1 and FirsTimeMatchPlay, level "01 puppy" is played; else scene 2.
    void SceneChange();
    void handFalse();  // SwitchScene + 1
    void Splash();     // scene 1
    void PrivicyDialog();  // 1 s later (PrivicyDialogLoad) scene 2
    void PrivicyDialogLoad();
    void RateUs_Show();  // the store page in the browser
    void PrivacyPolicyLink();
    void TermOfUseLink();
    void MoreGames();
    // Saved "PersonalAds" toggled 0 <-> 1; a selected UI element shows child 0 for 0, child 1
    // for 1.
    void PersonalizedAds();
    // The master volume between 1 and 0; a selected element with children shows child 0 when
    // sound is on, child 1 when off; then musicCheck's SetMusicImg follows.
    void Sound();
    void CloseUpdatePanel(lq::GameObject panel);

    bool freeHand = false;
    lq::GameObject finger, share, particals, commonObject;
    std::vector<lq::GameObject> g;
    int SwitchScene = -1;
    std::string DirectHomeChangeScene;
    lq::Ref<Lacquer_MusicCheck> musicCheck;
    std::shared_ptr<lq::Texture2D> textureToSave;  // the last capture
    static inline lq::GameObject blackPati;

private:
    lq::Routine flash(bool first);
    lq::Routine moveIntoFrame();
    lq::Routine capture();
    void showPhoto(std::shared_ptr<lq::Texture2D> picture);
    void setOwnImage(bool enabled);
};
