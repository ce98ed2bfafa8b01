/*
 * Pops a dialog in and out by tweening a group fader and the scale of its body. awake() measures
 * the body's full size, the first onEnable() collapses it, and OpenPanel() then tweens towards the
 * measured size. Closing tweens both back to zero and hides the dialog from a completion callback,
 * and each direction first stops whatever the other left running.
 */
#include "game/levels/Lacquer_DialogueBaseClass.h"

#include "platform/tween.h"

void Lacquer_DialogueBaseClass::describe(lq::TypeBuilder<Lacquer_DialogueBaseClass>& t) {
    t.field("panelParent", &Lacquer_DialogueBaseClass::panelParent)
        .field("panelUI", &Lacquer_DialogueBaseClass::panelUI)
        .field("panelInDur", &Lacquer_DialogueBaseClass::panelInDur)
        .field("panelOutDur", &Lacquer_DialogueBaseClass::panelOutDur)
        .handler("OpenPanel", &Lacquer_DialogueBaseClass::OpenPanel)
        .handler("ClosePanel", &Lacquer_DialogueBaseClass::ClosePanel);
}

void Lacquer_DialogueBaseClass::awake() {
    if (!panelUI) return;
    // Must be read before the first onEnable() collapses the body; read afterwards it would be 0
    // and the dialog would open to nothing.
    const lq::Vec3 scale = panelUI.transform().localScale();
    maxScale = {scale.x, scale.y};
}

void Lacquer_DialogueBaseClass::onEnable() {
    if (!panelParent) panelParent = gameObject();
    if (!faderTaken_) {
        faderTaken_ = true;
        mainCanvasGroup = lq::Ref<lq::CanvasGroup>(panelParent.getComponent<lq::CanvasGroup>());
        if (mainCanvasGroup) mainCanvasGroup->setAlpha(0);
        if (panelUI) panelUI.transform().setLocalScale({0, 0, 0});
    }
    OpenPanel();
}

// The body's tweens stop too: an open still scaling up would otherwise undo a quick close.
void Lacquer_DialogueBaseClass::stopTweens() {
    if (panelParent) lq::Tween::killAll(panelParent);
    if (panelUI) lq::Tween::killAll(panelUI);
}

void Lacquer_DialogueBaseClass::OpenPanel() {
    stopTweens();
    if (mainCanvasGroup) lq::Tween::fade(mainCanvasGroup.get(), 1, panelInDur);
    if (panelUI) lq::Tween::scale(panelUI, lq::Vec3{maxScale.x, maxScale.y, 0}, panelInDur);
}

void Lacquer_DialogueBaseClass::ClosePanel() {
    if (!panelParent) panelParent = gameObject();
    stopTweens();
    // The callback keeps its own copy of the handle and tests it, because it runs panelOutDur
    // seconds later, when the object may be gone.
    lq::GameObject root = panelParent;
    lq::TweenSettings closed;
    closed.onComplete = [root]() mutable {
        if (root) root.setActive(false);
    };
    // Just one tween carries the callback: the fade when there is a fader, otherwise the scale.
    // With neither, no tween would call it, so the object is hidden at once.
    if (panelUI) lq::Tween::scale(panelUI, lq::Vec3{0, 0, 0}, panelOutDur, mainCanvasGroup ? lq::TweenSettings{} : closed);
    if (mainCanvasGroup) lq::Tween::fade(mainCanvasGroup.get(), 0, panelOutDur, closed);
    else if (!panelUI) root.setActive(false);
}

void Lacquer_DialogueBaseClass::hide(lq::GameObject panel) {
    if (!panel || !panel.activeSelf()) return;
    // ClosePanel() is virtual, so a subclass's own closing steps run from here as well.
    if (auto* dialog = panel.getComponent<Lacquer_DialogueBaseClass>()) dialog->ClosePanel();
    else panel.setActive(false);
}
