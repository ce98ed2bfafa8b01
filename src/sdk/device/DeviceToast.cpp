/*
 * Builds a toast out of UI objects and lets it remove itself. show() replaces the toast on screen
 * with a root canvas that holds a pill and its label, then attaches the component that counts
 * down. From then on update() runs the time out and destroys the whole tree through its root.
 */
#include "sdk/device/DeviceToast.h"

#include <algorithm>

#include "platform/time.h"
#include "platform/ui.h"

namespace lq::device {
namespace {

constexpr float kFontSize = 30;
constexpr float kCharWidth = 16;  // about a Comfortaa character at kFontSize, for the pill's width

GameObject uiChild(GameObject parent, const char* name, Vec2 size, Vec2 anchor, Vec2 position) {
    GameObject child = GameObject::create(name);
    Transform t = child.transform();
    t.setParent(parent.transform(), false);
    t.setAnchorMin(anchor);
    t.setAnchorMax(anchor);
    t.setSizeDelta(size);
    t.setAnchoredPosition(position);
    return child;
}

}  // namespace

void DeviceToast::describe(TypeBuilder<DeviceToast>& t) { t.field("secondsLeft", &DeviceToast::secondsLeft); }

void DeviceToast::show(std::string_view text, double seconds) {
    // The old toast goes whatever time it had left, so toasts replace each other instead of
    // queueing.
    if (GameObject old = GameObject::find(kObjectName)) GameObject::destroy(old);
    GameObject root = GameObject::create(kObjectName);
    GameObject::dontDestroyOnLoad(root);
    root.addComponent<Canvas>();  // persistent objects draw last, the newest on top
    root.addComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    // 10 bytes of text give 80 + 160 = 240; from 35 bytes on the width stays at 640. size() counts
    // bytes, so text with multi-byte characters gets a wider pill.
    const float width = std::min(640.0f, 80 + kCharWidth * static_cast<float>(text.size()));
    GameObject pill = uiChild(root, "Pill", {width, 76}, {0.5f, 0}, {0, 190});
    auto* background = pill.addComponent<Image>();
    background->color = {0.16f, 0.14f, 0.18f, 0.9f};
    background->raycastTarget = false;
    GameObject label = uiChild(pill, "Text", {width - 40, 76}, {0.5f, 0.5f}, {0, 0});
    auto* t = label.addComponent<Text>();
    t->text = std::string(text);
    t->fontSize = static_cast<int>(kFontSize);
    t->color = {1, 1, 1, 1};
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    root.addComponent<DeviceToast>()->secondsLeft = seconds;
}

void DeviceToast::update() {
    // Unscaled time, so a changed time scale neither shortens nor prolongs the toast.
    secondsLeft -= Time::unscaledDeltaTime();
    if (secondsLeft <= 0) GameObject::destroy(gameObject());
}

}  // namespace lq::device
