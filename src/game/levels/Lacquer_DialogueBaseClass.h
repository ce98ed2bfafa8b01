#pragma once
// The shared pop-in and pop-out of the game's dialogs: the whole dialog fades with one
// group fader while its body scales up from nothing, and scales and fades away on close.
//
// Contract
// - Created: maxScale = the body's (panelUI's) local scale x, y.
// - Every enable: panelParent becomes the own object when unset; the first time only, the
//   fader (panelParent's CanvasGroup) is taken, set to alpha 0 and the body to scale 0;
//   then OpenPanel().
// - OpenPanel(): the fader's and the body's running tweens stop; the fader goes to alpha 1
//   and the body to (maxScale.x, maxScale.y, 0) over panelInDur.
// - ClosePanel(): the same tweens stop; the body goes to scale 0 and the fader to alpha 0
//   over panelOutDur; when the fade ends, panelParent is deactivated. A closed dialog is
//   left at alpha 0 and scale 0, so its next enable pops in from there.
// - Without a fader (no CanvasGroup on panelParent) the dialog only scales; its close still
//   deactivates it when the scaling ends. Without a body nothing scales.
// - Subclasses override OpenPanel/ClosePanel and call the base; their describe() takes the
//   base's fields and handlers with t.base<Lacquer_DialogueBaseClass>().
// - Main thread only.
//
// Scene fields: "panelParent", "panelUI" (objects), "panelInDur", "panelOutDur" (seconds).
// Handlers: "OpenPanel", "ClosePanel".
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/ui.h"

class Lacquer_DialogueBaseClass : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_DialogueBaseClass>& t);
    void awake() override;
    void onEnable() override;

    virtual void OpenPanel();
    virtual void ClosePanel();

    // Closes `panel` through its pop-out when it has one, hides it at once otherwise;
    // nothing for an empty or hidden panel.
    static void hide(lq::GameObject panel);

    lq::GameObject panelParent;
    lq::GameObject panelUI;
    lq::Ref<lq::CanvasGroup> mainCanvasGroup;
    float panelInDur = 0.6269388f;
    float panelOutDur = 0.3395918f;
    lq::Vec2 maxScale{1, 1};

private:
    void stopTweens();
    bool faderTaken_ = false;
};
