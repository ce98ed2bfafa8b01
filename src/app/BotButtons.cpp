/*
 * Walks the scene's active, interactable buttons and knows a consent button by its click calls,
 * not its label; a match with no screen position is passed over and the search goes on to the
 * next.
 */
#include "app/BotButtons.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "platform/button.h"
#include "platform/scene.h"

namespace lq::app {

std::optional<Vec2> firstLaunchButton() {
    for (Button* button : findObjectsOfType<Button>()) {
        if (!button->isActiveAndEnabled() || !button->interactable) continue;
        const bool accepts = std::any_of(button->onClick.begin(), button->onClick.end(), [](const PersistentCall& call) {
            return call.method == "Accept" || call.method == "Consent";
        });
        if (!accepts) continue;
        if (std::optional<Vec2> at = engine::screenPositionOf(button->gameObject())) return at;
    }
    return std::nullopt;
}

}  // namespace lq::app
