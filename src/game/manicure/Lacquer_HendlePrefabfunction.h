#pragma once
// The level's handle: reads the copy variant when the level is created, shows and hides the
// camera and copy buttons, and runs the copy that finishes every copy finger at once.
//
// Contract
// - Main thread only. Instance is the latest handle created (awake); it is not cleared.
// - isMachPlay is the saved "ABmatchPlayOrDefalut" (0 when absent), read at awake; 1 is the
//   copy variant, which switches off CameraAutoAnim and timerAudio's play-on-start.
// - At start: child 1 of the first CameraObject named "Camera" is shown and
//   "PlaySceneinGamePlay" is saved as 1.
// - OnCopyState is raised by the copy button; copy fingers subscribe while enabled.
// - Delayed steps are routines of this component (they do not run once its object is
//   deactivated) except showInterStatial, a named call.
// - matchComplete is the object of the level-completion component; its "diableOtherObjects"
//   and "DotActive" handlers are called by name (one warning when it has none).
//
// Scene fields: "CopyBtn", "CameraObject" (objects), "CanCopyDone" (bool), "CameraAutoAnim"
// (Animator), "timerAudio" (AudioSource), "matchComplete" (object). Handlers:
// "OnCopyBtnClicked", "DisableObCopyObject", "DisableObCopyObjectMactchComplete",
// "FingerCompleteInterStatial", "showInterStatial".
#include <vector>

#include "game/painting/ToolEvent.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/component_type.h"
#include "platform/ref.h"

// An event without arguments or result.
using GameStateEvents = painting::ToolEvent;

class Lacquer_HendlePrefabfunction : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_HendlePrefabfunction>& t);
    void awake() override;
    void start() override;

    static inline lq::Ref<Lacquer_HendlePrefabfunction> Instance;
    static inline GameStateEvents OnCopyState;

    // Raises OnCopyState, marks the copy done, hides CopyBtn, shows "Camera" and its child 1,
    // plays the particle effect of "EndP1_1" if there is one, then the completion
    // component's diableOtherObjects and DotActive.
    void OnCopyBtnClicked();
    void DisableObCopyObject();
    void DisableObCopyObjectMactchComplete();
    // false: hides every CameraObject at once. true with candelay: 1 s later shows every
    // CameraObject but the one named "Camera". true without: shows all of them at once.
    void CameraAndCopyBtnActive(bool canActive, bool candelay);
    // 0.2 s later writes the line "ShowInterstitialOnTimerInGame" (info: nothing went wrong).
    void FingerCompleteInterStatial();
    void showInterStatial();

    std::vector<lq::GameObject> CopyBtn;
    bool CanCopyDone = false;
    int isMachPlay = 0;
    std::vector<lq::GameObject> CameraObject;
    lq::Ref<lq::Animator> CameraAutoAnim;
    lq::Ref<lq::AudioSource> timerAudio;
    lq::GameObject matchComplete;

private:
    lq::GameObject camera() const;
    void showCameraObjects(bool withCamera);
};
