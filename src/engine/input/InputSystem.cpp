/*
 * Runs the input phase and answers the static queries of Input and EventSystem. Each frame the
 * queued events become the frame's state, and pointer events are then dispatched from it. The
 * queries read the current system, so between two input phases they keep giving the same touch,
 * mouse and key answers; with no system they report no input.
 */
#include "engine/input/InputSystem.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "platform/event_system.h"
#include "platform/log.h"

namespace lq {
namespace engine {

namespace {
InputSystem* gCurrent = nullptr;
}

InputSystem::InputSystem() { gCurrent = this; }

InputSystem::~InputSystem() {
    // A newer system may have taken the place already; destroying the older one must not clear it.
    if (gCurrent == this) gCurrent = nullptr;
}

InputSystem* InputSystem::current() { return gCurrent; }

void InputSystem::beginFrame() {
    std::vector<RawEvent> events = queue_.take();
    // Events put back below return through the queue, so the interceptor sees them again next
    // frame.
    if (interceptor_) events = interceptor_(std::move(events));
    // Waiting events go ahead of any that another thread pushed meanwhile, which keeps an up
    // behind its down. This comes before the dispatch, which needs the advanced frame.
    queue_.putBack(frame_.advance(std::move(events)));
    pointers_.dispatch(frame_);
}

void installInput(Engine& engine) {
    auto system = std::make_shared<InputSystem>();
    // The lambda's shared pointer is what keeps the system alive once this function returns.
    engine.addSystem(Phase::Input, [system] { system->beginFrame(); }, true);
}

ScreenPositionFn screenPositionOf = worldPositionAsScreen;

// Takes world units as pixels and drops z: (3, 4, 5) gives (3, 4).
std::optional<Vec2> worldPositionAsScreen(GameObject object) {
    if (!object) return std::nullopt;
    const Vec3 p = object.transform().position();
    return Vec2{p.x, p.y};
}

}  // namespace engine

namespace {

const engine::InputFrame* frame() {
    const engine::InputSystem* system = engine::InputSystem::current();
    return system ? &system->frame() : nullptr;
}

}  // namespace

int Input::touchCount() {
    const auto* f = frame();
    return f ? static_cast<int>(f->touches().size()) : 0;
}

Touch Input::getTouch(int index) {
    // This check also covers a missing system: the count is then 0, every index fails and frame()
    // below is never null.
    if (index < 0 || index >= touchCount()) {
        log::warning("input: no touch " + std::to_string(index) + " (touch count " +
                     std::to_string(touchCount()) + ")");
        return {};
    }
    return frame()->touches()[static_cast<size_t>(index)];
}

bool Input::getMouseButtonDown(int button) {
    const auto* f = frame();
    // Only button 0 is tracked; other buttons read as not pressed.
    return button == 0 && f && f->mouseDown();
}

bool Input::getMouseButton(int button) {
    const auto* f = frame();
    return button == 0 && f && f->mouseHeld();
}

bool Input::getMouseButtonUp(int button) {
    const auto* f = frame();
    return button == 0 && f && f->mouseUp();
}

Vec2 Input::mousePosition() {
    const auto* f = frame();
    return f ? f->mousePosition() : Vec2{};
}

bool Input::getKeyDown(KeyCode key) {
    const auto* f = frame();
    return f && f->keyDown(key);
}

bool Input::getKey(KeyCode key) {
    const auto* f = frame();
    return f && f->keyHeld(key);
}

bool Input::getKeyUp(KeyCode key) {
    const auto* f = frame();
    return f && f->keyUp(key);
}

bool EventSystem::active() { return engine::InputSystem::current() != nullptr; }

bool EventSystem::isPointerOverGameObject() {
    return !engine::raycastTargets(Input::mousePosition()).empty();
}

GameObject EventSystem::currentSelectedGameObject() {
    engine::InputSystem* system = engine::InputSystem::current();
    const GameObject selected = system ? system->pointers().selected() : GameObject{};
    // A handle that tests false is swapped for an empty one, so callers get no leftover id.
    return selected ? selected : GameObject{};
}

void EventSystem::setSelectedGameObject(GameObject object) {
    if (engine::InputSystem* system = engine::InputSystem::current()) system->pointers().select(object);
}

}  // namespace lq
