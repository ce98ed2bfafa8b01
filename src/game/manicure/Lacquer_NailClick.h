#pragma once
// A nail of the hand, the work holder, or the reference nail display: selecting a nail (tap or
// automatic), returning the worked finger to the hand and handing over to the next one.
//
// Contract
// - Main thread only; the statics are shared by every instance, live for the whole run and
//   are not guarded.
// - Registration: at start the local scale and position are recorded; 0.1 s later a finger
//   of the level play scene (named "thumb", "index", "middle", "ring" or "small") is
//   inserted into the game manager's fingerList at its position among its siblings (clamped
//   to the list's end), and fristTime goes back to false. The hand's children start in
//   order, so the list ends up ordered by finger number.
// - Delayed steps are named calls on the component: they run even when its object has been
//   deactivated meanwhile, and stop when it is destroyed.
// - ClickNail: a failure in its selection steps is logged as "ClickNail Exception " + the
//   failure's text and ends those steps; the ad step after them still runs. Without a handle
//   in the scene the default (not the copy) variant applies.
// - Without a game manager the finger lists read empty.
//
// Scene fields: "free", "hand", "NailScale", "InitialPos", "IsCopay", "childHold",
// "freeStyle", "myImg", "parent", "doneBtn", "isFreeWorkingFinger".
// Handlers: "ClickNail", "fingerComplete", "NextAutoCome", "MatchingNail",
// "MatchingNailAfter", "ResetScale", "NailAutoClick", "OnCopyState", and the delayed steps
// "CheckNailSiblings", "SetScaleToIntial", "ShowDoneBtn", "NailAutoClick1",
// "ShowInterstitial_Coroutine".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/painting/ToolEvent.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui.h"

class Lacquer_NailClick : public lq::Component {
public:
    // The hand animation that brings each finger forward is named by the member's text.
    enum class FingerName { Thumb = 0, IndexFinger = 1, MiddleFinger = 2, RingFinger = 3, SmallFinger = 4 };
    static std::string_view text(FingerName finger);
    // The finger of an object named "thumb" ... "small"; false for other names.
    static bool fingerOf(std::string_view objectName, FingerName& finger);
    // The name analytics report for a hand animation: every "Finger" removed and the white
    // space around trimmed when it contains "Finger" ("IndexFinger" -> "Index"), else as is.
    static std::string analyticsName(std::string animationName);

    static void describe(lq::TypeBuilder<Lacquer_NailClick>& t);
    // Also drops the event subscriptions: a world torn down at exit disables nothing.
    ~Lacquer_NailClick() override { unsubscribe(); }
    void onEnable() override;
    void start() override;
    void onDisable() override;

    static inline int fingerNumber = 0;
    static inline std::string AnimationName1;
    static inline bool fristTime = false;
    static inline lq::GameObject matchingObject;
    static inline lq::Vec3 rot{}, pos{};
    // Called whenever a nail is selected in the level play scene.
    static inline std::function<void()> ClickedOnNail;

    // Selects this nail: locks the finger buttons, hides the hint, plays the hand animation
    // AnimationName, updates the reference display or draws the order of the other fingers,
    // reports the finger, and outside the level play scene may ask for an interstitial.
    void ClickNail(const std::string& AnimationName);
    // On the work holder: puts the worked finger back into the hand at fingerNumber, plays
    // the return animation (AnimationName1 + "1") and hands over; hides the holder.
    void fingerComplete();
    // Brings the last finger of fingerList forward; nothing when the list is empty or its
    // last finger is inactive.
    void NextAutoCome();
    // This object becomes the reference display and shows g's layers.
    void MatchingNail(lq::GameObject g);
    // The display g shows this finger's layers.
    void MatchingNailAfter(lq::GameObject g);
    // 0.01 s later: back to NailScale and InitialPos; the open sticker panels are hidden.
    void ResetScale();
    // 1 s later, clicks own button as a tap would.
    void NailAutoClick();
    // With IsCopay: shows this finger's finished layers (by their sibling positions: 0 draws,
    // 1 and 2 stop painting and show, 3 and 8 hide) and disables own button.
    void OnCopyState();

    void CheckNailSiblings();
    void SetScaleToIntial();
    void ShowDoneBtn();
    void NailAutoClick1();
    void ShowInterstitial_Coroutine();

    bool free = false;
    lq::GameObject hand;
    lq::Vec3 NailScale{1, 1, 1};
    lq::Vec3 InitialPos{};
    bool IsCopay = false;
    std::vector<lq::GameObject> childHold;
    bool freeStyle = false;
    lq::Ref<lq::Image> myImg;
    lq::GameObject parent;
    lq::GameObject doneBtn;
    bool isFreeWorkingFinger = false;

private:
    void select(const std::string& animationName);
    void handOver();
    void takeTouches(bool on) const;
    void unsubscribe();
    static void showLayers(lq::GameObject display, lq::GameObject source);
    void requestInGameAd();

    painting::ToolEvent::Token picked_ = 0, dropped_ = 0, copied_ = 0;
};
