/*
 * Runs a button's click: the calls set up in the scene go first, then the listeners added from
 * code, both in stored order. A pointer click gets through only while the button is interactable,
 * active and enabled; a direct click() skips that test.
 */
#include "platform/button.h"

#include <exception>
#include <string>

#include "platform/log.h"

namespace lq {

void Button::describe(TypeBuilder<Button>& t) {
    t.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
}

Button::ListenerId Button::addListener(std::function<void()> listener) {
    const ListenerId id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void Button::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Button::removeAllListeners() { listeners_.clear(); }

void Button::click() {
    const std::string owner = "Button '" + std::string(gameObject().name()) + "'";
    // Copies: a call may change the lists (a listener removing itself is common).
    const std::vector<PersistentCall> calls = onClick;
    // A listener removed during a click still runs in that click, and one added waits for the
    // next.
    const std::vector<Listener> listeners = listeners_;
    for (const PersistentCall& call : calls) call.invoke(owner);
    for (const Listener& listener : listeners) {
        try {
            listener.call();
        } catch (const std::exception& e) {
            log::error(owner + ": a click listener threw: " + e.what());
        }
    }
}

void Button::onPointerClick(const PointerEventData&) {
    if (interactable && isActiveAndEnabled()) click();
}

}  // namespace lq
